#pragma once

#include "widgets/FramedWindow.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

struct Alarm;
class AlarmEditor;
class AlarmListView;
class AppContext;
class XpCheckBox;
class isButton;

// The window in which the user keeps the alarms: the list of every alarm (time and message),
// add, modify (double-click a row), delete, reload, the alarm sound on or off, and the way to
// the choice of the sound file. Every change is stored at once (SaveAlmItem), which also
// rebuilds the alarm table, so the scheduler sees it at its next tick. Closing the window stores
// the sound switch with the settings.
//
// The window deletes itself when it is closed.
class AlarmListWindow : public FramedWindow
{
    Q_OBJECT

public:
    explicit AlarmListWindow(AppContext &app, QWidget *parent = nullptr);

    // Shows the window, running its load first when it is not loaded, and brings it back to the
    // normal state when it was minimised.
    void showList();

    // Fills the list from the Alarms section; the alarm table is left as it is.
    void LoadAlmItem();
    // Replaces the Alarms section and the alarm table with the list's rows, merged with what
    // was added to or removed from the file by hand meanwhile (the list then shows that too).
    // A failed write leaves the stored file as it was; the table follows the rows all the same.
    void SaveAlmItem();

    // The number of the row clicked last: 1 at load, kept through deletions, so that it then
    // names the row that moved into its place.
    qint32 SelectedIndex = 1;

    AlarmListView *list() const { return m_almList; }
    XpCheckBox *soundBox() const { return m_ifPlay; }
    // The editor open in modify mode, if any.
    AlarmEditor *modifyEditor() const;

signals:
    // "选择声音": the settings dialog is to open and browse for the sound file.
    void chooseSoundRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void addAlarm();
    void deleteAlarm();
    void modifyAlarm();
    void addAlarmRow(const QString &time, const QString &message);
    // Shows row SelectedIndex selected, so that the row "删除 " removes is always in sight.
    void showSelectedRow();
    // A new row at the end, stored at once.
    void appendRow(const Alarm &alarm);
    void storeModified(const Alarm &edited);
    // The alarm row `row` shows, with the properties the store holds for it.
    Alarm rowAlarm(int row) const;
    // Stores what `alarm` has beyond its time and message for the alarm of row `row`.
    void storeRowProperties(int row, const Alarm &alarm);

    AppContext &m_app;
    bool m_loaded = false;
    AlarmListView *m_almList;
    XpCheckBox *m_ifPlay;
    QPointer<AlarmEditor> m_modifyEditor;
    // The row the modify editor works on; it follows the row when rows before it are deleted.
    QPersistentModelIndex m_modifyRow;
    // The alarms as the list last read or stored them: what the rows differ from is what the
    // user changed.
    QStringList m_listed;
};
