#include "alarms/AlarmEditor.h"

#include "alarms/AlarmLines.h"
#include "alarms/AlarmTimeText.h"
#include "core/AppContext.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/FramedWindow.h"
#include "widgets/MessageBox.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <limits>
#include <utility>

namespace {

constexpr int kTimeBoxLength = 6;

} // namespace

AlarmEditor::AlarmEditor(const AlarmState &alarms, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_alarms(alarms),
      m_face(new WindowFrame(this, 4245, 2625)), m_frame(m_face->container())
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
    // Enter confirms unless the focus is on Cancel; Escape cancels.
    m_face->setDefaultButton(m_isButton1);
    m_face->setCancelAction([this] { reject(); });

    // Load: the time box proposes the next minute.
    setTimeText(alarmtime::proposal(TimeSource::current().now().time()));
    m_text1->setFocus();
}

void AlarmEditor::openForAdd()
{
    setWindowModality(Qt::WindowModal);
    show();
}

void AlarmEditor::openForModify(const QString &time, const QString &message)
{
    m_modify = true;
    show();
    m_frame->setCaption(tr("修改闹钟"));
    m_isButton1->setCaption(tr("确定"));
    setTimeText(time);
    m_text2->setText(message);
    // The filled-in text replaces the proposal in the focused box; it is selected as on focus.
    if (auto *focused = qobject_cast<QLineEdit *>(focusWidget()))
        focused->selectAll();
    raise();
    activateWindow();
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

void AlarmEditor::confirm()
{
    const std::optional<QString> time = alarmtime::normalise(m_text1->text());
    if (!time) {
        MessageBox::information(this, tr("时间格式错误"), tr("提示"));
        return;
    }
    if (!m_modify && alarmlines::findMessage(m_alarms.AlarmTable, *time)) {
        MessageBox::information(this, tr("这个时间已经设置过闹钟了!"), tr("提示"));
        return;
    }
    emit confirmed(*time, m_text2->text());
    accept();
}
