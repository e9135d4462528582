#pragma once

#include "assistant/Character.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class CharacterWindow;
class SoundEffect;
class SpeechBalloon;
class QTimer;

// How long the assistant takes. A walk at speed s covers s × PixelsPerSecondPerSpeed pixels a
// second, but lasts at least walkMinMs (so even a short step is seen) and at most walkMaxMs (so a
// walk across the screen does not keep the person waiting); speed 0 moves at once. A line
// stays for readMinMs plus readPerCharMs for each character, time enough to read it.
struct AssistantPace
{
    static constexpr int PixelsPerSecondPerSpeed = 60;
    int walkMinMs = 400;
    int walkMaxMs = 1800;
    int readMinMs = 1500;
    int readPerCharMs = 200;
    int idlePauseMs = 6000; // between two idle looks
};

// The assistant character service: a character that appears on the desktop, walks, gestures and
// speaks in a balloon. Every request is queued and carried out in order on timers, so a caller
// never waits for one; Hide drops whatever still waits. Hidden, no timer runs.
class Assistant : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        Show,
        Hide,
        MoveTo,
        Play,
        Speak,
    };
    struct Request
    {
        Kind kind = Kind::Show;
        QPoint to;     // MoveTo
        int speed = 0; // MoveTo
        QString text;  // Play: the animation; Speak: the line
        bool operator==(const Request &) const = default;
        // "Show", "MoveTo 421,330 speed 5", "Play Acknowledge", "Speak 那确实！", ...
        QString toString() const;
    };

    using Pace = AssistantPace;

    explicit Assistant(Character character, Pace pace = {}, QObject *parent = nullptr);
    ~Assistant() override;

    // The character of the file at `path`, ready to show; nullptr when the file is missing or
    // broken (see CharacterFile).
    static std::unique_ptr<Assistant> Load(const QString &path);

    // The requests. Coordinates are global pixels of the character window's top-left corner.
    void Show();
    void Hide();
    void MoveTo(int x, int y, int speed);
    void Play(const QString &animation);
    void Speak(const QString &text);

    // The animations' sound effects play only while this is on (off at first).
    bool SoundEffectsOn() const { return m_soundEffectsOn; }
    void setSoundEffectsOn(bool on) { m_soundEffectsOn = on; }

    // The request being carried out, then the waiting ones, in order.
    QList<Request> requests() const;
    bool isShown() const;
    // Whether any of its timers runs: false whenever the character is hidden or paused.
    bool isAnimating() const;
    // Paused (while nobody can see the screen) no timer runs and nothing is drawn: each timer
    // keeps what it had left and goes on with it when the pause ends, so a walk under way stands
    // at its goal at once then; a Hide meanwhile hides at once, without its animation.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    static int walkDurationMs(const QPoint &from, const QPoint &to, int speed, const Pace &pace);
    static int readingTimeMs(const QString &text, const Pace &pace);

    const Character &character() const { return m_character; }
    CharacterWindow *window() const { return m_window.get(); }
    SpeechBalloon *balloon() const { return m_balloon.get(); }

signals:
    // A request has been carried out (or skipped, as Play and Speak are while hidden).
    void requestDone(const Assistant::Request &request);

private:
    void enqueue(Request request);
    void startNext();
    // Starts a request; false when it is done at once.
    bool begin(const Request &request);
    void finish();
    void abortCurrent();

    void playAnimation(const QString &name, bool repeat, bool mirrored = false);
    void showFrame();
    void frameTimeout();
    void animationEnded();
    void walkStep();
    void startIdle();
    void stopTimers();
    // Starts `timer` for `ms`, or keeps it for the end of the pause.
    void arm(QTimer *timer, int ms);
    int restPicture() const;

    Character m_character;
    Pace m_pace;
    std::unique_ptr<CharacterWindow> m_window;
    std::unique_ptr<SpeechBalloon> m_balloon;
    std::vector<std::unique_ptr<SoundEffect>> m_effects;
    bool m_soundEffectsOn = false;

    std::optional<Request> m_current;
    std::deque<Request> m_queue;

    const CharacterAnimation *m_animation = nullptr;
    size_t m_frame = 0;
    bool m_repeat = false;
    bool m_mirrored = false;
    QTimer *m_frameTimer;
    QTimer *m_walkTimer;
    QTimer *m_speakTimer;
    QTimer *m_idleTimer;
    bool m_paused = false;
    // The timers stopped by the pause, with what each had left.
    std::vector<std::pair<QTimer *, int>> m_held;
    QElapsedTimer m_walkClock;
    QPoint m_walkFrom, m_walkTo;
    int m_walkMs = 0;
};

Q_DECLARE_METATYPE(Assistant::Request)
