#include "alarms/AlarmListWindow.h"

#include "alarms/AlarmEditor.h"
#include "alarms/AlarmLines.h"
#include "alarms/AlarmListView.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"
#include "widgets/ProgramIcon.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>

namespace {

const QString kRowImage = QStringLiteral("wwwwwww");

// A rectangle outline drawn over its parent's face (the frame around the list).
class OutlineShape : public QWidget
{
public:
    OutlineShape(OleColor color, QWidget *parent) : QWidget(parent), m_color(color)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(ColorOps::toQColor(m_color));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    OleColor m_color;
};

// A button with its icon at the left.
isButton *makeIconButton(const QString &caption, const QPixmap &icon, const QRect &geometry,
                         QWidget *parent, const char *name)
{
    isButton *button = makeButton(parent, QLatin1String(name), caption, geometry);
    button->setIcon(icon);
    button->setIconAlign(1);
    button->setCaptionAlign(2);
    return button;
}

} // namespace

AlarmListWindow::AlarmListWindow(AppContext &app, QWidget *parent)
    : FramedWindow(QStringLiteral("frmAlarmSet"), tr("闹钟"), 6315, 4035, parent), m_app(app)
{
    setWindowIcon(ProgramIcon::icon());
    setAttribute(Qt::WA_DeleteOnClose);
    XPContainer *face = frame();

    ClickablePicture *closePicture =
        addHeaderPicture(QStringLiteral("isButton1"), pictures::closeSymbol(), 5880);
    auto saveAndClose = [this] {
        SaveAlmItem();
        close(); // the close handler stores the sound switch with the settings
    };
    connect(closePicture, &ClickablePicture::clicked, this, saveAndClose);
    setCancelAction(saveAndClose);

    isButton *bAdd =
        makeIconButton(tr("添加 "), pictures::add(), twipsRect(90, 420, 855, 375), face, "bAdd");
    isButton *bDel = makeIconButton(tr("删除 "), pictures::remove(), twipsRect(930, 420, 825, 375),
                                    face, "bDel");
    isButton *isButton3 = makeIconButton(tr("刷新 "), pictures::refresh(),
                                         twipsRect(1740, 420, 855, 375), face, "isButton3");
    for (isButton *button : {bAdd, bDel, isButton3}) {
        button->setBackColor(theme::backDark);
        button->setToolTipTitle(tr("提示"));
        button->setToolTipIcon(1);
    }
    isButton *isButton4 = makeIconButton(tr("选择声音"), pictures::loudspeaker(),
                                         twipsRect(2640, 420, 1125, 375), face, "isButton4");
    connect(bAdd, &isButton::Click, this, &AlarmListWindow::addAlarm);
    connect(bDel, &isButton::Click, this, &AlarmListWindow::deleteAlarm);
    connect(isButton3, &isButton::Click, this, &AlarmListWindow::LoadAlmItem);
    connect(isButton4, &isButton::Click, this, &AlarmListWindow::chooseSoundRequested);

    m_ifPlay = makeCheckBox(face, QStringLiteral("ifPlay"), theme::backLight,
                            twipsRect(3960, 480, 1365, 255));

    // Its box reaches into the list's frame.
    QLabel *label1 =
        makeLabel(face, QStringLiteral("Label1"), tr("已设闹钟:"), twipsRect(90, 870, 1065, 285));

    auto *shape1 = new OutlineShape(theme::border, face);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(twipsRect(60, 1080, 6165, 2895));

    m_almList = new AlarmListView(face);
    m_almList->setObjectName(QStringLiteral("AlmList"));
    m_almList->setGeometry(twipsRect(90, 1110, 6105, 2835));
    m_almList->setFont(Fonts::songtiFont());
    m_almList->setAccessibleName(tr("已设闹钟"));
    m_almList->addImage(kRowImage, pictures::bell());
    label1->setBuddy(m_almList);
    connect(m_almList, &AlarmListView::ItemClick, this, [this](int row) { SelectedIndex = row; });
    connect(m_almList, &AlarmListView::DblClick, this, &AlarmListWindow::modifyAlarm);
    connect(m_almList, &AlarmListView::EnterPressed, this, &AlarmListWindow::modifyAlarm);
    connect(m_almList, &AlarmListView::RowSwitched, this, &AlarmListWindow::switchAlarm);
    // A click on empty space clears the view's selection, but not the row "删除 " names.
    connect(m_almList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_almList->selectedRow() == 0 && m_almList->hasRow(SelectedIndex))
            showSelectedRow();
    });

    ClickablePicture *picture1 = addHeaderPicture(
        QStringLiteral("Picture1"), pictures::minimiseSymbol(), 5610, WindowFrame::Layer::Window);
    connect(picture1, &ClickablePicture::clicked, this,
            [this] { setWindowState(windowState() | Qt::WindowMinimized); });
}

AlarmEditor *AlarmListWindow::modifyEditor() const
{
    return m_modifyEditor;
}

void AlarmListWindow::load()
{
    SelectedIndex = 1;
    m_ifPlay->setCaption(tr("开启闹钟声音"));
    m_ifPlay->setValue(m_app.settings.PlaySound ? 1 : 0);
    LoadAlmItem();
    m_loaded = true;
}

void AlarmListWindow::showList()
{
    if (!m_loaded)
        load();
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void AlarmListWindow::LoadAlmItem()
{
    // The reloaded rows are the stored ones in stored order: an open modify editor stays with
    // the row of its number.
    const int modifying = m_almList->rowNumber(m_modifyRow);
    m_almList->clearRows();
    QElapsedTimer sincePaint;
    sincePaint.start();
    // The file may have been edited by hand since the program last read it.
    m_app.store.refresh();
    m_listed = readAlarms(m_app.store);
    for (const Alarm &alarm : std::as_const(m_listed)) {
        addAlarmRow(alarm);
        // The window repaints (and the clock ticks) while a long list fills. Input waits: a
        // second press of "刷新 " now would start another fill into the same list.
        if (sincePaint.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePaint.restart();
        }
    }
    if (modifying)
        m_modifyRow = m_almList->rowHandle(modifying);
    showSelectedRow();
}

void AlarmListWindow::showSelectedRow()
{
    m_almList->showCurrentRow(SelectedIndex == 0 ? 1 : SelectedIndex);
}

void AlarmListWindow::SaveAlmItem()
{
    QList<Alarm> rows;
    rows.reserve(m_almList->count());
    for (int row = 1; row <= m_almList->count(); ++row)
        rows.append(m_almList->rowAlarm(row));
    // One atomic write of both sections: a failure leaves the stored file whole, and the store
    // keeps the alarms for the next save. What the list changed since it was filled is applied
    // to the alarms as stored now, so alarms added to the file by hand meanwhile stay; the list
    // and the table then show them too, so the alarms on the screen are the ones that fire.
    writeAlarms(m_app.store, rows, m_listed);
    reloadAlarmTable(m_app.store, m_app.alarms);
    m_listed = m_app.alarms.items;
    if (m_listed != rows)
        LoadAlmItem();
}

void AlarmListWindow::addAlarm()
{
    auto *editor = new AlarmEditor(m_app, this);
    connect(editor, &AlarmEditor::confirmed, this, &AlarmListWindow::appendRow);
    editor->openForAdd();
}

void AlarmListWindow::deleteAlarm()
{
    if (SelectedIndex == 0)
        SelectedIndex = 1;
    m_almList->removeRow(SelectedIndex); // a number past the last row removes nothing
    SaveAlmItem();
    showSelectedRow(); // the row that moved into its place, if any
}

void AlarmListWindow::modifyAlarm()
{
    // A double-click on empty space names the row clicked last, which may be gone by now.
    if (SelectedIndex == 0 || !m_almList->hasRow(SelectedIndex))
        return;
    if (!m_modifyEditor) {
        m_modifyEditor = new AlarmEditor(m_app, this);
        connect(m_modifyEditor, &AlarmEditor::confirmed, this, &AlarmListWindow::storeModified);
    }
    m_modifyRow = m_almList->rowHandle(SelectedIndex);
    m_modifying = m_almList->rowAlarm(SelectedIndex);
    m_modifyEditor->openForModify(m_modifying);
}

void AlarmListWindow::addAlarmRow(const Alarm &alarm)
{
    const int row = m_almList->addRow();
    m_almList->setRowAlarm(row, alarm);
    m_almList->setRowIcon(row, kRowImage);
}

void AlarmListWindow::appendRow(const Alarm &alarm)
{
    addAlarmRow(alarm);
    SaveAlmItem();
    showSelectedRow(); // the first row added to an empty list is row 1
}

void AlarmListWindow::storeModified(const Alarm &edited)
{
    // The switch and a snooze are the row's as it is now (perhaps switched or put off while the
    // editor was open), or, when the row has gone, as it was when the editor opened.
    const int row = m_almList->rowNumber(m_modifyRow);
    const Alarm changed = editedAlarm(row != 0 ? m_almList->rowAlarm(row) : m_modifying, edited);
    // The editor is modeless, so its row may have been deleted in the meantime: the alarm then
    // becomes a new row, so nothing typed is lost.
    if (row == 0) {
        appendRow(changed);
        return;
    }
    m_almList->setRowAlarm(row, changed);
    SaveAlmItem();
}

void AlarmListWindow::switchAlarm(int row, bool on)
{
    Alarm alarm = m_almList->rowAlarm(row);
    // Switched off, it does not come back from a snooze either.
    if (!on)
        alarm.snoozeUntil = QDateTime();
    m_almList->setRowAlarm(row, alarm);
    SaveAlmItem();
}

void AlarmListWindow::closeEvent(QCloseEvent *event)
{
    m_app.settings.PlaySound = m_ifPlay->Value() != 0;
    SaveSettings(m_app);
    event->accept();
}
