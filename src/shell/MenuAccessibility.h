#pragma once

class QMenu;

// What assistive technology is told about the pop-up menu: an item that carries a tick is a check
// box, checked or not, so that a screen reader says "not checked" for an unticked one. Qt 6.4's
// own menu items pass on neither a checkable state nor a checkable role to the accessibility bus,
// so an unticked item would read as a plain one. An item that opens a submenu is told as a menu
// of its own, not as a plain item. Names leave out the spaces that pad a caption. Everything else
// reads as in Qt's own menus: items, separators, submenus below the item that opens them, the item
// under the keyboard. A tick that changes is told as it changes.
//
// Applies to the menu given, to the items added to it from then on, not to its submenus, which are
// exposed each on its own.
void exposeMenuToAssistiveTechnology(QMenu *menu);
