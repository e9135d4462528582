#pragma once

#include <QPixmap>
#include <QStringList>

// Every small picture the program draws for its windows, menus, buttons and lists: one function
// each, and a table that finds each by its name. Unless a function says otherwise, a picture is
// 16 x 16 pixels on a transparent ground.
namespace pictures {

// The names of the table, in no particular order.
QStringList names();
// The picture called `name`; a null pixmap for any other name.
QPixmap picture(const QString &name);

QPixmap add();            // "add": a green plus
QPixmap remove();         // "remove": a red cross
QPixmap refresh();        // "refresh": a blue circling arrow
QPixmap loudspeaker();    // "loudspeaker": with two sound waves
QPixmap bell();           // "bell": a small golden bell
QPixmap note();           // "note": two joined notes
QPixmap landscape();      // "landscape": a framed sky, sun and hill
QPixmap folder();         // "folder": an open folder
QPixmap gear();           // "gear"
QPixmap sliders();        // "sliders": three sliders, their knobs at other places
QPixmap palette();        // "palette": a painter's palette with four paints
QPixmap windowOnTop();    // "windowOnTop": a window held above another by a pin
QPixmap moveArrows();     // "moveArrows": four pale blue arrows from the centre
QPixmap moveArrowsGrey(); // "moveArrowsGrey": the same in grey
QPixmap info();           // "info": a blue disc with an "i"
QPixmap help();           // "help": a green disc with a question mark
QPixmap power();          // "power": the power symbol
QPixmap alarmClock();     // "alarmClock": two bells over a round face
// "alarmClock32": the same alarm clock, 32 x 32.
QPixmap alarmClock32();
// "close" and "minimise": the dialogs' header symbols, a framed cross and a framed bar, on the
// frame's border colour (theme::border), so that the picture box around them shows no seam.
QPixmap closeSymbol();
QPixmap minimiseSymbol();

} // namespace pictures
