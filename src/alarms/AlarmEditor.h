#pragma once

#include <QDialog>

struct AlarmState;
class WindowFrame;
class XPContainer;
class isButton;
class QLineEdit;

// The small dialog in which the user enters one alarm: a time and a message. The time box keeps
// only digits and ":" as the user types or pastes, at most six characters; confirming checks the
// time, writes it with two-digit hour and minute ("7:5" becomes "07:05") and hands the alarm on
// with confirmed(). In add mode (modal over its parent) a time that already has an alarm is
// refused; in modify mode (modeless) it is not, so a row can take another row's time.
//
// Enter confirms and Esc cancels. Each dialog is used once: it deletes itself when it closes.
class AlarmEditor : public QDialog
{
    Q_OBJECT

public:
    // The dialog proposes the time one minute from now; the duplicate check reads `alarms`.
    AlarmEditor(const AlarmState &alarms, QWidget *parent);

    // Shows the dialog modal over its parent, for a new alarm.
    void openForAdd();
    // Shows the dialog modeless for changing an alarm, filled with its time and message; a
    // dialog already open for another alarm is filled again.
    void openForModify(const QString &time, const QString &message);
    bool isModifyMode() const { return m_modify; }

    // Removes every copy of `c` from the time box unless it is a digit or ":", and puts the
    // caret back where the change before this one left it.
    void Check(const QString &c);
    // The caret position in the time box at the end of its last change.
    int LastSelStart = 0;

    // Validates the input; when it holds, emits confirmed() and closes.
    void confirm();

    XPContainer *frame() const { return m_frame; }
    QLineEdit *timeBox() const { return m_text1; }
    QLineEdit *messageBox() const { return m_text2; }
    isButton *confirmButton() const { return m_isButton1; }
    isButton *cancelButton() const { return m_isButton2; }

signals:
    // The time as stored ("07:05") and the message exactly as typed.
    void confirmed(const QString &time, const QString &message);

private:
    void Text1_Change();
    // Sets the time box from code: filtered like typing, but not held to six characters.
    void setTimeText(const QString &text);

    const AlarmState &m_alarms;
    bool m_modify = false;
    bool m_checking = false;
    bool m_settingFromCode = false;
    // The time box as the last change left it, for refusing a seventh character.
    QString m_acceptedTime;
    WindowFrame *m_face;
    XPContainer *m_frame;
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    isButton *m_isButton1;
    isButton *m_isButton2;
};
