#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// The program's way of picking one existing file (a picture, a sound): a file dialog that starts
// in `folder` and stays modal to `owner` without blocking the program. An owner has one open at
// a time; asking again brings the open one to the front. `chosen` gets the path of the file the
// person picked; a cancelled dialog calls nothing.
namespace FileChooser {

void open(QWidget *owner, const QString &folder, std::function<void(const QString &file)> chosen);
// The dialog `owner` has open, if any.
QFileDialog *openDialog(const QWidget *owner);

} // namespace FileChooser
