#include "alarms/AlarmEditor.h"

#include "alarms/AlarmTimeText.h"
#include "core/AppContext.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "widgets/Controls.h"
#include "widgets/FileChooser.h"
#include "widgets/Fonts.h"
#include "widgets/FramedWindow.h"
#include "widgets/MessageBox.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <limits>
#include <utility>

namespace {

constexpr int kTimeBoxLength = 6;

// The design's dialog is 4245 x 2625 twips; the days and the sound take the rows below its
// buttons, every control of the design keeping its place.
constexpr int kWidth = 4245;
constexpr int kHeight = 3990;
constexpr int kRowLeft = 180;
constexpr int kRowWidth = 3885;
constexpr int kChoiceTop = 2670;
constexpr int kDaysTop = 3075;
constexpr int kSoundTop = 3510;

const char *const kChoiceCaptions[] = {
    QT_TRANSLATE_NOOP("AlarmEditor", "每天"),
    QT_TRANSLATE_NOOP("AlarmEditor", "工作日"),
    QT_TRANSLATE_NOOP("AlarmEditor", "选择…"),
    QT_TRANSLATE_NOOP("AlarmEditor", "仅一次"),
};
const char *const kChoiceNames[] = {"bEveryDay", "bWeekdays", "bChooseDays", "bOnce"};

// Monday first, as Qt counts the days of the week.
const char *const kDayCaptions[] = {
    QT_TRANSLATE_NOOP("AlarmEditor", "一"), QT_TRANSLATE_NOOP("AlarmEditor", "二"),
    QT_TRANSLATE_NOOP("AlarmEditor", "三"), QT_TRANSLATE_NOOP("AlarmEditor", "四"),
    QT_TRANSLATE_NOOP("AlarmEditor", "五"), QT_TRANSLATE_NOOP("AlarmEditor", "六"),
    QT_TRANSLATE_NOOP("AlarmEditor", "日"),
};
const char *const kDayNames[] = {
    QT_TRANSLATE_NOOP("AlarmEditor", "星期一"), QT_TRANSLATE_NOOP("AlarmEditor", "星期二"),
    QT_TRANSLATE_NOOP("AlarmEditor", "星期三"), QT_TRANSLATE_NOOP("AlarmEditor", "星期四"),
    QT_TRANSLATE_NOOP("AlarmEditor", "星期五"), QT_TRANSLATE_NOOP("AlarmEditor", "星期六"),
    QT_TRANSLATE_NOOP("AlarmEditor", "星期日"),
};

// Style 8 shows a toggle that is on only by its reversed gradient, which hardly shows on a small
// button: one that is on also takes the colour of the frame's border.
void showToggleState(isButton *button)
{
    button->setUseCustomColors(button->Value());
    button->setBackColor(theme::border);
}

// A toggle button set from code keeps the look it had (a button switched off would still show
// pressed); a change of Enabled is what gives it its normal look back.
void setToggle(isButton *button, bool on)
{
    if (button->Value() == on)
        return;
    button->setValue(on);
    showToggleState(button);
    if (!on && button->isEnabled()) {
        button->setEnabled(false);
        button->setEnabled(true);
    }
}

isButton *makeToggle(QWidget *parent, const char *name, const QString &caption,
                     const QRect &geometry)
{
    isButton *button = makeButton(parent, QLatin1String(name), caption, geometry);
    button->setButtonType(1);
    QObject::connect(button, &isButton::Click, button, [button] { showToggleState(button); });
    return button;
}

} // namespace

AlarmEditor::AlarmEditor(const AppContext &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_app(app),
      m_face(new WindowFrame(this, kWidth, kHeight)), m_frame(m_face->container())
{
    setObjectName(QStringLiteral("frmAddAlm"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_frame->setCaption(tr("添加闹钟"));

    QLabel *label1 = makeLabel(m_frame, QStringLiteral("Label1"), tr("时间设置:"),
                               twipsRect(180, 570, 825, 255));
    m_text1 =
        new SelectingLineEdit(m_frame, QStringLiteral("Text1"), twipsRect(1080, 540, 2745, 315));
    m_text1->setToolTip(tr("时分用\":\"分隔"));
    m_text1->setAccessibleName(tr("时间设置"));
    label1->setBuddy(m_text1);
    connect(m_text1, &QLineEdit::textChanged, this, &AlarmEditor::Text1_Change);

    QLabel *label2 = makeLabel(m_frame, QStringLiteral("Label2"), tr("提示信息:"),
                               twipsRect(180, 1050, 855, 315));
    m_text2 =
        new SelectingLineEdit(m_frame, QStringLiteral("Text2"), twipsRect(1080, 1050, 2745, 1005));
    m_text2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A message is never cut: a stored one of any length comes back whole in modify mode.
    m_text2->setMaxLength(std::numeric_limits<int>::max());
    m_text2->setText(tr("在此添加提示信息。\r\n"));
    m_text2->setAccessibleName(tr("提示信息"));
    label2->setBuddy(m_text2);

    m_isButton1 = makeButton(m_frame, QStringLiteral("isButton1"), tr("添加"),
                             twipsRect(870, 2130, 1200, 330));
    connect(m_isButton1, &isButton::Click, this, &AlarmEditor::confirm);
    m_isButton2 = makeButton(m_frame, QStringLiteral("isButton2"), tr("取消"),
                             twipsRect(2190, 2130, 1200, 330));
    connect(m_isButton2, &isButton::Click, this, &QDialog::reject);
    // Enter confirms unless the focus is on a push button; Escape cancels.
    m_face->setDefaultButton(m_isButton1);
    m_face->setCancelAction([this] { reject(); });

    // Made after the buttons, so that Tab goes through the rows from top to bottom.
    createDays();
    createSound();

    // Load: the time box proposes the next minute.
    setTimeText(alarmtime::proposal(TimeSource::current().now().time()));
    setDaysChoice(DaysChoice::EveryDay);
    m_text1->setFocus();
}

void AlarmEditor::createDays()
{
    // A line sets the rows of the alarm's days and sound apart from the dialog's buttons.
    auto *line = new QWidget(m_frame);
    line->setObjectName(QStringLiteral("Line1"));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ColorOps::toQColor(theme::border));
    line->setPalette(palette);
    line->setGeometry(twipsRect(kRowLeft, 2580, kRowWidth, 15));

    for (int i = 0; i < 4; ++i) {
        isButton *button = makeToggle(m_frame, kChoiceNames[i], tr(kChoiceCaptions[i]),
                                      twipsRect(kRowLeft + i * 975, kChoiceTop, 960, 330));
        button->installEventFilter(this);
        connect(button, &isButton::Click, this, [this, i] { setDaysChoice(DaysChoice(i)); });
        m_choiceButtons[i] = button;
    }

    for (int d = 0; d < 7; ++d) {
        isButton *toggle = makeToggle(m_frame, "", tr(kDayCaptions[d]),
                                      twipsRect(kRowLeft + d * 555, kDaysTop, 540, 330));
        toggle->setObjectName(QStringLiteral("bDay%1").arg(d + 1));
        toggle->setAccessibleName(tr(kDayNames[d]));
        toggle->installEventFilter(this);
        m_dayToggles[d] = toggle;
    }

    m_label3 = makeLabel(m_frame, QStringLiteral("Label3"), tr("日期:"),
                         twipsRect(kRowLeft, kDaysTop + 45, 825, 255));
    m_date = new QDateEdit(m_frame);
    m_date->setObjectName(QStringLiteral("DTPicker1"));
    m_date->setFont(Fonts::songtiFont());
    m_date->setGeometry(twipsRect(1080, kDaysTop, 1800, 315));
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(tr("日期"));
    m_label3->setBuddy(m_date);
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingDate)
            m_dateChosen = true;
    });
}

void AlarmEditor::createSound()
{
    QLabel *label4 = makeLabel(m_frame, QStringLiteral("Label4"), tr("闹钟声音:"),
                               twipsRect(kRowLeft, kSoundTop + 45, 855, 255));
    // A path, like the clock settings' sound box: not selected on focus.
    m_text3 = new QLineEdit(m_frame);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFont(Fonts::songtiFont());
    m_text3->setGeometry(twipsRect(1080, kSoundTop, 1785, 315));
    m_text3->setPlaceholderText(tr("默认声音"));
    m_text3->setToolTip(tr("留空时使用时钟设置中的闹钟声音"));
    m_text3->setAccessibleName(tr("闹钟声音"));
    label4->setBuddy(m_text3);

    m_isButton3 = makeButton(m_frame, QStringLiteral("isButton3"), QStringLiteral("..."),
                             twipsRect(2895, kSoundTop, 375, 315));
    m_isButton3->setAccessibleName(tr("选择声音文件"));
    connect(m_isButton3, &isButton::Click, this, &AlarmEditor::browseSound);
    m_isButton4 = makeButton(m_frame, QStringLiteral("isButton4"), tr("默认"),
                             twipsRect(3300, kSoundTop, 765, 315));
    m_isButton4->setAccessibleName(tr("使用默认声音"));
    connect(m_isButton4, &isButton::Click, m_text3, &QLineEdit::clear);
}

void AlarmEditor::openForAdd()
{
    setWindowModality(Qt::WindowModal);
    show();
}

void AlarmEditor::openForModify(const Alarm &alarm)
{
    m_modify = true;
    m_opened = alarm;
    show();
    m_frame->setCaption(tr("修改闹钟"));
    m_isButton1->setCaption(tr("确定"));
    setTimeText(alarm.time);
    m_text2->setText(alarm.message);
    showDays(alarm.days);
    m_text3->setText(alarm.sound);
    // The filled-in text replaces the proposal in the focused box; it is selected as on focus.
    if (auto *focused = qobject_cast<QLineEdit *>(focusWidget()))
        focused->selectAll();
    raise();
    activateWindow();
}

void AlarmEditor::showDays(const AlarmDays &days)
{
    m_dateChosen = false;
    switch (days.kind) {
    case AlarmDays::Kind::EveryDay:
        setDaysChoice(DaysChoice::EveryDay);
        break;
    case AlarmDays::Kind::Weekdays:
        if (days.weekdays == AlarmDays::kMondayToFriday) {
            setDaysChoice(DaysChoice::Weekdays);
            break;
        }
        setDaysChoice(DaysChoice::Chosen);
        for (int d = 0; d < 7; ++d)
            setToggle(m_dayToggles[d], (days.weekdays >> d) & 1);
        break;
    case AlarmDays::Kind::Once:
        setDate(days.date);
        m_dateChosen = true; // the alarm's own date, not one that follows the time
        setDaysChoice(DaysChoice::Once);
        break;
    }
}

void AlarmEditor::setDaysChoice(DaysChoice choice)
{
    // Choosing days starts from the days the choice before stood for.
    if (choice == DaysChoice::Chosen && m_choice != DaysChoice::Chosen &&
        m_choice != DaysChoice::Once) {
        const quint8 days =
            m_choice == DaysChoice::Weekdays ? AlarmDays::kMondayToFriday : AlarmDays::kAllWeek;
        for (int d = 0; d < 7; ++d)
            setToggle(m_dayToggles[d], (days >> d) & 1);
    }
    m_choice = choice;
    for (int i = 0; i < 4; ++i)
        setToggle(m_choiceButtons[i], i == int(choice)); // a click on the chosen one keeps it
    for (isButton *toggle : m_dayToggles)
        toggle->setVisible(choice == DaysChoice::Chosen);
    m_label3->setVisible(choice == DaysChoice::Once);
    m_date->setVisible(choice == DaysChoice::Once);
    followTime();
}

void AlarmEditor::followTime()
{
    if (m_dateChosen || !m_date)
        return;
    const std::optional<QString> time = alarmtime::normalise(m_text1->text());
    if (!time)
        return;
    const std::optional<AlarmDays> next = AlarmDays::forNewAlarm(
        QStringLiteral("once"), QTime::fromString(*time, QStringLiteral("HH:mm")),
        TimeSource::current().now());
    if (next)
        setDate(next->date);
}

void AlarmEditor::setDate(const QDate &date)
{
    QScopedValueRollback fromCode(m_settingDate, true);
    m_date->setDate(date);
}

void AlarmEditor::setTimeText(const QString &text)
{
    QScopedValueRollback fromCode(m_settingFromCode, true);
    m_text1->setText(text);
}

void AlarmEditor::Text1_Change()
{
    if (m_checking)
        return; // the edits of Check itself
    QScopedValueRollback checking(m_checking, true);
    // Check removes every copy of a character, which moves later characters onto positions
    // already looked at: the scan runs again until a pass removes nothing.
    for (qsizetype length = -1; length != m_text1->text().size();) {
        length = m_text1->text().size();
        for (qsizetype i = 0; i < length && i < m_text1->text().size(); ++i)
            Check(m_text1->text().mid(i, 1));
    }
    // Six characters at most, counted after the filter, so pasting "12a:3b0" still gives
    // "12:30"; a longer result is refused as a whole.
    if (!m_settingFromCode && m_text1->text().size() > kTimeBoxLength) {
        m_text1->setText(m_acceptedTime);
        m_text1->setCursorPosition(std::min<int>(LastSelStart, m_text1->text().size()));
    }
    m_acceptedTime = m_text1->text();
    LastSelStart = m_text1->cursorPosition();
    followTime();
}

void AlarmEditor::Check(const QString &c)
{
    if (c.size() != 1 || alarmtime::isTimeCharacter(c.front()))
        return;
    QString text = m_text1->text();
    text.remove(c);
    m_text1->setText(text);
    m_text1->setCursorPosition(std::min<int>(LastSelStart, text.size()));
}

std::optional<AlarmDays> AlarmEditor::chosenDays(const QString &time)
{
    switch (m_choice) {
    case DaysChoice::EveryDay:
        return AlarmDays::everyDay();
    case DaysChoice::Weekdays:
        return AlarmDays::on(AlarmDays::kMondayToFriday);
    case DaysChoice::Chosen: {
        quint8 days = 0;
        for (int d = 0; d < 7; ++d)
            if (m_dayToggles[d]->Value())
                days |= quint8(1u << d);
        if (days == 0) {
            MessageBox::information(this, tr("请至少选择一天!"), tr("提示"));
            return std::nullopt;
        }
        return days == AlarmDays::kAllWeek ? AlarmDays::everyDay() : AlarmDays::on(days);
    }
    case DaysChoice::Once: {
        const AlarmDays once = AlarmDays::once(m_date->date());
        // An alarm kept as it was may keep its day gone by (a one-day alarm that has rung).
        if (m_modify && time == m_opened.time && once == m_opened.days)
            return once;
        const std::optional<AlarmDays> days =
            AlarmDays::forNewAlarm(once.toText(), QTime::fromString(time, QStringLiteral("HH:mm")),
                                   TimeSource::current().now());
        if (!days)
            MessageBox::information(this, tr("所选日期的这个时间已经过去了!"), tr("提示"));
        return days;
    }
    }
    return std::nullopt;
}

void AlarmEditor::confirm()
{
    const std::optional<QString> time = alarmtime::normalise(m_text1->text());
    if (!time) {
        MessageBox::information(this, tr("时间格式错误"), tr("提示"));
        return;
    }
    const std::optional<AlarmDays> days = chosenDays(*time);
    if (!days)
        return;
    Alarm typed;
    typed.time = *time;
    typed.message = m_text2->text();
    typed.days = *days;
    typed.sound = m_text3->text().trimmed();
    const Alarm alarm = editedAlarm(m_opened, typed);
    if (!m_modify)
        for (const Alarm &stored : m_app.alarms.items)
            if (alarmsCollide(alarm, stored)) {
                MessageBox::information(this, tr("这个时间已经设置过闹钟了!"), tr("提示"));
                return;
            }
    emit confirmed(alarm);
    accept();
}

void AlarmEditor::browseSound()
{
    const QString chosen = m_text3->text().trimmed();
    const QString folder = chosen.isEmpty() ? m_app.programFolder + QLatin1String("/sounds")
                                            : QFileInfo(chosen).absolutePath();
    FileChooser::open(this, folder, [this](const QString &file) { m_text3->setText(file); });
}

bool AlarmEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The toggles take Space like check boxes; Enter on them confirms the dialog as it does
    // from the boxes, instead of pressing the toggle.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            qobject_cast<isButton *>(watched)) {
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(this, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
