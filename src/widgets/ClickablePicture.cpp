/*
 * Shows a picture in a label, optionally over a solid colour, and emits clicked on a left release
 * inside it.
 */
#include "widgets/ClickablePicture.h"

#include <QMouseEvent>

ClickablePicture::ClickablePicture(const QPixmap &picture, QWidget *parent) : QLabel(parent)
{
    setPixmap(picture);
}

void ClickablePicture::setBackground(OleColor color)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorOps::toQColor(color));
    setPalette(pal);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
