/*
 * Paints `draw` on a fresh transparent 16 x 16 pixmap, with antialiasing turned on before it runs.
 */
#include "widgets/SmallPicture.h"

#include <QPainter>

QPixmap drawSmallPicture(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}
