#pragma once

#include "core/Alarm.h"

#include <QDialog>

#include <array>

class AppContext;
class WindowFrame;
class XPContainer;
class isButton;
class QDateEdit;
class QLabel;
class QLineEdit;

// The small dialog in which the user enters one alarm: a time, a message, the days it rings on
// and a sound of its own. The time box keeps only digits and ":" as the user types or pastes, at
// most six characters; confirming checks the time, writes it with two-digit hour and minute
// ("7:5" becomes "07:05") and hands the alarm on with confirmed(). In add mode (modal over its
// parent) an alarm that could ring in the same minute as a stored one is refused; in modify mode
// (modeless) it is not, so a row can take another row's time.
//
// Below the time, the message and the two buttons, the days: every day, Monday to Friday, days
// chosen with seven toggles, or once on a date (at first the next day the time comes; a date
// whose time has passed is refused). Then the sound: a file of the alarm's own, or empty for the
// program's sound from the clock settings.
//
// Enter confirms and Esc cancels. Each dialog is used once: it deletes itself when it closes.
class AlarmEditor : public QDialog
{
    Q_OBJECT

public:
    enum class DaysChoice
    {
        EveryDay,
        Weekdays, // Monday to Friday
        Chosen,   // the days of the seven toggles
        Once,     // the date of the date box
    };

    // The dialog proposes the time one minute from now; the duplicate check reads the alarms of
    // `app`, the sound box falls back to its sound and browses its sounds folder.
    AlarmEditor(const AppContext &app, QWidget *parent);

    // Shows the dialog modal over its parent, for a new alarm.
    void openForAdd();
    // Shows the dialog modeless for changing `alarm`, filled with its time, message, days and
    // sound; a dialog already open for another alarm is filled again. Whether the alarm is on
    // and its snooze are not the editor's: confirmed() hands them back as they came, but for a
    // snooze of a time or days changed (editedAlarm).
    void openForModify(const Alarm &alarm);
    bool isModifyMode() const { return m_modify; }

    // Removes every copy of `c` from the time box unless it is a digit or ":", and puts the
    // caret back where the change before this one left it.
    void Check(const QString &c);
    // The caret position in the time box at the end of its last change.
    int LastSelStart = 0;

    // Validates the input; when it holds, emits confirmed() and closes.
    void confirm();

    // The days choice as a click on its button makes it.
    void setDaysChoice(DaysChoice choice);
    DaysChoice daysChoice() const { return m_choice; }

    XPContainer *frame() const { return m_frame; }
    QLineEdit *timeBox() const { return m_text1; }
    QLineEdit *messageBox() const { return m_text2; }
    isButton *confirmButton() const { return m_isButton1; }
    isButton *cancelButton() const { return m_isButton2; }
    isButton *daysButton(DaysChoice choice) const { return m_choiceButtons.at(int(choice)); }
    // Qt's day of the week: 1 Monday ... 7 Sunday.
    isButton *dayToggle(int dayOfWeek) const { return m_dayToggles.at(dayOfWeek - 1); }
    QDateEdit *dateBox() const { return m_date; }
    QLineEdit *soundBox() const { return m_text3; }
    isButton *soundBrowseButton() const { return m_isButton3; }
    isButton *soundDefaultButton() const { return m_isButton4; }

signals:
    // The time as stored ("07:05"), the message exactly as typed, the days and the sound (empty:
    // the program's).
    void confirmed(const Alarm &alarm);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createDays();
    void createSound();
    void Text1_Change();
    // Sets the time box from code: filtered like typing, but not held to six characters.
    void setTimeText(const QString &text);
    void showDays(const AlarmDays &days);
    // The date box shows the next day the typed time comes, until a date is chosen in it.
    void followTime();
    void setDate(const QDate &date);
    // The days chosen; nullopt, after telling why, when they cannot be stored for `time`.
    std::optional<AlarmDays> chosenDays(const QString &time);
    void browseSound();

    const AppContext &m_app;
    bool m_modify = false;
    // The alarm as it was opened (a new one in add mode): what the editor does not change.
    Alarm m_opened;
    bool m_checking = false;
    bool m_settingFromCode = false;
    // The time box as the last change left it, for refusing a seventh character.
    QString m_acceptedTime;
    DaysChoice m_choice = DaysChoice::EveryDay;
    bool m_dateChosen = false;
    bool m_settingDate = false;
    WindowFrame *m_face;
    XPContainer *m_frame;
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    isButton *m_isButton1;
    isButton *m_isButton2;
    std::array<isButton *, 4> m_choiceButtons{};
    std::array<isButton *, 7> m_dayToggles{};
    QLabel *m_label3 = nullptr;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_text3 = nullptr;
    isButton *m_isButton3 = nullptr;
    isButton *m_isButton4 = nullptr;
};
