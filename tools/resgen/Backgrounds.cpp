/*
 * Four 96 × 96 clock-face backgrounds are drawn in memory. The dial and ocean pictures are painted
 * with gradients and shapes through QPainter, while walnut and slate compute each pixel from fixed
 * formulas, and walnut then gets a painted vignette. Each picture starts from blank() and no
 * random generator is used, so the same code gives the same pixels. Backgrounds::all pairs each
 * picture with its file name.
 */
#include "Backgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int Size = 96;
constexpr double Pi = 3.14159265358979323846;

// RGB32 has no alpha channel, so every picture is opaque, and the black fill defines any pixel
// that nothing is drawn over.
QImage blank()
{
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Charcoal dial: a soft radial light, a bezel ring and faint minute dots.
QImage dial()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(40, 36), 70);
    g.setColorAt(0.0, QColor(0x4a, 0x4d, 0x52));
    g.setColorAt(0.6, QColor(0x2a, 0x2c, 0x30));
    g.setColorAt(1.0, QColor(0x12, 0x13, 0x15));
    p.fillRect(img.rect(), g);

    p.setPen(QPen(QColor(0x6a, 0x6e, 0x75), 2));
    p.setBrush(Qt::NoBrush);
    // The radius of 45 plus half the 2-pixel pen reaches 46 from the centre, so the ring spans 1.5
    // … 93.5 and stays inside the image.
    p.drawEllipse(QPointF(47.5, 47.5), 45, 45);
    p.setPen(QPen(QColor(0x0c, 0x0c, 0x0e), 1));
    p.drawEllipse(QPointF(47.5, 47.5), 43, 43);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x58, 0x5c, 0x62));
    // Every fifth of the 60 positions is skipped, leaving 48 dots with gaps at the hour marks.
    // Using sin for x and minus cos for y puts i = 0 at the top (47.5, 9.5) and runs clockwise, so
    // i = 15 lands at (85.5, 47.5).
    for (int i = 0; i < 60; ++i) {
        if (i % 5 == 0)
            continue;
        const double a = i * 2 * Pi / 60;
        p.drawEllipse(QPointF(47.5 + 38 * std::sin(a), 47.5 - 38 * std::cos(a)), 0.7, 0.7);
    }
    return img;
}

// Deep ocean blue with a diagonal sheen.
QImage ocean()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, Size, Size);
    g.setColorAt(0.0, QColor(0x1d, 0x4e, 0x89));
    g.setColorAt(0.55, QColor(0x10, 0x2c, 0x57));
    g.setColorAt(1.0, QColor(0x06, 0x12, 0x2b));
    p.fillRect(img.rect(), g);

    // The sheen fades in along the axis from (0, 20) to (60, 80), which is across the strip. It
    // peaks at alpha 28 in the middle of the strip, so the band shows no hard edges.
    QLinearGradient sheen(0, 20, 60, 80);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 28));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath band;
    band.moveTo(0, 30);
    band.lineTo(30, 0);
    band.lineTo(58, 0);
    band.lineTo(0, 58);
    band.closeSubpath();
    p.fillPath(band, sheen);
    return img;
}

// Walnut: a brown base with wavy grain lines, deterministic so every build makes the same file.
QImage walnut()
{
    QImage img = blank();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Long horizontal grain with a gentle drift, and broader growth rings across it.
            const double wave = 2.5 * std::sin(x * 0.045 + 0.6 * std::sin(y * 0.03)) +
                                0.8 * std::sin(x * 0.13 + y * 0.02);
            // grain lies in 0 … 1, and cubing ring keeps it near 0 except at its peaks. shade
            // therefore lies in 0.5 … 0.9, which never brightens the base brown. For example,
            // shade 0.9 gives red 0x5a × 0.9 = 81.
            const double grain = std::sin((y + wave) * 0.9) * 0.5 + 0.5;
            const double ring = std::pow(std::sin((y + wave * 2.0) * 0.12) * 0.5 + 0.5, 3.0);
            const double shade = 0.75 + 0.15 * grain - 0.25 * ring;
            img.setPixel(x, y, qRgb(int(0x5a * shade), int(0x36 * shade), int(0x1e * shade)));
        }
    }
    QPainter p(&img);
    // The vignette stays clear within 0.6 × 68 ≈ 41 px of the centre. The corners, about 68 px
    // away, get nearly the full alpha of 110.
    QRadialGradient vignette(QPointF(48, 48), 68);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(img.rect(), vignette);
    return img;
}

// Slate green with a fine brushed texture.
QImage slate()
{
    QImage img = blank();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // A small fixed hash gives the brushed speckle without a random generator.
            const unsigned h = (unsigned(x) * 73856093u) ^ (unsigned(y / 2) * 19349663u);
            const int n = int((h >> 7) % 9) - 4;
            // fall runs from 1.0 on the top row to about 0.65 on the bottom row, so the slate
            // darkens downward.
            const double fall = 1.0 - 0.35 * double(y) / Size;
            img.setPixel(x, y,
                         qRgb(qBound(0, int(0x24 * fall) + n, 255),
                              qBound(0, int(0x3d * fall) + n, 255),
                              qBound(0, int(0x36 * fall) + n, 255)));
        }
    }
    return img;
}

} // namespace

std::vector<Backgrounds::Picture> Backgrounds::all()
{
    return {
        {QStringLiteral("dial.bmp"), dial()},
        {QStringLiteral("ocean.bmp"), ocean()},
        {QStringLiteral("walnut.bmp"), walnut()},
        {QStringLiteral("slate.bmp"), slate()},
    };
}
