#pragma once

#include "core/Alarm.h"

#include <QHash>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QTreeWidget>

// The list of the alarm list window: a report view with the columns "时间" and "信息", whose
// rows are numbered from 1 in display order and carry a text (first column), sub-item 1 (second
// column) and a picture from the view's own image list. A row number outside 1 ... count is
// refused: the call changes nothing and answers false, an empty text or 0, so a stale number
// never touches another row.
//
// Each row holds one alarm: its time and message are the row's text and sub-item, a check box
// before the time says whether it is on (a click on the box or Space on the row switches it), and
// its days, sound and snooze travel with the row. The days and a snooze are shown before the
// message ("(稍后 07:15) 工作日"); a row whose alarm is off is drawn dimmed, also when selected.
//
// Row texts are shown as plain text on one line: line breaks show as spaces.
class AlarmListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit AlarmListView(QWidget *parent = nullptr);

    // The image list: pictures that rows name by key.
    void addImage(const QString &key, const QPixmap &picture);

    int count() const { return topLevelItemCount(); }
    bool hasRow(qint64 row) const { return row >= 1 && row <= count(); }
    void clearRows();
    // A new empty row at the end; answers its number, count + 1.
    int addRow();
    // The rows after it move up by one number.
    bool removeRow(qint64 row);

    QString rowText(qint64 row) const;
    QString rowSubItem(qint64 row) const;
    bool setRowText(qint64 row, const QString &text);
    bool setRowSubItem(qint64 row, const QString &text);
    bool setRowIcon(qint64 row, const QString &key);
    // The key of the row's picture; empty when it shows none.
    QString rowIconKey(qint64 row) const;

    // The row's alarm, its time and message taken from the row's text and sub-item and its
    // switch from the check box; a default alarm (daily, on) for no row.
    Alarm rowAlarm(qint64 row) const;
    // Shows `alarm` in the row: text, sub-item, check box and the note of its days and snooze.
    bool setRowAlarm(qint64 row, const Alarm &alarm);
    bool rowOn(qint64 row) const;
    // What the row shows before the message: the snooze and the days; empty for a daily alarm.
    QString rowNote(qint64 row) const;

    // A handle that follows its row while rows before it come and go; rowNumber() answers 0
    // once that row has gone.
    QPersistentModelIndex rowHandle(qint64 row) const;
    int rowNumber(const QPersistentModelIndex &handle) const;

    // The place of a row on the screen, in the view's viewport.
    QRect rowRect(qint64 row) const;

    // Shows `row` as the current row, selected; a number of no row leaves none selected.
    void showCurrentRow(qint64 row);
    // The row shown selected; 0 when none is.
    int selectedRow() const;

signals:
    // A row was clicked, or selected with the keyboard.
    void ItemClick(int row);
    // A double-click anywhere in the list; the click on a row before it came first.
    void DblClick();
    // Enter on the list, which opens its current row as a double-click does.
    void EnterPressed();
    // The person ticked or unticked a row's box. Sent once the view is done with the event, so
    // that a receiver may reload the rows.
    void RowSwitched(int row, bool on);

protected:
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTreeWidgetItem *item(qint64 row) const;
    void checkChanged(QTreeWidgetItem *changed, int column);

    QHash<QString, QIcon> m_images;
};
