/*
 * Drives the clock's fade-in and fade-out with two precise timers. Each tick gets the next alpha
 * from the fade helpers and hands it to the clock's TM. The fade-in counts its own FadeInLevel up
 * toward the stored HowTM. The fade-out counts the stored HowTM itself down, so the setting
 * changes in place while the program is leaving.
 */
#include "clock/Fader.h"

#include "clock/ClockWindow.h"
#include "clock/Fade.h"
#include "core/AppSettings.h"

#include <QTimer>

Fader::Fader(AppSettings &settings, ClockWindow &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this))
{
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(3);
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &Fader::Timer1_Timer);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer2, &QTimer::timeout, this, &Fader::Timer2_Timer);
}

void Fader::startFadeIn()
{
    FadeInLevel = 0;
    m_timer1->start();
}

void Fader::startFadeOut()
{
    m_timer2->start();
}

bool Fader::isFadingIn() const
{
    return m_timer1->isActive();
}

bool Fader::isFadingOut() const
{
    return m_timer2->isActive();
}

void Fader::Timer1_Timer()
{
    if (const auto level = fade::fadeInStep(FadeInLevel, m_settings.HowTM))
        m_clock.TM(*level);
    else {
        m_timer1->stop();
        emit fadeInFinished();
    }
}

void Fader::Timer2_Timer()
{
    if (const auto level = fade::fadeOutStep(m_settings.HowTM)) {
        m_clock.TM(*level);
        return;
    }
    // Stopping Timer1 as well ends a fade-in that is still running, so no later tick can raise the
    // alpha after the fade-out has finished.
    m_timer1->stop();
    m_timer2->stop();
    emit fadeOutFinished();
}
