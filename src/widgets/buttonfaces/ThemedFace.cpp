/*
 * Paints the face through the widget's current QStyle. The box is first filled with the system
 * face colour. A push-button bevel is then drawn with state flags rebuilt from the look: raised or
 * sunken, mouse-over for Hot, and enabled unless Disabled. Only a focused Normal look gets the
 * default-button feature and focus flag. Without a widget or style, only the plain fill remains.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

using namespace ColorOps;

namespace buttonfaces {

void paintThemed(QPainter &p, const Face &button)
{
    const int s = button.look;
    const bool focus = button.focus;
    const SystemColors &c = button.colors;
    fillBox(p, 0, 0, button.width, button.height, c.face);
    QStyle *st = button.widget ? button.widget->style() : nullptr;
    if (!st)
        return; // the button shows its plain face and falls back to NonThemeStyle
    QStyleOptionButton opt;
    opt.initFrom(button.widget);
    opt.rect = QRect(0, 0, button.width, button.height);
    // Drops the flags initFrom copied from the live widget, so only the requested look decides
    // them.
    opt.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    opt.state |= QStyle::State_Raised;
    if (s == Hot)
        opt.state |= QStyle::State_MouseOver;
    if (s == Pressed)
        opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    if (s == Disabled)
        opt.state &= ~QStyle::State_Enabled;
    else
        opt.state |= QStyle::State_Enabled;
    if (focus && s == Normal) {
        // The themed default-button look.
        opt.features |= QStyleOptionButton::DefaultButton;
        opt.state |= QStyle::State_HasFocus;
    }
    // The painter state is saved around the clip, so the bevel stays inside the face and the
    // caller's painter comes back unchanged.
    p.save();
    p.setClipRect(opt.rect);
    st->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, button.widget);
    p.restore();
}

} // namespace buttonfaces
