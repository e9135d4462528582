#pragma once

#include "widgets/ColorOps.h"

#include <QWidget>

// The tooltip window of one isButton: a balloon (rounded, with a stem towards the pointer) or a
// plain rectangle, with an optional title line led by a small icon (1 information, 2 warning,
// 3 error). A colour left unset keeps the palette's tooltip colour. It shows nothing while its
// text is empty.
class ButtonTip : public QWidget
{
    Q_OBJECT

public:
    ButtonTip(QWidget *owner, bool balloon);

    bool isBalloon() const { return m_balloon; }
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTitle(const QString &title, int icon);
    bool hasTitle() const { return m_hasTitle; }
    QString title() const { return m_title; }
    int titleIcon() const { return m_icon; }
    void setTextColor(OleColor c);
    void setBackgroundColor(OleColor c);
    bool hasTextColor() const { return m_hasText; }
    bool hasBackgroundColor() const { return m_hasBack; }
    QColor textColor() const;
    QColor backgroundColor() const;

    // Shows the tip next to `globalPos` (the pointer); does nothing without text.
    void showNear(const QPoint &globalPos);

    // The icons of the title line, drawn here.
    static QPixmap titleIconPixmap(int icon, int size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect contentRect() const;
    QSize contentSize() const;
    QPainterPath outline() const;

    bool m_balloon;
    QString m_text;
    QString m_title;
    bool m_hasTitle = false;
    int m_icon = 0;
    bool m_hasText = false;
    bool m_hasBack = false;
    OleColor m_textColor = 0;
    OleColor m_backColor = 0;
    bool m_stemUp = true;
};
