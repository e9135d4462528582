#include "alarms/AlarmListView.h"

#include "core/Twips.h"
#include "widgets/ColorOps.h"
#include "widgets/Theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int kIconKeyRole = Qt::UserRole + 1;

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
            const QString value = text(column);
            if (heading.isEmpty() || value.isEmpty())
                return heading + value;
            return heading + QLatin1Char(' ') + value;
        }
        return QTreeWidgetItem::data(column, role);
    }
};

// Messages may hold line breaks (the editor's default text ends in one) and may be very long;
// a row shows one line, and never lays out more text than a column can show.
class OneLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
    setItemDelegate(new OneLineDelegate(this));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ColorOps::toQColor(theme::backLight));
    // The selected row is the one "删除 " removes: it stays as plain to see when the focus is
    // on a button.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    setPalette(pal);

    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *clicked) { emit ItemClick(indexOfTopLevelItem(clicked) + 1); });
}

void AlarmListView::addImage(const QString &key, const QPixmap &picture)
{
    m_images.insert(key, QIcon(picture));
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
    addTopLevelItem(new AlarmRowItem);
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
    const QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (QTreeWidgetItem *now = currentItem(); now && now != before)
        emit ItemClick(indexOfTopLevelItem(now) + 1);
}
