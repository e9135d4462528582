// widget-gallery: every look of the themed controls on one page, for a person to look at.
// Run with "--grab <file.png>" to save the page as a picture and quit.
#include "widgets/CheckBoxCells.h"
#include "widgets/Fonts.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// Places a label in the Songti font at (x, y), w wide and 18 high. The parent owns and deletes it.
QLabel *text(QWidget *parent, const QString &s, int x, int y, int w = 80)
{
    auto *l = new QLabel(s, parent);
    l->setFont(Fonts::songtiFont());
    l->setGeometry(x, y, w, 18);
    return l;
}

// Shows an image at (x, y) at its own pixel size.
QLabel *picture(QWidget *parent, const QImage &img, int x, int y)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QPixmap::fromImage(img));
    l->setGeometry(x, y, img.width(), img.height());
    return l;
}

// A 16 x 16 test icon: a disc around (8, 8), blue with yellow pixels where x + y is a multiple of
// 5, transparent outside.
QPixmap sampleIcon()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8;
            // Keeps pixels within 7 of the centre. For example, (1, 8) has dx = −7 and is drawn,
            // while (0, 8) has dx = −8 and stays transparent.
            if (dx * dx + dy * dy <= 49)
                img.setPixelColor(
                    x, y, (x + y) % 5 == 0 ? QColor(0xF0, 0xC0, 0x20) : QColor(0x30, 0x80, 0xD0));
        }
    return QPixmap::fromImage(img);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QString grabFile;
    const QStringList args = app.arguments();
    const qsizetype gi = args.indexOf(QStringLiteral("--grab"));
    // Only a value that follows --grab counts. A --grab given as the last argument is ignored, and
    // the window then stays open.
    if (gi >= 0 && gi + 1 < args.size())
        grabFile = args.at(gi + 1);

    QWidget window;
    window.setWindowTitle(QStringLiteral("控件一览"));
    window.resize(1000, 760);
    auto *face = new XPContainer(&window);
    face->setGeometry(0, 0, 1000, 760);
    face->setCaption(QStringLiteral("控件一览 — isButton、XPContainer、XpCheckBox"));
    face->setHhhw(&window);

    // Buttons: each style in each look, then one live button.
    const QStringList looks{QStringLiteral("普通"), QStringLiteral("热点"),
                            QStringLiteral("按下"), QStringLiteral("禁用"),
                            QStringLiteral("焦点"), QStringLiteral("可操作")};
    // The headings are 84 pixels apart, the same step as the picture columns below.
    for (int i = 0; i < looks.size(); ++i)
        text(face, looks[i], 70 + i * 84, 30);
    const QPixmap icon = sampleIcon();
    // Eleven rows for styles 0 to 10, 30 pixels apart.
    for (int style = 0; style <= 10; ++style) {
        const int y = 50 + style * 30;
        text(face, QStringLiteral("样式 %1").arg(style), 10, y + 3, 60);
        // A hidden stack button used only to render looks. It is destroyed at the end of each loop
        // pass, after its images were copied into labels.
        isButton sample(face);
        sample.hide();
        sample.setStyle(style);
        sample.setCaption(QStringLiteral("确定"));
        sample.setIcon(icon);
        sample.setIconAlign(1);
        sample.resize(75, 24);
        // The fifth entry repeats Normal and is rendered with focus on.
        const int states[] = {isButton::Normal, isButton::Hot, isButton::Pressed,
                              isButton::Disabled, isButton::Normal};
        const QRegion region = sample.windowRegion();
        for (int k = 0; k < 5; ++k) {
            // Pixels outside the window region are never seen on screen; show the frame there.
            QImage look =
                sample.renderLook(states[k], k == 4).convertToFormat(QImage::Format_ARGB32);
            for (int py = 0; py < look.height(); ++py)
                for (int px = 0; px < look.width(); ++px)
                    if (!region.contains(QPoint(px, py)))
                        look.setPixel(px, py, qRgba(0, 0, 0, 0));
            picture(face, look, 70 + k * 84, y);
        }
        // The sixth column is a real button to hover and press. Style 8 gets a caption with an
        // access key, so Alt+A clicks it.
        auto *live = new isButton(face);
        live->setStyle(style);
        live->setCaption(style == 8 ? QStringLiteral("&Apply") : QStringLiteral("按钮"));
        live->setGeometry(70 + 5 * 84, y, 75, 24);
        live->setToolTip(QStringLiteral("样式 %1 的按钮").arg(style));
        live->setToolTipTitle(QStringLiteral("提示"));
        live->setToolTipIcon(1);
    }

    // Frames: themes 0 ... 11, then a frame without header.
    for (int theme = 0; theme < XPContainer::ThemeCount; ++theme) {
        auto *frame = new XPContainer(face);
        frame->setTheme(theme);
        frame->setCaption(QStringLiteral("主题 %1").arg(theme));
        // Three frames per row, 135 pixels apart across and 82 down. For example, theme 4 lands at
        // (715, 112).
        frame->setGeometry(580 + (theme % 3) * 135, 30 + (theme / 3) * 82, 128, 76);
    }
    auto *plain = new XPContainer(face);
    plain->setStyle(1);
    plain->setGeometry(580, 360, 128, 60);
    text(plain, QStringLiteral("Style 1"), 8, 20, 100);

    // Check boxes: the twelve cells of every look (twice their size), then live boxes.
    text(face, QStringLiteral("复选框外观 0–13：未选 / 已选 / 灰色 × 普通 悬停 按下 禁用"), 10, 395,
         560);
    for (int look = 0; look < CheckBoxCells::LookCount; ++look) {
        const QImage strip = CheckBoxCells::strip(look).toImage();
        // Two strips per row: even looks at x 10 and odd looks at x 340, with rows 30 apart.
        const int x = 10 + (look % 2) * 330, y = 420 + (look / 2) * 30;
        text(face, QString::number(look), x, y + 5, 20);
        picture(face, strip.scaled(strip.size() * 2), x + 20, y);
    }
    const QStringList captions{QStringLiteral("未选中"), QStringLiteral("已选中"),
                               QStringLiteral("灰色"), QStringLiteral("禁用且选中")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *box = new XpCheckBox(face);
        box->setFont(Fonts::songtiFont());
        box->setBackColor(theme::backDark);
        box->setCaption(captions[i]);
        // The first three boxes get values 0, 1 and 2. The fourth is set to 1 and disabled.
        box->setValue(i == 3 ? 1 : i);
        box->setEnabled(i != 3);
        box->setGeometry(720, 440 + i * 24, 140, 18);
    }

    window.show();
    if (!grabFile.isEmpty()) {
        // The zero-delay timer runs once app.exec has started the event loop, after the window was
        // shown. The page is then saved and the application quits.
        QTimer::singleShot(0, &window, [&] {
            window.grab().save(grabFile);
            app.quit();
        });
    }
    return app.exec();
}
