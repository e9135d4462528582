#pragma once

#include <QString>

class QWidget;

// The program's message boxes: an information icon, one OK button. Tests set a hook so that no
// modal box ever blocks them.
namespace MessageBox {

void information(QWidget *parent, const QString &text, const QString &title);

// When set, information() calls it instead of showing a box.
using Hook = void (*)(const QString &text, const QString &title);
void setTestHook(Hook hook);

} // namespace MessageBox
