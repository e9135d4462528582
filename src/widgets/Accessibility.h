#pragma once

class QObject;
class QString;

// Tells assistive technology about the themed controls: an isButton is a push button named by
// its caption, an XpCheckBox a check box with its caption and checked state, an XPContainer a
// group named by its caption. The controls install this once themselves.
void installAccessibleFactory();
void notifyAccessibleNameChanged(QObject *control);
void notifyAccessibleDescriptionChanged(QObject *control);
void notifyAccessibleStateChanged(QObject *control);
// A caption as read aloud: "&x" is x and "&&" is one ampersand.
QString accessibleCaption(const QString &caption);
