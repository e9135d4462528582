#pragma once

#include "widgets/FramedWindow.h"

#include <QLabel>

class AppContext;
class ClockWindow;
class isButton;
class QPlainTextEdit;
class QTimer;

// The small topmost window that announces an alarm or a health alert: a caption in its frame,
// a read-only message, a picture and an OK button. For alarms, Play() loops the alarm sound
// until the window is closed. Closing it (OK, the picture or the close symbol) stops the sound
// and acknowledges the current alarm. An alarm's window also offers a snooze right of OK; the
// window only asks for it (snoozeRequested), whoever owns the alarm puts it off and closes it.
//
// The alarm keeps one window and shows it again and again; health alerts create their own
// with WA_DeleteOnClose.
class AlertWindow : public FramedWindow
{
    Q_OBJECT

public:
    enum class Kind
    {
        HealthAlert,
        Alarm, // with the snooze button
    };

    AlertWindow(AppContext &app, ClockWindow &clock, Kind kind = Kind::HealthAlert,
                QWidget *parent = nullptr);

    // Shows the window, running its load first when it is not loaded.
    void showAlert();
    void setCaption(const QString &caption);
    void setMessage(const QString &message);
    QString message() const;
    bool isLoaded() const { return m_loaded; }

    // Starts the looping sound, at most once per opening and only while sound is on.
    void Play();
    // The sound loop's tick: a position that has not moved since the last tick means the sound
    // has ended (or never started), so it is played again from the beginning.
    void Timer1_Timer();
    // While nobody can see the screen, the mixer repeats the sound itself and the loop's tick
    // rests; when the screen returns, the tick takes over again.
    void setScreenHidden(bool hidden);

    XPContainer *title() const { return frame(); }
    isButton *okButton() const { return m_isButton1; }
    // nullptr on a health alert.
    isButton *snoozeButton() const { return m_isButton2; }
    QWidget *image() const { return m_image1; }
    QWidget *closePicture() const { return m_picture1; }
    QTimer *loopTimer() const { return m_timer1; }

    bool Played = false;
    qint32 LastPos = 0;

signals:
    // The window was closed: sound stopped, alarm acknowledged.
    void unloaded();
    // The snooze button was pressed; the window stays open until its owner closes it.
    void snoozeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    // Runs the sound loop the way that suits the screen: the tick, or the mixer's repetition.
    void runSoundLoop();

    AppContext &m_app;
    ClockWindow &m_clock;
    bool m_loaded = false;
    bool m_looping = false; // Play() started the sound loop in this opening
    bool m_screenHidden = false;
    QTimer *m_timer1;
    QPlainTextEdit *m_text1;
    isButton *m_isButton1;
    isButton *m_isButton2 = nullptr;
    QLabel *m_image1;
    QLabel *m_picture1;
};
