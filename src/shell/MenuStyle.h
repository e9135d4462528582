#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyleOptionMenuItem;

// How the pop-up menu is drawn: a blue side bar down the left edge, a column of item pictures
// on a gradient, a light blue box with a blue border round the item under the pointer, and a
// blue check box behind the ticked items.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The colours, stored 0xBBGGRR.
    struct Colors
    {
        QColor selectedBack, selectedBorder, menuBorder, checkBack, checkBorder, gradientOne,
            gradientTwo, sideBar;
    };
    static Colors colors();

    // Widths across the menu, from its left edge: frame, side bar, picture column.
    static constexpr int kFrame = 1;
    static constexpr int kSideBar = 6;
    static constexpr int kPictureColumn = 24;
    static constexpr int kItemHeight = 22;
    static constexpr int kSeparatorHeight = 7;

    MenuStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    void paintBackground(QPainter *painter, const QRect &menuRect) const;
    void paintItem(const QStyleOptionMenuItem *item, QPainter *painter) const;

    Colors m_colors;
};
