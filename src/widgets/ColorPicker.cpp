#include "widgets/ColorPicker.h"

#include <QColorDialog>
#include <QPainter>

ColorPicker::ColorPicker(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleDescription(ColorOps::toQColor(m_color).name());
    connect(this, &QAbstractButton::clicked, this, &ColorPicker::openDialog);
}

void ColorPicker::setColor(OleColor color)
{
    color &= 0x00FFFFFFu;
    if (color == m_color)
        return;
    m_color = color;
    // A screen reader says the colour as its hexadecimal red-green-blue.
    setAccessibleDescription(ColorOps::toQColor(color).name());
    update();
    emit colorChanged(color);
}

QSize ColorPicker::sizeHint() const
{
    return QSize(145, 19);
}

void ColorPicker::openDialog()
{
    if (m_dialog) {
        m_dialog->raise();
        return;
    }
    // Open without blocking: the dialog is modal to its window, and the program runs on.
    m_dialog = new QColorDialog(ColorOps::toQColor(m_color), this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QColorDialog::colorSelected, this,
            [this](const QColor &chosen) { setColor(ColorOps::fromQColor(chosen)); });
    m_dialog->open();
}

void ColorPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Flat: a thin grey outline round the colour, and a dotted inner ring with the focus.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
    // The colour, and at the right a small arrow that says a click offers a choice.
    const int arrowWidth = std::min(14, width() / 4);
    const QRect swatch = r.adjusted(2, 2, -1 - arrowWidth, -1);
    p.fillRect(swatch, ColorOps::toQColor(m_color));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    const QPointF tip(r.right() - arrowWidth / 2.0, r.center().y() + 2.5);
    const QPointF arrow[] = {tip + QPointF(-3.5, -4), tip + QPointF(3.5, -4), tip};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::ButtonText));
    p.drawPolygon(arrow, 3);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    if (isDown()) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}
