#pragma once

#include <QAccessible>

class QObject;
class QString;
class QWidget;

// Tells assistive technology about the themed controls: an isButton is a push button named by
// its caption, an XpCheckBox a check box with its caption and checked state, an XPContainer a
// group named by its caption. The controls install this once themselves.
//
// A window of the program is a frame, a dialog (a QDialog) or what it says it is
// (setAccessibleWindowRole), not a filler. One that wears a frame (an XPContainer named
// "XPContainer1" that covers it) is named by the frame's caption, which is what a sighted person
// reads in its header, not by its window title, which no title bar shows.
void installAccessibleFactory();
void notifyAccessibleNameChanged(QObject *control);
void notifyAccessibleDescriptionChanged(QObject *control);
void notifyAccessibleStateChanged(QObject *control);
// A caption as read aloud: "&x" is x and "&&" is one ampersand.
QString accessibleCaption(const QString &caption);
// A caption as a name on the accessibility bus: as read aloud, and without the spaces that pad
// it in the drawing (a braille display shows every one of them).
QString accessibleName(const QString &caption);
// The role a window has for assistive technology: QAccessible::Window (a frame, the
// default), QAccessible::Dialog, or QAccessible::AlertMessage.
void setAccessibleWindowRole(QWidget *window, QAccessible::Role role);
