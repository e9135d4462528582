#include "clock/FacePainter.h"

#include "core/RegularFile.h"

#include <QImageReader>
#include <QPainter>
#include <QtMath>

namespace facepaint {

QImage defaultPicture()
{
    QImage image(face::kSizePx, face::kSizePx, QImage::Format_RGB32);
    image.fill(QColor(89, 86, 87));
    QPainter p(&image);
    // The rim: three rings, lightest outside, fading into the grey body.
    const QColor rim[] = {QColor(150, 146, 148), QColor(122, 118, 120), QColor(102, 99, 100)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(rim[i]);
        p.drawRect(i, i, face::kSizePx - 1 - 2 * i, face::kSizePx - 1 - 2 * i);
    }
    return image;
}

QImage readPicture(const QString &path)
{
    // The reader would wait for ever on a FIFO and read a device without end.
    if (!RegularFile::isRegular(path))
        return QImage();
    QImageReader reader(path);
    // Only the top-left 96 x 96 pixels ever show; a huge picture is not decoded whole.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > face::kSizePx || size.height() > face::kSizePx))
        reader.setClipRect(QRect(0, 0, face::kSizePx, face::kSizePx));
    return reader.read();
}

namespace {
void drawLine(QPainter &p, const QLineF &faceLine, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face::toPixels(faceLine));
}
} // namespace

QImage staticFace(const QImage &picture, const QColor &background, const QColor &ticks,
                  qreal devicePixelRatio)
{
    const int side = qCeil(face::kSizePx * devicePixelRatio);
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    QPainter p(&image);
    // A picture's pixels are enlarged as blocks: it stays as sharp as it was made.
    p.drawImage(0, 0, picture);
    // The outline as four strips of one window pixel, the same width on every side at any ratio.
    const int n = face::kSizePx;
    for (const QRect &edge :
         {QRect(0, 0, n, 1), QRect(0, n - 1, n, 1), QRect(0, 0, 1, n), QRect(n - 1, 0, 1, n)})
        p.fillRect(edge, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= 12; ++i)
        drawLine(p, face::tickMark(i), ticks, 2);
    return image;
}

void paintHands(QPainter &p, const face::Hands &hands, const Colors &colors)
{
    p.setRenderHint(QPainter::Antialiasing);
    drawLine(p, hands.hour, colors.hour, 3);
    drawLine(p, hands.minute, colors.minute, 2);
    drawLine(p, hands.second, colors.second, 1);
}

} // namespace facepaint
