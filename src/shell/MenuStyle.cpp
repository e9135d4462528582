/*
 * Draws the pop-up menus over a Fusion base. The menu panel gets a white field with a side bar and
 * a gradient picture column, and the frame gets a one-pixel border. Each item is painted by hand
 * with its highlight box, check box, picture or tick, caption and submenu arrow. sizeFromContents
 * and pixelMetric set the geometry that paintItem assumes, so kFrame, kSideBar and kPictureColumn
 * must agree across all of them. Every other element falls through to QProxyStyle.
 */
#include "shell/MenuStyle.h"

#include "widgets/ColorOps.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
// Left of the text, from the side bar's right edge: the picture column and a gap.
constexpr int kTextGap = 8;
// Right of the text: room for a submenu's arrow.
constexpr int kRightRoom = 20;
} // namespace

// Builds a fresh set on every call. The constructor copies it once into m_colors, and drawing uses
// only that copy.
MenuStyle::Colors MenuStyle::colors()
{
    using ColorOps::toQColor;
    return {
        toQColor(0xFFDABC), // selected item's back
        toQColor(0xFF0000), // selected item's border
        toQColor(0x800000), // menu border
        toQColor(0xEF9F65), // check box back
        toQColor(0xFF0000), // check box border
        toQColor(0xFEEDE0), // gradient, left
        toQColor(0xF2B486), // gradient, right
        toQColor(0xFF0000), // side bar
    };
}

// Fusion underneath, so that whatever this style does not draw looks the same on every desktop.
MenuStyle::MenuStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_colors(colors())
{
}

void MenuStyle::paintBackground(QPainter *painter, const QRect &menuRect) const
{
    // Layout from a menu whose left edge is at x = 0: the frame is pixel 0 and the inner area
    // starts at 1. The side bar covers 1..6, and the picture column covers 7..30, since
    // bar.right() is 6 and the column starts one past it.
    const QRect inner = menuRect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter->fillRect(inner, Qt::white);
    const QRect bar(inner.left(), inner.top(), kSideBar, inner.height());
    painter->fillRect(bar, m_colors.sideBar);
    const QRect column(bar.right() + 1, inner.top(), kPictureColumn, inner.height());
    // The gradient runs across the column's width only, from gradientOne at its left edge to
    // gradientTwo at its right.
    QLinearGradient gradient(column.topLeft(), column.topRight());
    gradient.setColorAt(0, m_colors.gradientOne);
    gradient.setColorAt(1, m_colors.gradientTwo);
    painter->fillRect(column, gradient);
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    // The panel and CE_MenuEmptyArea get the same background, so gaps between items match the
    // backdrop behind the items.
    case PE_PanelMenu:
        paintBackground(painter, option->rect);
        return;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(m_colors.menuBorder);
        painter->setBrush(Qt::NoBrush);
        // With a one-pixel pen, drawRect covers width + 1 pixels, so shrinking the rectangle by
        // one keeps the border inside option->rect. The item boxes below use the same adjustment.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    case CE_MenuEmptyArea:
        paintBackground(painter, option->rect);
        return;
    case CE_MenuItem:
        // save/restore is needed because paintItem changes the pen, brush, font and render hints.
        // An option that is not a menu-item option gets Qt's default drawing instead.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            painter->save();
            paintItem(item, painter);
            painter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuStyle::paintItem(const QStyleOptionMenuItem *item, QPainter *painter) const
{
    // The item's share of the side bar and the column: the painter is clipped to the item.
    paintBackground(painter, item->menuRect);
    const QRect r = item->rect;
    // Computed from menuRect rather than item->rect, so every item lines up with the column
    // paintBackground drew. With the menu at x = 0, columnLeft is 0 + 1 + 6 = 7 and textLeft is 7
    // + 24 + 8 = 39.
    const int columnLeft = item->menuRect.left() + kFrame + kSideBar;
    const int textLeft = columnLeft + kPictureColumn + kTextGap;

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(m_colors.gradientTwo);
        const int y = r.top() + r.height() / 2;
        // A separator is a line in the gradient's right-hand colour at half the item's height. It
        // runs from the text column to two pixels short of the item's right edge.
        painter->drawLine(textLeft, y, r.right() - 2, y);
        return;
    }

    const bool enabled = item->state & State_Enabled;
    // A disabled item never gets the highlight box, even when the pointer is over it.
    const bool selected = enabled && (item->state & State_Selected);
    if (selected) {
        // The box starts one pixel into the picture column and stops one pixel short of the item's
        // right edge, so the side bar stays unhighlighted.
        const QRect box(columnLeft + 1, r.top() + 1, r.right() - columnLeft - 2, r.height() - 2);
        painter->setPen(m_colors.selectedBorder);
        painter->setBrush(m_colors.selectedBack);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }

    // A 20 by 20 box centred in the 24-pixel column: (24 - 20) / 2 = 2 pixels in, and for a
    // 22-pixel item (22 - 20) / 2 = 1 pixel down.
    const QRect pictureBox(columnLeft + (kPictureColumn - 20) / 2, r.top() + (r.height() - 20) / 2,
                           20, 20);
    // A non-checkable item counts as unticked whatever its checked flag says.
    const bool ticked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    if (ticked) {
        painter->setPen(m_colors.checkBorder);
        painter->setBrush(m_colors.checkBack);
        painter->drawRect(pictureBox.adjusted(0, 0, -1, -1));
    }
    // The picture wins over the tick: a ticked item with a picture shows the check box behind it
    // but no tick stroke. The 16-pixel icon sits 2 pixels inside the box, matching the
    // PM_SmallIconSize returned below.
    if (!item->icon.isNull()) {
        const QRect iconRect(pictureBox.left() + 2, pictureBox.top() + 2, 16, 16);
        item->icon.paint(painter, iconRect, Qt::AlignCenter,
                         enabled ? QIcon::Normal : QIcon::Disabled);
    } else if (ticked) {
        // A tick for the items that have no picture of their own.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF o = pictureBox.topLeft();
        painter->drawPolyline(
            QPolygonF({o + QPointF(5.5, 10), o + QPointF(8.5, 13.5), o + QPointF(14.5, 6.5)}));
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    const QColor text = enabled ? item->palette.color(QPalette::Active, QPalette::Text)
                                : item->palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(text);
    painter->setFont(item->font);
    // The text runs from textLeft to kRightRoom short of the right edge, leaving space for a
    // submenu arrow. TextDontClip lets a long caption run into that space rather than be cut.
    const QRect textRect(textLeft, r.top(), r.right() - kRightRoom - textLeft, r.height());
    // Captions carry no mnemonics; a doubled & shows as one &.
    painter->drawText(textRect,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip |
                          Qt::TextSingleLine,
                      item->text);

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A filled triangle 4 pixels wide and 8 tall, 10 pixels in from the right edge inside
        // kRightRoom, drawn in the caption's colour.
        const int cx = r.right() - 10;
        const int cy = r.top() + r.height() / 2;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(text);
        painter->drawPolygon(
            QPolygonF({QPointF(cx - 2, cy - 4), QPointF(cx + 2, cy), QPointF(cx - 2, cy + 4)}));
    }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    if (type == CT_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // Separators ask only for the side bar and column width, so they never widen the menu.
            // Their height is kSeparatorHeight.
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return {kSideBar + kPictureColumn, kSeparatorHeight};
            // The width is the fixed left part 6 + 24 + 8 = 38, plus the caption's width, plus 20
            // for the arrow, so a 50-pixel caption gives 108. The height is always kItemHeight,
            // whatever the font.
            return {kSideBar + kPictureColumn + kTextGap + size.width() + kRightRoom, kItemHeight};
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
        // A panel width of kFrame keeps items inside the border PE_FrameMenu draws. The horizontal
        // margin of 0 lets items reach that border, and the vertical margin of 1 leaves a row
        // above the first item and below the last.
        return kFrame;
    case PM_MenuHMargin:
        return 0;
    case PM_MenuVMargin:
        return 1;
    case PM_SmallIconSize:
        return 16;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
