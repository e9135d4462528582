/*
 * Paints the frame in one pass: a flat fill in the palette's button colour, then in Style 0 the
 * header gradient and caption, then the body gradient, then the one-pixel border. Every OleColor
 * is translated through the widget's palette each time it is painted. Setters store a value and
 * schedule a repaint, and setTheme runs the six colour setters from the theme table. The property
 * bag methods store only values that differ from theme 0 and the default caption. A drag on the
 * header hands the host's top-level window to the window manager.
 */
#include "widgets/XPContainer.h"

#include "widgets/Accessibility.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"
#include "widgets/PropertyBag.h"
#include "widgets/Theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <array>

using namespace ColorOps;

namespace {

// One row per theme, in the field order of ThemeColors: header light, header dark, body light,
// body dark, border, text. Theme 0 takes its body and border from the shared theme namespace, so
// pictures drawn on the frame match it. Theme 0 also supplies every default the constructor and
// the property bag use.
constexpr std::array<XPContainer::ThemeColors, XPContainer::ThemeCount> kThemes{{
    {0xF7E0D3, 0xEDC5A7, theme::backLight, theme::backDark, theme::border, 0x7B2D02},
    {0xECDCD3, 0xDABAA8, 0xF8F2EF, 0xF1E5DD, 0xD6B4A0, 0x4B2A17},
    {0xD8E5C8, 0xB1CB92, 0xF1F5EB, 0xE1EBD5, 0xAAC688, 0x213B00},
    {0xE0EAE8, 0xC2D6D1, 0xF4F8F7, 0xE7EFED, 0xBCD3CD, 0x324741},
    {0xF1E3C8, 0xE4C992, 0xFAF5EB, 0xF5EAD5, 0xE2C488, 0x553900},
    {0xDAF2E3, 0xB5E5C8, 0xF1FAF5, 0xE3F5EA, 0xAEE3C3, 0x245738},
    {0xD2E2FD, 0xA7C6FA, 0xEFF5FE, 0xDDE9FD, 0x9FC0FA, 0x16366D},
    {0xE3E3D6, 0xC9C9AE, 0xF5F5F0, 0xEAEAE0, 0xC4C4A6, 0x39391D},
    {0xEAD7DF, 0xD5B0BF, 0xF7F1F3, 0xEFE1E6, 0xD1A9B9, 0x46202F},
    {0xD6D2FB, 0xAEA6F8, 0xF0EFFE, 0xE0DDFC, 0xA79EF7, 0x1D156A},
    {0xECEAE9, 0xD9D6D3, 0xF8F7F7, 0xF1EFEE, 0xD6D2CF, 0x4A4744},
    // Theme 11's text is light, unlike the others.
    {0xE4FAFC, 0xB9EEF4, 0xEEFCFD, 0xDCF7FA, 0x95E1EA, 0x66D5E1},
}};

// Caption of a new frame, and the default for both writing and reading it, so a frame still titled
// this stores no caption.
const QString kDefaultCaption = QStringLiteral("XPContainer");

// Draws `rows` rows from `light` to `dark` through `line(row, colour)`. The running channel
// values drop by a real-valued step after each row, and each row is drawn in the running values
// rounded halves-to-even, so row 0 is `light` and row n - 1 is `dark`. Fails (draws nothing)
// for an untranslatable colour or fewer than two rows, where the step is undefined.
template <typename LineFn>
bool drawGradient(OleColor light, OleColor dark, int n, int rows, LineFn line)
{
    // Example: light channel 10, dark 7, n = 3 gives a step of 1.5; the rows get 10, then 8.5
    // rounded to 8, then 7.
    if (light == InvalidColor || dark == InvalidColor || n < 2)
        return false;
    double r = redOf(light), g = greenOf(light), b = blueOf(light);
    // The step divides by n - 1 while the loop runs `rows` times, so any rows beyond n carry on
    // past `dark` by whole steps.
    const double dr = (redOf(light) - redOf(dark)) / double(n - 1);
    const double dg = (greenOf(light) - greenOf(dark)) / double(n - 1);
    const double db = (blueOf(light) - blueOf(dark)) / double(n - 1);
    for (int i = 0; i < rows; ++i) {
        const int cr = roundHalfEven(r), cg = roundHalfEven(g), cb = roundHalfEven(b);
        // A row whose rounded channel falls outside 0...255 ends the gradient there; rows already
        // drawn stay, and below them the earlier fill shows.
        if (cr < 0 || cr > 255 || cg < 0 || cg > 255 || cb < 0 || cb > 255)
            return false;
        line(i, QColor(cr, cg, cb));
        r -= dr;
        g -= dg;
        b -= db;
    }
    return true;
}

} // namespace

XPContainer::ThemeColors XPContainer::themeColors(int theme)
{
    // Out-of-range numbers are clamped, not rejected: -3 gives theme 0 and 20 gives theme 11.
    return kThemes.at(std::size_t(std::clamp(theme, 0, ThemeCount - 1)));
}

XPContainer::XPContainer(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory();
    // Takes theme 0's colours directly rather than through the setters, so construction schedules
    // no repaint; style and theme keep their in-class 0.
    const ThemeColors t = kThemes[0];
    m_headerLight = t.headerLight;
    m_headerDark = t.headerDark;
    m_backLight = t.backLight;
    m_backDark = t.backDark;
    m_border = t.border;
    m_text = t.text;
    m_caption = kDefaultCaption;
    // paintFace fills the whole rectangle first, so Qt does not need to clear the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XPContainer::setHeaderLightColor(OleColor c)
{
    // The colour setters store the value as given and schedule a repaint even when nothing
    // changed. A colour is translated only when painting, and one that fails to translate leaves
    // its part unpainted.
    m_headerLight = c;
    redraw();
}

void XPContainer::setHeaderDarkColor(OleColor c)
{
    m_headerDark = c;
    redraw();
}

void XPContainer::setBackLightColor(OleColor c)
{
    m_backLight = c;
    redraw();
}

void XPContainer::setBackDarkColor(OleColor c)
{
    m_backDark = c;
    redraw();
}

void XPContainer::setBorderColor(OleColor c)
{
    m_border = c;
    redraw();
}

void XPContainer::setTextColor(OleColor c)
{
    m_text = c;
    redraw();
}

void XPContainer::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    redraw();
    notifyAccessibleNameChanged(this);
    // A shown window that wears this frame is named by its caption too (a window still being
    // made is not asked for its accessible object before it is whole).
    if (QWidget *window = parentWidget(); window && window->isWindow() && window->isVisible())
        notifyAccessibleNameChanged(window);
}

void XPContainer::setStyle(int style)
{
    m_style = style;
    redraw();
}

void XPContainer::setTheme(int theme)
{
    // The number is stored even when it is out of range, so Theme() reads it back, but no colour
    // changes.
    m_theme = theme;
    if (theme < 0 || theme >= ThemeCount)
        return;
    const ThemeColors t = kThemes[std::size_t(theme)];
    setHeaderLightColor(t.headerLight);
    setHeaderDarkColor(t.headerDark);
    setBackLightColor(t.backLight);
    setBackDarkColor(t.backDark);
    setBorderColor(t.border);
    setTextColor(t.text);
}

void XPContainer::setHhhw(QWidget *window)
{
    m_hostWindow = window;
}

void XPContainer::ShowAbout()
{
    MessageBox::information(this, tr("XPContainer 渐变框架，由 Tolvane 开发组绘制。"), tr("嘿~"));
}

void XPContainer::writeProperties(PropertyBag &bag) const
{
    // Every default comes from theme 0, so for another theme each colour that differs from theme
    // 0's is stored beside the theme number.
    const ThemeColors d = kThemes[0];
    bag.write(QStringLiteral("HeaderLightColor"), m_headerLight, d.headerLight);
    bag.write(QStringLiteral("HeaderDarkColor"), m_headerDark, d.headerDark);
    bag.write(QStringLiteral("BackLightColor"), m_backLight, d.backLight);
    bag.write(QStringLiteral("BackDarkColor"), m_backDark, d.backDark);
    bag.write(QStringLiteral("BorderColor"), m_border, d.border);
    bag.write(QStringLiteral("TextColor"), m_text, d.text);
    bag.write(QStringLiteral("Caption"), m_caption, kDefaultCaption);
    bag.write(QStringLiteral("Style"), m_style, 0);
    bag.write(QStringLiteral("Theme"), m_theme, 0);
}

void XPContainer::readProperties(const PropertyBag &bag)
{
    const ThemeColors d = kThemes[0];
    // Colours go straight into the members rather than through the setters, and a missing key
    // gives theme 0's value; the single update() at the end repaints.
    m_headerLight = bag.read(QStringLiteral("HeaderLightColor"), d.headerLight).toUInt();
    m_headerDark = bag.read(QStringLiteral("HeaderDarkColor"), d.headerDark).toUInt();
    m_backLight = bag.read(QStringLiteral("BackLightColor"), d.backLight).toUInt();
    m_backDark = bag.read(QStringLiteral("BackDarkColor"), d.backDark).toUInt();
    m_border = bag.read(QStringLiteral("BorderColor"), d.border).toUInt();
    m_text = bag.read(QStringLiteral("TextColor"), d.text).toUInt();
    m_caption = bag.read(QStringLiteral("Caption"), kDefaultCaption).toString();
    m_style = bag.read(QStringLiteral("Style"), 0).toInt();
    // The stored colours already carry the theme's effect; the theme is only remembered.
    m_theme = bag.read(QStringLiteral("Theme"), 0).toInt();
    update();
}

QImage XPContainer::renderFace() const
{
    QImage img(size(), QImage::Format_RGB32);
    QPainter p(&img);
    paintFace(p);
    return img;
}

QRect XPContainer::headerRect() const
{
    return QRect(1, 1, width() - 2, HeaderHeight);
}

QFont XPContainer::captionFont() const
{
    return Fonts::songtiFont(true);
}

QRect XPContainer::captionRect() const
{
    const QFontMetrics fm(captionFont());
    const int h = fm.height();
    // Centres the font height in the 23-pixel strip, rounding halves to even: a height of 16 gives
    // 3.5, rounded to 4, so the top is 5; a height of 17 gives 3, so the top is 4.
    const int top = roundHalfEven((HeaderHeight - h) / 2.0);
    // The width is the caption's advance, so the rectangle fits the text exactly, and the header
    // clip trims a caption longer than the strip.
    return QRect(1 + CaptionLeft, 1 + top, fm.horizontalAdvance(m_caption), h);
}

void XPContainer::redraw()
{
    update();
}

void XPContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFace(p);
}

void XPContainer::paintFace(QPainter &p) const
{
    // The button colour lies under everything: it shows wherever a gradient fails or leaves a gap,
    // such as the column just inside the right border in Style 0.
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (m_style == 0)
        drawHeaderGradient(p);
    drawBodyGradient(p);
    drawBorder(p);
}

void XPContainer::drawHeaderGradient(QPainter &p) const
{
    const QPalette &pal = palette();
    const QRect header = headerRect();
    drawGradient(translateColor(m_headerLight, pal), translateColor(m_headerDark, pal),
                 HeaderHeight, HeaderHeight, [&](int i, const QColor &c) {
                     p.fillRect(header.left(), header.top() + i, header.width(), 1, c);
                 });

    // The caption is a label that sizes itself to its text, clipped by the strip.
    p.save();
    p.setClipRect(header);
    p.setFont(captionFont());
    const OleColor text = translateColor(m_text, pal);
    p.setPen(text == InvalidColor ? QColor(Qt::black) : toQColor(text));
    p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
    p.restore();
}

void XPContainer::drawBodyGradient(QPainter &p) const
{
    const QPalette &pal = palette();
    const OleColor light = translateColor(m_backLight, pal);
    const OleColor dark = translateColor(m_backDark, pal);
    const int w = width(), h = height();
    if (m_style == 0) {
        // The body area below the strip is h - 25 rows high; its lines stop one pixel short of
        // the right border, and the bottom row gets one step more, which the border covers.
        const int n = h - (HeaderHeight + 2);
        const int bodyTop = HeaderHeight + 1;
        drawGradient(light, dark, n, h - bodyTop,
                     [&](int i, const QColor &c) { p.fillRect(0, bodyTop + i, w - 2, 1, c); });
    } else {
        drawGradient(light, dark, h, h, [&](int i, const QColor &c) { p.fillRect(0, i, w, 1, c); });
    }
}

void XPContainer::drawBorder(QPainter &p) const
{
    const OleColor c = translateColor(m_border, palette());
    if (c == InvalidColor)
        return;
    const QColor q = toQColor(c);
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, q);
    p.fillRect(0, 0, 1, h, q);
    p.fillRect(0, h - 1, w, 1, q);
    p.fillRect(w - 1, 0, 1, h, q);
}

// Dragging needs no press handler: the first move with a button held over the strip starts the
// system move, and from then on the window manager runs the drag.
void XPContainer::mouseMoveEvent(QMouseEvent *event)
{
    // Any button held over the strip or its caption hands the host window to the window
    // manager's move loop.
    if (m_style == 0 && event->buttons() != Qt::NoButton &&
        headerRect().contains(event->position().toPoint()))
        startDrag();
    else
        QWidget::mouseMoveEvent(event);
}

QWidget *XPContainer::dragWindow() const
{
    return m_hostWindow ? m_hostWindow->window() : nullptr;
}

void XPContainer::startDrag()
{
    if (QWidget *top = dragWindow(); top && top->windowHandle())
        top->windowHandle()->startSystemMove();
}

void XPContainer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
    QWidget::changeEvent(event);
}
