#pragma once

#include "widgets/ColorOps.h"

#include <QLabel>

// A picture box that answers a click: it raises clicked() when the left button is released over
// it. The dialogs' header symbols (close, minimise), the alert's alarm clock and the About
// window's icon and link are made of it.
class ClickablePicture : public QLabel
{
    Q_OBJECT

public:
    ClickablePicture(const QPixmap &picture, QWidget *parent);

    // Fills the box around the picture; without it the parent shows through.
    void setBackground(OleColor color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
