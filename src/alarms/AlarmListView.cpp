#include "alarms/AlarmListView.h"

#include "alarms/AlarmRuleText.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "widgets/ColorOps.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kIconKeyRole = Qt::UserRole + 1;
// The row's alarm as last set (its time, message and switch are read from the row itself).
constexpr int kAlarmRole = Qt::UserRole + 2;
// The note shown before the message, kept with the row so painting does not recompute it.
constexpr int kNoteRole = Qt::UserRole + 3;
// The switch as last set or reported, to tell a click on the box from other changes of the row.
constexpr int kOnRole = Qt::UserRole + 4;

// The note before the message: the blue of the theme's frame, darkened until it reads as text.
const QColor kNoteColor(0x2E, 0x55, 0x8C);

bool isOn(const QModelIndex &index)
{
    return index.siblingAtColumn(0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

// A cell as a screen reader reads it: after its column's header ("时间 07:30", "信息 ..."), as a
// sighted person reads it below the header. Screen readers read a whole row as the keyboard moves
// through the list, and say a header only when the column changes, which it never does here.
class AlarmRowItem : public QTreeWidgetItem
{
public:
    AlarmRowItem() = default;

    QVariant data(int column, int role) const override
    {
        if (role == Qt::AccessibleTextRole) {
            const QTreeWidgetItem *header = treeWidget() ? treeWidget()->headerItem() : nullptr;
            const QString heading = header ? header->text(column) : QString();
            QString value = text(column);
            // The note is read where it is seen, before the message.
            const QString note = column == 1 ? data(0, kNoteRole).toString() : QString();
            if (!note.isEmpty())
                value = value.isEmpty() ? note : note + QLatin1Char(' ') + value;
            if (heading.isEmpty() || value.isEmpty())
                return heading + value;
            return heading + QLatin1Char(' ') + value;
        }
        if (role == Qt::AccessibleDescriptionRole && column == 0)
            return QCoreApplication::translate("AlarmListView", "勾选即开启闹钟");
        return QTreeWidgetItem::data(column, role);
    }
};

// A picture of the image list, shown as it is, or as the style shows it dimmed or selected.
// Qt's own icon of a pixmap files each picture it paints in the application's pixmap cache under
// the identity of that pixmap, and the pictures are made anew for every list (and a dimmed one
// for every painting of a row that is off): each left keys of its own there, which the cache
// keeps even once it is cleared.
class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(const QPixmap &picture) : m_picture(picture) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size(), mode, state);
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                shown.size() / shown.devicePixelRatio(), rect),
                            shown);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap shown = m_picture;
        if (!size.isEmpty() && m_picture.size().boundedTo(size) != m_picture.size())
            shown = m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return shown;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_picture.size().scaled(m_picture.size().boundedTo(size), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_picture.size()}; }

    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

private:
    QPixmap m_picture;
};

// Messages may hold line breaks (the editor's default text ends in one) and may be very long;
// a row shows one line, and never lays out more text than a column can show. A row whose alarm
// is off is drawn in grey, selected or not; the note of days and snooze goes before the message.
class AlarmRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QString note =
            index.column() == 1 ? index.siblingAtColumn(0).data(kNoteRole).toString() : QString();
        if (note.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString message = opt.text;
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        opt.text.clear(); // the ground, the selection and the focus, without the text
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        opt.text = message;
        // The same margins as the style's own text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                                   .adjusted(margin, 0, -margin, 0);
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor textColor = opt.palette.color(
            QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
        const QFontMetrics metrics(opt.font);
        const QString shownNote = metrics.elidedText(note, Qt::ElideRight, textRect.width());
        constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->save();
        painter->setFont(opt.font);
        painter->setClipRect(textRect);
        painter->setPen(selected || !isOn(index) ? textColor : kNoteColor);
        painter->drawText(textRect, flags, shownNote);
        const QRect rest = textRect.adjusted(metrics.horizontalAdvance(shownNote) +
                                                 metrics.horizontalAdvance(QLatin1Char(' ')) * 2,
                                             0, 0, 0);
        if (rest.width() > 0 && !message.isEmpty()) {
            painter->setPen(textColor);
            painter->drawText(rest, flags,
                              metrics.elidedText(message, opt.textElideMode, rest.width()));
        }
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (isOn(index))
            return;
        // Dimmed, yet readable on the ground and on the selection's highlight.
        QPalette &pal = option->palette;
        const QColor grey = mixed(pal.color(QPalette::Active, QPalette::Text),
                                  pal.color(QPalette::Active, QPalette::Base), 0.45);
        const QColor selectedGrey = mixed(pal.color(QPalette::Active, QPalette::HighlightedText),
                                          pal.color(QPalette::Active, QPalette::Highlight), 0.55);
        pal.setColor(QPalette::Text, grey);
        pal.setColor(QPalette::WindowText, grey);
        pal.setColor(QPalette::HighlightedText, selectedGrey);
        if (!option->icon.isNull())
            option->icon = QIcon(
                new PictureEngine(option->icon.pixmap(option->decorationSize, QIcon::Disabled)));
    }

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        constexpr qsizetype kShown = 512;
        QString text = value.toString();
        if (text.size() > kShown)
            text.truncate(kShown);
        for (QChar &c : text)
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        return QStyledItemDelegate::displayText(text, locale);
    }
};

// The rows' colours: the list's own ground, and the selected row as plain to see when the focus
// is on a button as when it is on the list (the selected row is the one "删除 " removes).
void applyRowColors(QPalette &pal)
{
    pal.setColor(QPalette::Base, ColorOps::toQColor(theme::backLight));
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
}

} // namespace

AlarmListView::AlarmListView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({tr("时间"), tr("信息")});
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setColumnWidth(0, twipsToPixels(1440));
    setColumnWidth(1, twipsToPixels(4200));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps a list of thousands of rows quick to fill and scroll
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setItemDelegate(new AlarmRowDelegate(this));
    // The colours are the rows' (initViewItemOption) and the ground's under them; the view
    // itself keeps the application's palette. Styles keep what they draw of the headings and
    // the scroll bars in the application's pixmap cache under the palette it was drawn with,
    // and a palette set on the view is made anew with every list: each opening of the window
    // left entries of its own there, which the cache keeps even once it is cleared.
    QPalette ground = viewport()->palette();
    applyRowColors(ground);
    viewport()->setPalette(ground);

    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *clicked) { emit ItemClick(indexOfTopLevelItem(clicked) + 1); });
    connect(this, &QTreeWidget::itemChanged, this, &AlarmListView::checkChanged);
}

void AlarmListView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTreeWidget::initViewItemOption(option);
    applyRowColors(option->palette);
}

void AlarmListView::addImage(const QString &key, const QPixmap &picture)
{
    m_images.insert(key, QIcon(new PictureEngine(picture)));
}

QTreeWidgetItem *AlarmListView::item(qint64 row) const
{
    return hasRow(row) ? topLevelItem(int(row - 1)) : nullptr;
}

void AlarmListView::clearRows()
{
    clear();
}

int AlarmListView::addRow()
{
    auto *row = new AlarmRowItem;
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setData(0, kOnRole, true);
    row->setCheckState(0, Qt::Checked);
    addTopLevelItem(row);
    return count();
}

bool AlarmListView::removeRow(qint64 row)
{
    if (!hasRow(row))
        return false;
    delete takeTopLevelItem(int(row - 1));
    return true;
}

QString AlarmListView::rowText(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->text(0) : QString();
}

QString AlarmListView::rowSubItem(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->text(1) : QString();
}

bool AlarmListView::setRowText(qint64 row, const QString &text)
{
    QTreeWidgetItem *it = item(row);
    if (it)
        it->setText(0, text);
    return it != nullptr;
}

bool AlarmListView::setRowSubItem(qint64 row, const QString &text)
{
    QTreeWidgetItem *it = item(row);
    if (it)
        it->setText(1, text);
    return it != nullptr;
}

bool AlarmListView::setRowIcon(qint64 row, const QString &key)
{
    QTreeWidgetItem *it = item(row);
    if (!it)
        return false;
    it->setIcon(0, m_images.value(key));
    it->setData(0, kIconKeyRole, key);
    return true;
}

QString AlarmListView::rowIconKey(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->data(0, kIconKeyRole).toString() : QString();
}

Alarm AlarmListView::rowAlarm(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it)
        return Alarm();
    Alarm alarm = it->data(0, kAlarmRole).value<Alarm>();
    // A value stored without "!" keeps that form while its row has no time.
    alarm.noTimeField = alarm.noTimeField && it->text(0).isEmpty();
    alarm.time = it->text(0);
    alarm.message = it->text(1);
    alarm.on = it->checkState(0) != Qt::Unchecked;
    return alarm;
}

bool AlarmListView::setRowAlarm(qint64 row, const Alarm &alarm)
{
    QTreeWidgetItem *it = item(row);
    if (!it)
        return false;
    it->setText(0, alarm.time);
    it->setText(1, alarm.message);
    it->setData(0, kAlarmRole, QVariant::fromValue(alarm));
    it->setData(0, kNoteRole, alarmrule::noteText(alarm, TimeSource::current().now().date()));
    it->setData(0, kOnRole, alarm.on); // before the box, so this is no switch by the person
    it->setCheckState(0, alarm.on ? Qt::Checked : Qt::Unchecked);
    return true;
}

bool AlarmListView::rowOn(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && it->checkState(0) != Qt::Unchecked;
}

QString AlarmListView::rowNote(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->data(0, kNoteRole).toString() : QString();
}

void AlarmListView::checkChanged(QTreeWidgetItem *changed, int column)
{
    const bool on = changed->checkState(0) != Qt::Unchecked;
    if (column != 0 || changed->data(0, kOnRole).toBool() == on)
        return;
    changed->setData(0, kOnRole, on);
    // The item is in the middle of its own change: the receiver hears of it afterwards.
    const QPersistentModelIndex handle(indexFromItem(changed));
    QMetaObject::invokeMethod(
        this,
        [this, handle, on] {
            if (const int row = rowNumber(handle); row != 0 && rowOn(row) == on)
                emit RowSwitched(row, on);
        },
        Qt::QueuedConnection);
}

QPersistentModelIndex AlarmListView::rowHandle(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? QPersistentModelIndex(indexFromItem(it)) : QPersistentModelIndex();
}

int AlarmListView::rowNumber(const QPersistentModelIndex &handle) const
{
    if (!handle.isValid() || handle.model() != model() || handle.parent().isValid())
        return 0;
    return handle.row() + 1;
}

QRect AlarmListView::rowRect(qint64 row) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? visualItemRect(it) : QRect();
}

void AlarmListView::showCurrentRow(qint64 row)
{
    QTreeWidgetItem *it = item(row);
    if (!it) {
        clearSelection();
        return;
    }
    setCurrentItem(it);
    scrollToItem(it);
}

int AlarmListView::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? 0 : indexOfTopLevelItem(selected.front()) + 1;
}

void AlarmListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

void AlarmListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit EnterPressed();
        return;
    }
    // Space switches the current row's alarm, whichever of its cells is current.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (QTreeWidgetItem *current = currentItem()) {
            current->setCheckState(0, current->checkState(0) == Qt::Unchecked ? Qt::Checked
                                                                              : Qt::Unchecked);
            return;
        }
    }
    const QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (QTreeWidgetItem *now = currentItem(); now && now != before)
        emit ItemClick(indexOfTopLevelItem(now) + 1);
}
