#pragma once

#include "widgets/ColorOps.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPointer>

// A flat swatch that shows one colour; a click opens the colour dialog on it, and the colour
// chosen there becomes the swatch's. Colours are 0x00BBGGRR values.
class ColorPicker : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(quint32 Color READ Color WRITE setColor NOTIFY colorChanged)

public:
    explicit ColorPicker(QWidget *parent = nullptr);

    OleColor Color() const { return m_color; }
    void setColor(OleColor color);

    // The colour dialog while it is open.
    QColorDialog *dialog() const { return m_dialog; }

    QSize sizeHint() const override;

signals:
    void colorChanged(OleColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openDialog();

    OleColor m_color = 0;
    // Cleared by Qt when the dialog goes, also while the picker itself is being destroyed (its
    // children go in ~QWidget, when no member of the picker may be touched any more).
    QPointer<QColorDialog> m_dialog;
};
