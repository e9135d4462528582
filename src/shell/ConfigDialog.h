#pragma once

#include "widgets/FramedWindow.h"

#include <QImage>

class AppContext;
class ClockWindow;
class QFileDialog;
class QLabel;
class QLineEdit;
class XpCheckBox;
class isButton;

// The clock settings dialog: moving, staying on top, the background picture, the transparency,
// the alarm sound and the snooze's minutes, alarm sounds and health alerts on or off. It reads
// the settings when it is made; OK checks the transparency and the snooze, stores everything,
// saves and rebuilds the clock; Cancel drops the edits and stops a test sound. It deletes itself
// when closed.
class ConfigDialog : public FramedWindow
{
    Q_OBJECT

public:
    ConfigDialog(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);

    // OK, Cancel, the picture and sound browsers (the pop-up menu and the alarm list run these
    // two directly) and the sound test.
    void isButton1_Click();
    void isButton2_Click();
    void isButton3_Click();
    void isButton4_Click();
    void isButton5_Click();

    // The file dialog a browse button has open, if any.
    QFileDialog *fileDialog() const;

    static const char *const kRangeMessage;
    static const char *const kSnoozeRangeMessage;

private:
    void load();
    void setPreview(const QImage &picture);
    void browse(const QString &folder, QLineEdit *target, bool isPicture);

    AppContext &m_app;
    ClockWindow &m_clock;
    QImage m_preview;
    XpCheckBox *m_ifcanmove;
    XpCheckBox *m_ifontop;
    QLabel *m_picture1;
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    QLineEdit *m_text3;
    QLineEdit *m_text4; // SnoozeMinutes
    XpCheckBox *m_ifPlay;
    XpCheckBox *m_ifenhhlp;
};
