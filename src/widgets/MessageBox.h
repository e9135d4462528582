#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program: an information icon, one OK button, plain text. A test
// answers the boxes in advance with setTestHook(), so that no modal box ever blocks it.
namespace MessageBox {

void information(QWidget *parent, const QString &text, const QString &title);

// While set, information() hands its text and title to the hook instead of showing a box.
using Hook = std::function<void(const QString &text, const QString &title)>;
void setTestHook(Hook hook);

} // namespace MessageBox
