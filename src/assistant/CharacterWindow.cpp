/*
 * Shows one of the character's pictures at a time in a window clipped to that picture's visible
 * pixels. setPicture() records the picture and its mirroring and drops the current shape; the
 * shape is set at once while the window shows, and otherwise waits for showEvent(). Shapes are
 * computed at pixel ratio 1 and cached per picture and mirroring for the window's lifetime, while
 * painting uses the picture at the window's present device pixel ratio.
 */
#include "assistant/CharacterWindow.h"

#include "assistant/Character.h"
#include "platform/DesktopLayer.h"

#include <QBitmap>
#include <QPainter>

CharacterWindow::CharacterWindow(const Character &character, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      m_character(character)
{
    setObjectName(QStringLiteral("AssistantCharacter"));
    setWindowTitle(character.name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(character.frameSize);
}

void CharacterWindow::setPicture(int picture, bool mirrored)
{
    // An unchanged picture and mirroring cause no new mask and no repaint.
    if (picture == m_picture && mirrored == m_mirrored)
        return;
    m_picture = picture;
    m_mirrored = mirrored;
    // The old mask no longer fits; a hidden window gets the new one from showEvent().
    m_shaped = false;
    if (isVisible())
        applyShape();
    update();
}

void CharacterWindow::applyShape()
{
    setMask(shapeOf(m_picture, m_mirrored));
    m_shaped = true;
}

QImage CharacterWindow::currentImage() const
{
    QImage image = m_character.picture(m_picture, devicePixelRatioF());
    if (m_mirrored) {
        // The ratio is kept across the mirror so the flipped copy paints at the same logical size.
        const qreal ratio = image.devicePixelRatio();
        image = image.mirrored(true, false);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

void CharacterWindow::showEvent(QShowEvent *event)
{
    if (!m_shaped)
        applyShape();
    QWidget::showEvent(event);
    platform::skipTaskbarAndPager(this);
}

void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source replaces the window's pixels instead of blending over them, so transparent parts of
    // the picture stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), currentImage());
}

// Without a compositor a see-through window shows black where it is transparent; the shape
// keeps those pixels off the screen (and lets clicks there reach the window beneath).
QRegion CharacterWindow::shapeOf(int picture, bool mirrored)
{
    // Each picture has two shapes, plain and mirrored, cached under separate keys.
    const auto key = std::make_pair(picture, mirrored);
    if (const auto it = m_shapes.find(key); it != m_shapes.end())
        return it->second;
    // At ratio 1 the picture's pixels match the window's logical pixels, which the mask is
    // measured in.
    QImage image = m_character.picture(picture, 1.0);
    if (mirrored)
        image = image.mirrored(true, false);
    QRegion shape;
    if (!image.isNull()) {
        // The conversion lets each scan line be read as QRgb values whatever the sheet's format.
        image = image.convertToFormat(QImage::Format_ARGB32);
        QImage bits(image.size(), QImage::Format_MonoLSB);
        bits.setColor(0, QColor(Qt::color0).rgb());
        bits.setColor(1, QColor(Qt::color1).rgb());
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                bits.setPixel(x, y, qAlpha(row[x]) > 0 ? 1 : 0);
        }
        shape = QRegion(QBitmap::fromImage(bits));
    }
    if (shape.isEmpty())
        shape = QRegion(rect()); // a picture with no pixels at all still keeps its window
    m_shapes.emplace(key, shape);
    return shape;
}
