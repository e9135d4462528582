#include "shell/MenuHost.h"

#include "clock/ClockWindow.h"
#include "clock/Fade.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "platform/AutoRunEntry.h"

#include <QTimer>

MenuHost::MenuHost(AppContext &app, ClockWindow &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_app(app), m_clock(clock),
      m_timer1(new QTimer(this)), m_timer2(new QTimer(this))
{
    setObjectName(QStringLiteral("frmMenu"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(3);
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &MenuHost::Timer1_Timer);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer2, &QTimer::timeout, this, &MenuHost::Timer2_Timer);
}

MenuHost::~MenuHost()
{
    RemoveTrayIcon();
}

void MenuHost::load()
{
    // The menu's check marks from the settings come with the pop-up menu.
    SetTopmost(m_clock, &m_clock, m_app.settings.ontop);
    AddTrayIcon();
    if (m_app.settings.AutoRun)
        EnableAutoRun();
    else
        DisableAutoRun();
    // The picture folder comes with its window.
    if (ShowHealthWindow)
        ShowHealthWindow();
    // The picture submenu comes with its window.
}

void MenuHost::startFadeIn()
{
    m_timer1->start();
}

void MenuHost::startFadeOut()
{
    m_timer2->start();
}

bool MenuHost::isFadingIn() const
{
    return m_timer1->isActive();
}

bool MenuHost::isFadingOut() const
{
    return m_timer2->isActive();
}

void MenuHost::Timer1_Timer()
{
    if (const auto level = fade::fadeInStep(FadeInLevel, m_app.settings.HowTM))
        m_clock.TM(*level);
    else
        m_timer1->stop();
}

void MenuHost::Timer2_Timer()
{
    if (const auto level = fade::fadeOutStep(m_app.settings.HowTM)) {
        m_clock.TM(*level);
        return;
    }
    m_timer1->stop();
    m_timer2->stop();
    RemoveTrayIcon();
    emit fadeOutFinished();
}

void MenuHost::AddTrayIcon()
{
    // The notification-area icon comes with the tray.
}

void MenuHost::RemoveTrayIcon()
{
    // The notification-area icon comes with the tray.
}
