/*
 * Drives one character window from a queue of requests. Each public request is appended, and when
 * nothing runs, startNext starts it. begin either completes it at once or arms one of four timers;
 * their timeouts lead through animationEnded or walkStep to finish, which emits requestDone and
 * starts the next request. With the queue empty and the window shown, idle looks repeat after a
 * pause. While paused, the timers' remaining times sit in m_held and arm parks new starts there,
 * so nothing fires until the pause ends.
 */
#include "assistant/Assistant.h"

#include "assistant/CharacterFile.h"
#include "assistant/CharacterWindow.h"
#include "assistant/SpeechBalloon.h"
#include "core/SoundEffect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// These names must match the animations CharacterFile::parse requires, so a loaded character has
// each of them.
const QString kShow = QStringLiteral("Show");
const QString kHide = QStringLiteral("Hide");
const QString kIdle = QStringLiteral("Idle");
const QString kWalk = QStringLiteral("Walk");
const QString kSpeak = QStringLiteral("Speak");
// The interval of the walk's repeating step timer; each step places the window afresh from the
// walk clock, so late steps do not slow the walk.
constexpr int kWalkStepMs = 15;
constexpr int kScreenMargin = 24;

// Frame, speak and idle timers each fire once and are re-armed by the code as needed; only the
// walk timer repeats.
QTimer *singleShotTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setSingleShot(true);
    return timer;
}

} // namespace

QString Assistant::Request::toString() const
{
    switch (kind) {
    case Kind::Show:
        return QStringLiteral("Show");
    case Kind::Hide:
        return QStringLiteral("Hide");
    case Kind::MoveTo:
        return QStringLiteral("MoveTo %1,%2 speed %3").arg(to.x()).arg(to.y()).arg(speed);
    case Kind::Play:
        return QStringLiteral("Play ") + text;
    case Kind::Speak:
        return QStringLiteral("Speak ") + text;
    }
    return {};
}

Assistant::Assistant(Character character, Pace pace, QObject *parent)
    : QObject(parent), m_character(std::move(character)), m_pace(pace),
      m_frameTimer(singleShotTimer(this)), m_walkTimer(new QTimer(this)),
      m_speakTimer(singleShotTimer(this)), m_idleTimer(singleShotTimer(this))
{
    m_window = std::make_unique<CharacterWindow>(m_character);
    m_balloon = std::make_unique<SpeechBalloon>();
    // One effect per character sound, in the same order, so a frame's sound index selects its
    // effect directly.
    for (const CharacterSound &sound : m_character.sounds)
        m_effects.push_back(std::make_unique<SoundEffect>(sound.wav));
    m_window->setPicture(restPicture());

    // Until a caller moves it, the character appears in the bottom-right corner of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The corner is placed from the window's current size, with the margin inside the
        // available area (which excludes panels).
        const QRect area = screen->availableGeometry();
        m_window->move(area.right() + 1 - kScreenMargin - m_window->width(),
                       area.bottom() + 1 - kScreenMargin - m_window->height());
    }

    m_walkTimer->setInterval(kWalkStepMs);
    connect(m_frameTimer, &QTimer::timeout, this, &Assistant::frameTimeout);
    connect(m_walkTimer, &QTimer::timeout, this, &Assistant::walkStep);
    // A spoken line ends when its reading time runs out, not when the repeating Speak animation
    // loops.
    connect(m_speakTimer, &QTimer::timeout, this, [this] {
        m_balloon->hide();
        finish();
    });
    connect(m_idleTimer, &QTimer::timeout, this, &Assistant::startIdle);
}

// Defined here, where CharacterWindow, SpeechBalloon and SoundEffect are complete, so the
// unique_ptr members can destroy them.
Assistant::~Assistant() = default;

std::unique_ptr<Assistant> Assistant::Load(const QString &path)
{
    std::optional<Character> character = CharacterFile::load(path);
    if (!character)
        return nullptr;
    return std::make_unique<Assistant>(std::move(*character));
}

void Assistant::Show()
{
    enqueue({Kind::Show, {}, 0, {}});
}

void Assistant::Hide()
{
    // Whatever still waits is dropped and whatever runs is cut short: the character goes now.
    m_queue.clear();
    // A Hide already running is left to finish its animation rather than restarted.
    if (m_current && m_current->kind == Kind::Hide)
        return;
    // The request cut short is dropped without a requestDone signal.
    abortCurrent();
    enqueue({Kind::Hide, {}, 0, {}});
}

void Assistant::MoveTo(int x, int y, int speed)
{
    enqueue({Kind::MoveTo, QPoint(x, y), speed, {}});
}

void Assistant::Play(const QString &animation)
{
    enqueue({Kind::Play, {}, 0, animation});
}

void Assistant::Speak(const QString &text)
{
    enqueue({Kind::Speak, {}, 0, text});
}

QList<Assistant::Request> Assistant::requests() const
{
    QList<Request> all;
    if (m_current)
        all.append(*m_current);
    all.append(QList<Request>(m_queue.begin(), m_queue.end()));
    return all;
}

bool Assistant::isShown() const
{
    return m_window->isVisible();
}

bool Assistant::isAnimating() const
{
    return m_frameTimer->isActive() || m_walkTimer->isActive() || m_speakTimer->isActive() ||
           m_idleTimer->isActive();
}

// Example: from (0,0) to (300,400) at speed 5 is 500 px at 300 px/s, 1666.7 ms, rounded to 1667;
// at speed 1 it would be 8333 ms, clamped to 1800.
int Assistant::walkDurationMs(const QPoint &from, const QPoint &to, int speed, const Pace &pace)
{
    if (speed <= 0 || from == to)
        return 0;
    const double distance = std::hypot(double(to.x() - from.x()), double(to.y() - from.y()));
    const double ms = 1000.0 * distance / (double(speed) * Pace::PixelsPerSecondPerSpeed);
    return std::clamp(int(std::lround(ms)), pace.walkMinMs, pace.walkMaxMs);
}

int Assistant::readingTimeMs(const QString &text, const Pace &pace)
{
    // Example with the default pace: a 5-character line stays 1500 + 5 × 200 = 2500 ms.
    return pace.readMinMs + pace.readPerCharMs * int(text.size());
}

void Assistant::enqueue(Request request)
{
    m_queue.push_back(std::move(request));
    // Only an idle assistant starts at once; otherwise the request waits for finish to reach it.
    if (!m_current)
        startNext();
}

void Assistant::startNext()
{
    // A slot of requestDone may have started the next request already.
    while (!m_current && !m_queue.empty()) {
        m_current = m_queue.front();
        m_queue.pop_front();
        stopTimers(); // an idle look ends when a request comes
        if (begin(*m_current))
            return;
        const Request done = *m_current;
        m_current.reset();
        emit requestDone(done);
    }
    if (m_current)
        return;
    // Queue drained: a shown character goes back to idle looks, a hidden one keeps no timer
    // running.
    if (isShown())
        startIdle();
    else
        stopTimers();
}

bool Assistant::begin(const Request &request)
{
    switch (request.kind) {
    case Kind::Show:
        // Showing an already shown character only brings it to the front and counts as done.
        if (isShown()) {
            m_window->raise();
            return false;
        }
        // The first picture is in place before the window maps, so nothing else flashes up.
        playAnimation(kShow, false);
        m_window->show();
        m_window->raise();
        return true;
    case Kind::Hide:
        if (!isShown())
            return false;
        m_balloon->hide();
        // While paused nothing is drawn, so the Hide animation is skipped and the window goes at
        // once.
        if (m_paused) {
            m_window->hide();
            m_character.releaseSheets();
            return false;
        }
        playAnimation(kHide, false);
        return true;
    case Kind::MoveTo: {
        m_walkFrom = m_window->pos();
        m_walkTo = request.to;
        // A hidden character, a zero speed or no distance gives 0 ms, so the window is simply
        // placed at the goal.
        m_walkMs = isShown() ? walkDurationMs(m_walkFrom, m_walkTo, request.speed, m_pace) : 0;
        if (m_walkMs == 0) {
            m_window->move(m_walkTo);
            return false;
        }
        // The walk plays mirrored when the goal lies to the left.
        playAnimation(kWalk, true, m_walkTo.x() < m_walkFrom.x());
        m_walkClock.start();
        arm(m_walkTimer, kWalkStepMs);
        return true;
    }
    case Kind::Play:
        // An unknown animation name is skipped as done, like any Play while hidden.
        if (!isShown() || !m_character.animation(request.text))
            return false;
        playAnimation(request.text, false);
        return true;
    case Kind::Speak:
        if (!isShown())
            return false;
        m_balloon->showText(request.text, m_window->frameGeometry());
        playAnimation(kSpeak, true);
        arm(m_speakTimer, readingTimeMs(request.text, m_pace));
        return true;
    }
    return false;
}

void Assistant::finish()
{
    // Stopping every timer here also clears m_held, so nothing from the finished request resumes
    // after a pause.
    stopTimers();
    m_animation = nullptr;
    if (isShown())
        m_window->setPicture(restPicture());
    if (m_current) {
        const Request done = *m_current;
        m_current.reset();
        emit requestDone(done);
    }
    startNext();
}

void Assistant::abortCurrent()
{
    stopTimers();
    m_animation = nullptr;
    m_balloon->hide();
    m_current.reset();
}

void Assistant::playAnimation(const QString &name, bool repeat, bool mirrored)
{
    m_animation = m_character.animation(name);
    // An animation with no frames is treated as missing, so showFrame never indexes an empty list.
    if (m_animation && m_animation->frames.empty())
        m_animation = nullptr;
    m_frame = 0;
    m_repeat = repeat;
    m_mirrored = mirrored;
    if (!m_animation) {
        // A character built without one of the animations: the picture at rest stands in, and
        // one that would play once ends at once (on the frame timer, which an abort stops).
        m_window->setPicture(restPicture());
        if (!repeat)
            arm(m_frameTimer, 0);
        return;
    }
    showFrame();
}

void Assistant::showFrame()
{
    const CharacterFrame &frame = m_animation->frames[m_frame];
    m_window->setPicture(frame.picture, m_mirrored);
    // Out-of-range sound indices are ignored, as are all sounds while effects are off.
    if (m_soundEffectsOn && frame.sound >= 0 && size_t(frame.sound) < m_effects.size())
        m_effects[size_t(frame.sound)]->play();
    arm(m_frameTimer, frame.durationMs);
}

void Assistant::frameTimeout()
{
    if (!m_animation) {
        animationEnded();
        return;
    }
    // Past the last frame: a repeating animation wraps to frame 0, one played once ends.
    if (++m_frame < m_animation->frames.size()) {
        showFrame();
        return;
    }
    if (m_repeat) {
        m_frame = 0;
        showFrame();
        return;
    }
    animationEnded();
}

void Assistant::animationEnded()
{
    m_animation = nullptr;
    if (!m_current) {
        // An idle look is over: the next comes after a pause.
        m_window->setPicture(restPicture());
        arm(m_idleTimer, m_pace.idlePauseMs);
        return;
    }
    // Only the end of Hide's animation takes the window down; Show, Play and Walk endings just
    // finish the request.
    if (m_current->kind == Kind::Hide) {
        m_window->hide();
        m_balloon->hide();
        // Out of sight the character holds no decoded pictures; the next Show decodes again.
        m_character.releaseSheets();
    }
    finish();
}

void Assistant::walkStep()
{
    // Example: with m_walkMs 1667 and 833 ms elapsed, t is about 0.5, so a walk from (0,0) to
    // (300,400) stands at (150,200); once t reaches 1 the window is exactly at the goal.
    const double t = std::min(1.0, double(m_walkClock.elapsed()) / m_walkMs);
    const QPoint at(int(std::lround(m_walkFrom.x() + (m_walkTo.x() - m_walkFrom.x()) * t)),
                    int(std::lround(m_walkFrom.y() + (m_walkTo.y() - m_walkFrom.y()) * t)));
    m_window->move(at);
    if (t >= 1.0)
        finish();
}

void Assistant::startIdle()
{
    // An idle timer that fires after a request began, or after hiding, does nothing.
    if (!isShown() || m_current)
        return;
    playAnimation(kIdle, false);
}

void Assistant::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (paused) {
        for (QTimer *timer : {m_frameTimer, m_walkTimer, m_speakTimer, m_idleTimer}) {
            if (timer->isActive()) {
                // The walk's steps keep their pace; the walk itself runs on its own clock.
                m_held.emplace_back(timer, timer == m_walkTimer
                                               ? kWalkStepMs
                                               : std::max(0, timer->remainingTime()));
                timer->stop();
            }
        }
        return;
    }
    // m_held is emptied before the timers restart, so a timer armed during the restart is not held
    // again.
    for (const auto &[timer, ms] : std::exchange(m_held, {}))
        timer->start(ms);
}

void Assistant::arm(QTimer *timer, int ms)
{
    if (m_paused) {
        // A timer is held at most once; a later arm during the pause replaces its earlier
        // remaining time.
        std::erase_if(m_held, [timer](const auto &held) { return held.first == timer; });
        m_held.emplace_back(timer, ms);
        return;
    }
    timer->start(ms);
}

void Assistant::stopTimers()
{
    // Held timers are forgotten too, so a stop during a pause stays a stop when the pause ends.
    m_held.clear();
    m_frameTimer->stop();
    m_walkTimer->stop();
    m_speakTimer->stop();
    m_idleTimer->stop();
}

int Assistant::restPicture() const
{
    // The first Idle frame stands for the character at rest; without one, picture 0 is used.
    const CharacterAnimation *idle = m_character.animation(kIdle);
    return idle && !idle->frames.empty() ? idle->frames.front().picture : 0;
}
