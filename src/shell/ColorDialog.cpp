/*
 * Shows one colour picker per clock part, laid out from the kRows table, and writes the pickers
 * back through the same table on OK. Each row ties a caption, its positions and a pointer to the
 * AppSettings field it edits, so a picker's index is also its field's index.
 */
#include "shell/ColorDialog.h"

#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/Twips.h"
#include "widgets/Accessibility.h"
#include "widgets/ColorPicker.h"
#include "widgets/Controls.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QLabel>

namespace {

struct Row
{
    // Marked for translation in the ColorDialog context, and translated with tr() when the dialog
    // is built.
    const char *label;
    int labelLeft, labelTop, pickerTop;
    // The setting this row edits, reached as m_app.settings.*field.
    qint32 AppSettings::*field;
};

// In the order OK reads them back.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("ColorDialog", "时针:"), 495, 555, 510, &AppSettings::Hline},
    {QT_TRANSLATE_NOOP("ColorDialog", "分针:"), 480, 915, 870, &AppSettings::Mline},
    {QT_TRANSLATE_NOOP("ColorDialog", "秒针:"), 480, 1290, 1245, &AppSettings::Sline},
    {QT_TRANSLATE_NOOP("ColorDialog", "刻度:"), 480, 1665, 1635, &AppSettings::Ks},
};

} // namespace

ColorDialog::ColorDialog(AppContext &app, ClockWindow &clock, QWidget *parent)
    : FramedWindow(QStringLiteral("frmCClr"), tr("颜色选择"), 4365, 2640, parent), m_app(app),
      m_clock(clock)
{
    setAccessibleWindowRole(this, QAccessible::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < 4; ++i) {
        const Row &row = kRows[i];
        const QString label = tr(row.label);
        QLabel *caption = makeLabel(frame(), QStringLiteral("Label%1").arg(i + 1), label,
                                    twipsRect(row.labelLeft, row.labelTop, 495, 375));
        auto *picker = new ColorPicker(frame());
        picker->setObjectName(QStringLiteral("ColorPicker%1").arg(i + 1));
        picker->setGeometry(twipsRect(1215, row.pickerTop, 2175, 285));
        // The caption without its last character, the colon.
        picker->setAccessibleName(label.chopped(1));
        // The stored value goes through OleColor and translateColor against this window's palette
        // before the picker shows it.
        picker->setColor(ColorOps::translateColor(OleColor(m_app.settings.*row.field), palette()));
        caption->setBuddy(picker);
        m_pickers[std::size_t(i)] = picker;
    }
    isButton *ok =
        makeButton(this, QStringLiteral("isButton1"), tr("确定"), twipsRect(570, 2115, 1125, 330));
    connect(ok, &isButton::Click, this, &ColorDialog::isButton1_Click);
    setDefaultButton(ok);
    connect(
        makeButton(this, QStringLiteral("isButton2"), tr("取消"), twipsRect(2085, 2115, 1125, 330)),
        &isButton::Click, this, &ColorDialog::isButton2_Click);
    setCancelAction([this] { isButton2_Click(); });
}

void ColorDialog::isButton1_Click()
{
    for (int i = 0; i < 4; ++i)
        m_app.settings.*kRows[i].field = qint32(m_pickers[std::size_t(i)]->Color());
    // The settings are saved and the clock refreshed before the window closes and deletes itself.
    SaveSettings(m_app);
    m_clock.RefreshA();
    close();
}

void ColorDialog::isButton2_Click()
{
    close();
}
