// The drawing half of isButton: the face of its style (one painter per style, in
// buttonfaces/), the icon and the caption. Every look is drawn in full into an image of the
// control's size, in pixels.
#include "widgets/isButton.h"

#include "widgets/buttonfaces/Primitives.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

using namespace ColorOps;
using buttonfaces::fillBox;

isButton::Colors isButton::colors() const
{
    const QPalette &pal = palette();
    Colors c;
    c.face = systemColor(BtnFace, pal);
    c.highlight = systemColor(Highlight, pal);
    c.shadow = systemColor(BtnShadow, pal);
    c.window = systemColor(Window, pal);
    c.text = systemColor(BtnText, pal);
    c.grayText = systemColor(GrayText, pal);
    c.hilight = systemColor(BtnHighlight, pal);
    c.light3d = systemColor(Light3D, pal);
    c.dkShadow = systemColor(DarkShadow3D, pal);
    return c;
}

QImage isButton::renderImage() const
{
    return renderLook(m_drawState, m_hasFocus);
}

QImage isButton::renderLook(int s, bool focus) const
{
    const Colors c = colors();
    QImage surface = renderFaceAndIcon(s, focus, c);
    QPainter p(&surface);
    paintCaption(p, s, c);
    return surface;
}

QImage isButton::renderFaceAndIcon(int s, bool focus, const Colors &c) const
{
    QImage surface(size(), QImage::Format_RGB32);
    {
        QPainter p(&surface);
        // The surface's own background; a disabled control always shows button face.
        fillBox(p, 0, 0, width(), height(), c.face);
        paintFace(p, s, focus, c);
    }
    paintIcon(surface, s, c);
    return surface;
}

void isButton::paintEvent(QPaintEvent *)
{
    settleDrawState();
    QPainter p(this);
    if (!m_isShown) {
        p.fillRect(rect(), toQColor(colors().face));
        return;
    }
    if (m_style == 6 && !style()) {
        // No themed drawing: this repaint shows a plain face, the next the replacement style.
        const Colors c = colors();
        QImage plain(size(), QImage::Format_RGB32);
        plain.fill(toQColor(c.face));
        paintIcon(plain, m_drawState, c);
        QPainter pp(&plain);
        paintCaption(pp, m_drawState, c);
        pp.end();
        p.drawImage(0, 0, plain);
        const_cast<isButton *>(this)->m_style = m_nonThemeStyle;
        return;
    }
    // The face and icon are drawn pixel for pixel and enlarged as blocks on a high-density
    // screen; the caption goes straight to the screen, so its text is as sharp as the screen.
    const Colors c = colors();
    p.drawImage(rect(), renderFaceAndIcon(m_drawState, m_hasFocus, c));
    paintCaption(p, m_drawState, c);
}

void isButton::paintFace(QPainter &p, int s, bool focus, const Colors &c) const
{
    const buttonfaces::Painter paint = buttonfaces::painterFor(m_style);
    if (!paint)
        return; // no face; icon and caption are still drawn
    buttonfaces::Face face;
    face.style = m_style;
    face.width = width();
    face.height = height();
    face.look = s;
    face.focus = focus;
    face.useCustomColors = m_useCustomColors;
    face.backColor = m_backColor;
    face.highlightColor = m_highlightColor;
    face.showFocus = m_showFocus;
    face.displayAsDefault = m_displayAsDefault;
    face.colors = c;
    face.widget = this;
    paint(p, face);
}

// --- icon ---------------------------------------------------------------------------------

int isButton::iconMargin() const
{
    switch (m_style) {
    case 5:
    case 7:
        return 5;
    case 9:
    case 10:
        return 7;
    default:
        return 4;
    }
}

QPoint isButton::iconPosition() const
{
    const int w = width(), h = height(), sz = m_iconSize, m = iconMargin();
    auto half = [](int v) { return int(roundHalfEven(v / 2.0)); };
    switch (m_iconAlign) {
    case 0:
        return {half(w - sz), half(h - sz)};
    case 1:
        return {m, half(h - sz)};
    case 2:
        return {w - sz - m, half(h - sz)};
    case 3:
        return {half(w - sz), m};
    case 4:
        return {half(w - sz), h - sz - m};
    default:
        return {0, 0};
    }
}

void isButton::paintIcon(QImage &surface, int s, const Colors &) const
{
    if (m_icon.isNull())
        return;
    QPoint pos = iconPosition();
    const int sz = m_iconSize;
    const QImage icon = m_icon.toImage()
                            .scaled(sz, sz, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    const QColor grey = toQColor(0x808080);
    const QColor mask = toQColor(m_maskColor);

    // The icon as it comes out of the scratch surface: every pixel not in the mask colour.
    QImage scratch(sz, sz, QImage::Format_RGB32);
    if (m_useMaskColor) {
        scratch.fill(mask);
        QPainter sp(&scratch);
        sp.drawImage(0, 0, icon);
    }

    if (s == Pressed) {
        pos += QPoint(1, 1);
    } else if (s == Hot && m_style == 4) {
        // The hot icon floats over its own grey shadow.
        if (m_useMaskColor) {
            for (int x = 0; x < sz; ++x)
                for (int y = 0; y < sz; ++y)
                    if (scratch.pixelColor(x, y) != mask)
                        if (surface.rect().contains(pos.x() + x, pos.y() + y))
                            surface.setPixelColor(pos.x() + x, pos.y() + y, grey);
        } else {
            {
                QPainter p(&surface);
                p.drawImage(pos, icon);
            }
            const QColor background = surface.pixelColor(1, 1);
            for (int x = pos.x(); x <= pos.x() + sz; ++x)
                for (int y = pos.y(); y <= pos.y() + sz; ++y)
                    if (surface.rect().contains(x, y) && surface.pixelColor(x, y) != background)
                        surface.setPixelColor(x, y, grey);
        }
        pos -= QPoint(2, 2);
    }

    if (m_useMaskColor) {
        for (int x = 0; x < sz; ++x) {
            for (int y = 0; y < sz; ++y) {
                const QColor col = scratch.pixelColor(x, y);
                if (col == mask || !surface.rect().contains(pos.x() + x, pos.y() + y))
                    continue;
                surface.setPixelColor(
                    pos.x() + x, pos.y() + y,
                    (isEnabled() && s != Disabled) ? col : toQColor(greyOf(fromQColor(col))));
            }
        }
        return;
    }
    QPainter p(&surface);
    if (isEnabled() && s != Disabled)
        p.drawImage(QRect(pos, QSize(sz, sz)), icon);
    else
        PaintIconGrayscale(&p, m_icon, pos.x(), pos.y(), sz, sz);
}

bool isButton::PaintIconGrayscale(QPainter *dest, const QPixmap &icon, int x, int y, int height,
                                  int width)
{
    if (!dest || !dest->isActive() || icon.isNull())
        return false;
    dest->drawImage(QRect(x, y, width, height), GreyBitmap(icon.toImage()));
    return true;
}

QImage isButton::GreyBitmap(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < out.width(); ++x) {
        for (int y = 0; y < out.height(); ++y) {
            const QRgb v = out.pixel(x, y);
            const OleColor g = greyIconPixel(rgb(qRed(v), qGreen(v), qBlue(v)));
            out.setPixel(x, y, qRgba(redOf(g), greenOf(g), blueOf(g), qAlpha(v)));
        }
    }
    return out;
}

// --- caption ------------------------------------------------------------------------------

void isButton::paintCaption(QPainter &p, int s, const Colors &c) const
{
    OleColor col;
    if (m_useCustomColors)
        col = s == Normal ? m_fontColor : (s == Disabled ? c.grayText : m_fontHighlightColor);
    else
        col = s == Disabled ? c.grayText : c.text;
    p.setPen(toQColor(col));
    p.setFont(font());
    // "&x" underlines x; "&&" is one ampersand.
    p.drawText(TextRect(), m_textFormat | Qt::TextSingleLine | Qt::TextShowMnemonic, m_caption);
}
