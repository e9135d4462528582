/*
 * Builds the clock settings window on its frame, fills every control from the application's
 * settings in load(), and writes them back only when OK passes its two range checks. The preview
 * image lives in m_preview. load() takes it from the clock. A background-picture browse replaces
 * it when the chosen file reads as a picture. Only OK hands it back to the clock, so Cancel leaves
 * the clock's picture as it was. The sound browse, the test button and Cancel all work on the
 * application's one sound player.
 */
#include "shell/ConfigDialog.h"

#include "clock/ClockWindow.h"
#include "clock/FacePainter.h"
#include "core/Alarm.h"
#include "core/AppContext.h"
#include "core/Rounding.h"
#include "core/SettingsCodec.h"
#include "core/Twips.h"
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/FileChooser.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QLabel>
#include <QLineEdit>

// Only marked for translation here, so each pointer holds the source text; isButton1_Click passes
// it through tr() in the ConfigDialog context when it shows it.
const char *const ConfigDialog::kRangeMessage =
    QT_TRANSLATE_NOOP("ConfigDialog", "透明度为0-255。");
const char *const ConfigDialog::kSnoozeRangeMessage =
    QT_TRANSLATE_NOOP("ConfigDialog", "稍后提醒为1-120分钟。");

namespace {

// The label is made with a parent, so Qt deletes it with that parent; the caller may ignore the
// returned pointer, as the constructor does.
QLabel *makePicture(QWidget *parent, const QString &name, const QPixmap &pixmap, int left, int top)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(pixmap);
    image->setGeometry(twipsRect(left, top, 240, 240));
    return image;
}

} // namespace

// Widgets are made in the order Tab should visit them, since a Qt focus chain follows creation
// order by default; load() runs last because it writes into every control made here.
ConfigDialog::ConfigDialog(AppContext &app, ClockWindow &clock, QWidget *parent)
    : FramedWindow(QStringLiteral("frmConfig"), tr("时钟设置"), 4485, 4005, parent), m_app(app),
      m_clock(clock)
{
    setAccessibleWindowRole(this, QAccessible::Dialog);
    // Closing deletes the dialog through a deferred delete, so a handler can still use members
    // after its own close() call, as isButton2_Click does.
    setAttribute(Qt::WA_DeleteOnClose);
    XPContainer *face = frame();

    m_ifcanmove = makeCheckBox(face, QStringLiteral("ifcanmove"), theme::backLight,
                               twipsRect(240, 555, 1335, 255));
    m_ifontop = makeCheckBox(face, QStringLiteral("ifontop"), theme::backLight,
                             twipsRect(240, 825, 1335, 375));

    m_picture1 = new QLabel(face);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::Box);
    m_picture1->setLineWidth(1);
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture1->setAutoFillBackground(true);
    // setPreview puts the picture here unscaled at the top left, so a picture larger than the box
    // is cut at its edges.
    m_picture1->setGeometry(twipsRect(2520, 465, 1470, 1470));

    makeLabel(face, QStringLiteral("Label6"), tr("透明度:"), twipsRect(240, 1350, 1095, 255));
    m_text2 = new SelectingLineEdit(face, QStringLiteral("Text2"), twipsRect(990, 1320, 840, 270));
    // Three characters let through any value up to 999; the 0-255 range itself is checked only
    // when OK is pressed.
    m_text2->setMaxLength(3);
    m_text2->setAccessibleName(tr("透明度"));

    makePicture(face, QStringLiteral("Image3"), pictures::landscape(), 240, 1680);
    makeLabel(face, QStringLiteral("Label5"), tr("背景图片:"), twipsRect(540, 1725, 1095, 255));
    m_text1 = new SelectingLineEdit(face, QStringLiteral("Text1"), twipsRect(180, 2040, 3375, 270));
    m_text1->setAccessibleName(tr("背景图片"));
    connect(makeButton(face, QStringLiteral("isButton3"), QStringLiteral("..."),
                       twipsRect(3585, 2025, 375, 315)),
            &isButton::Click, this, &ConfigDialog::isButton3_Click);

    makePicture(face, QStringLiteral("Image4"), pictures::note(), 240, 2400);
    makeLabel(face, QStringLiteral("Label1"), tr("闹钟声音:"), twipsRect(555, 2415, 1095, 255));
    // The snooze's minutes, in the free space right of the sound's caption, ending where the
    // sound's path ends; made before that path so Tab reaches it on its way down.
    // Set against its box, away from the sound's caption where a translation is shorter.
    makeLabel(face, QStringLiteral("Label7"), tr("稍后提醒:"), twipsRect(1710, 2415, 840, 255))
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_text4 = new SelectingLineEdit(face, QStringLiteral("Text4"), twipsRect(2565, 2370, 540, 270));
    // As with the transparency, the length only bounds the text; OK refuses minutes outside
    // kMinSnoozeMinutes to kMaxSnoozeMinutes.
    m_text4->setMaxLength(3);
    m_text4->setAccessibleName(tr("稍后提醒分钟数"));
    makeLabel(face, QStringLiteral("Label8"), tr("分钟"), twipsRect(3150, 2415, 405, 255));
    // The sound path is not selected on focus.
    m_text3 = new QLineEdit(face);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFont(Fonts::songtiFont());
    m_text3->setGeometry(twipsRect(180, 2670, 3375, 270));
    m_text3->setAccessibleName(tr("闹钟声音"));
    connect(makeButton(face, QStringLiteral("isButton4"), QStringLiteral("..."),
                       twipsRect(3585, 2655, 375, 315)),
            &isButton::Click, this, &ConfigDialog::isButton4_Click);
    // The caption is a blank and the icon carries the meaning, so the accessible name is what a
    // screen reader announces.
    isButton *test = makeButton(face, QStringLiteral("isButton5"), QStringLiteral(" "),
                                twipsRect(3975, 2655, 375, 315));
    test->setIcon(pictures::loudspeaker());
    test->setAccessibleName(tr("试听"));
    connect(test, &isButton::Click, this, &ConfigDialog::isButton5_Click);

    m_ifPlay = makeCheckBox(face, QStringLiteral("ifPlay"), theme::backDark,
                            twipsRect(585, 3060, 1335, 255));
    m_ifenhhlp = makeCheckBox(face, QStringLiteral("ifenhhlp"), theme::backDark,
                              twipsRect(2370, 3060, 1335, 255));

    // OK and Cancel sit on the window itself, over the frame; Enter is OK and Escape Cancel.
    isButton *ok =
        makeButton(this, QStringLiteral("isButton1"), tr("确定"), twipsRect(1590, 3435, 1125, 330));
    connect(ok, &isButton::Click, this, &ConfigDialog::isButton1_Click);
    setDefaultButton(ok);
    connect(
        makeButton(this, QStringLiteral("isButton2"), tr("取消"), twipsRect(2850, 3450, 1125, 330)),
        &isButton::Click, this, &ConfigDialog::isButton2_Click);
    // Escape runs the same method as the Cancel button, so it also stops a sound that the test
    // button started.
    setCancelAction([this] { isButton2_Click(); });

    load();
}

// Captions are set here, not when the check boxes are made; each boolean setting is shown as a
// check box value of 1 or 0, and OK reads any nonzero value back as true.
void ConfigDialog::load()
{
    const AppSettings &s = m_app.settings;
    m_ifcanmove->setCaption(tr("可以移动"));
    m_ifontop->setCaption(tr("置顶显示"));
    m_ifPlay->setCaption(tr("开启闹钟声音"));
    m_ifenhhlp->setCaption(tr("开启健康提醒"));
    m_ifcanmove->setValue(s.canmove ? 1 : 0);
    m_ifontop->setValue(s.ontop ? 1 : 0);
    m_ifPlay->setValue(s.PlaySound ? 1 : 0);
    m_ifenhhlp->setValue(s.EnableHealthHelp ? 1 : 0);
    m_text1->setText(s.BkPic);
    m_text2->setText(QString::number(s.HowTM));
    m_text3->setText(s.SoundFile);
    // The snooze minutes are not an AppSettings field; they come from the store, and OK compares
    // against the store again before writing them.
    m_text4->setText(QString::number(storedSnoozeMinutes(m_app.store)));
    // The preview starts as the clock's current picture, so OK without browsing hands the same
    // picture back to the clock.
    setPreview(m_clock.picture());
}

void ConfigDialog::setPreview(const QImage &picture)
{
    m_preview = picture;
    m_picture1->setPixmap(QPixmap::fromImage(picture));
}

void ConfigDialog::isButton1_Click()
{
    // The transparency is read as far as it makes a number, as typed ("12a" is 12). A text with
    // no number at all would read as 0 and make the clock vanish, so it is refused like a value
    // out of range.
    const std::optional<double> alpha = SettingsCodec::leadingNumber(m_text2->text());
    // Examples: "300" and "-1" are refused, and "abc" gives no number. "2.5" passes and is stored
    // as 2 at the rounding below.
    if (!alpha || *alpha > 255 || *alpha < 0) {
        MessageBox::information(this, tr(kRangeMessage), tr("提示"));
        return;
    }
    // The snooze's minutes are read and refused the same way.
    const std::optional<double> snooze = SettingsCodec::leadingNumber(m_text4->text());
    if (!snooze || *snooze > kMaxSnoozeMinutes || *snooze < kMinSnoozeMinutes) {
        MessageBox::information(this, tr(kSnoozeRangeMessage), tr("提示"));
        return;
    }
    // Nothing is written until both checks have passed, so a refused value leaves every setting as
    // it was.
    AppSettings &s = m_app.settings;
    s.canmove = m_ifcanmove->Value() != 0;
    s.ontop = m_ifontop->Value() != 0;
    s.PlaySound = m_ifPlay->Value() != 0;
    s.EnableHealthHelp = m_ifenhhlp->Value() != 0;
    m_clock.setPicture(m_preview);
    s.BkPic = m_text1->text();
    // The check is on the unrounded number, so rounding half to even keeps the result within
    // 0-255: "0.5" becomes 0 and "1.5" becomes 2.
    s.HowTM = qint16(roundHalfEven(*alpha));
    s.SoundFile = m_text3->text();
    // Written only when it changes, so a store in which nobody set it stays without it.
    QList<QPair<QString, QString>> more;
    const int minutes = int(roundHalfEven(*snooze));
    if (minutes != storedSnoozeMinutes(m_app.store))
        more.append({QLatin1String(kSnoozeMinutesKey), QString::number(minutes)});
    // The extra key goes to SaveSettings along with the settings. The clock is refreshed from them
    // only after saving, and the dialog closes last.
    SaveSettings(m_app, more);
    m_clock.RefreshA();
    close();
}

void ConfigDialog::isButton2_Click()
{
    // Closing first is allowed because deletion is deferred; the player is stopped either way,
    // even if no test was started.
    close();
    m_app.sound.stop();
}

void ConfigDialog::isButton3_Click()
{
    browse(m_app.programFolder + QLatin1String("/graph/"), m_text1, true);
}

void ConfigDialog::isButton4_Click()
{
    browse(m_app.programFolder + QLatin1String("/sounds"), m_text3, false);
}

// Whatever the player had open is closed before the typed path is opened, so each press starts the
// sound again from the text as it stands, whether it was browsed or typed.
void ConfigDialog::isButton5_Click()
{
    m_app.sound.close();
    m_app.sound.open(m_text3->text());
    m_app.sound.play();
}

// Delegates to FileChooser, which looks up the dialog it has open for this window.
QFileDialog *ConfigDialog::fileDialog() const
{
    return FileChooser::openDialog(this);
}

// The chosen path always goes into the box. For a picture, the preview changes only if the file
// reads as an image; an unreadable one keeps the earlier preview.
void ConfigDialog::browse(const QString &folder, QLineEdit *target, bool isPicture)
{
    FileChooser::open(this, folder, [this, target, isPicture](const QString &file) {
        target->setText(file);
        if (!isPicture)
            return;
        const QImage picture = facepaint::readPicture(file);
        if (!picture.isNull())
            setPreview(picture);
    });
}
