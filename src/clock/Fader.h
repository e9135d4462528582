#pragma once

#include <QObject>

class ClockWindow;
class QTimer;
struct AppSettings;

// The clock's two fades. Timer1 (every 3 ms, from a start or a reload) raises the alpha by 2 up
// to HowTM; Timer2 (every millisecond, from the exit) counts HowTM itself down by 2 and, once it
// is 10 or less, stops both and says that the fade-out has finished: the program is to end. The
// steps are fade::fadeInStep and fade::fadeOutStep; each level reaches the clock through TM.
class Fader : public QObject
{
    Q_OBJECT

public:
    Fader(AppSettings &settings, ClockWindow &clock, QObject *parent = nullptr);

    // A fade-in from its beginning (FadeInLevel 0), as each load of the menu host starts it.
    void startFadeIn();
    void startFadeOut();
    bool isFadingIn() const;
    bool isFadingOut() const;

    void Timer1_Timer(); // fade-in tick
    void Timer2_Timer(); // fade-out tick

    qint16 FadeInLevel = 0;

signals:
    void fadeInFinished();
    void fadeOutFinished();

private:
    AppSettings &m_settings;
    ClockWindow &m_clock;
    QTimer *m_timer1;
    QTimer *m_timer2;
};
