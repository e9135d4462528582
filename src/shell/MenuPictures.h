#pragma once

#include <QPixmap>
#include <QStringList>

// The pop-up menu's item pictures, from the picture table. Each is keyed by "#" and the name of
// the item it belongs to ("#flist:0" for the browse item); "#canmove" belongs to no item.
namespace menupictures {

// The thirteen keys.
QStringList keys();
// The picture of `key`; a null pixmap for any other key.
QPixmap picture(const QString &key);
// The key of the menu item named `itemName` ("flist(0)" -> "#flist:0", "totop" -> "#totop").
QString keyOf(const QString &itemName);

} // namespace menupictures
