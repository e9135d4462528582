/*
 * Shows a modal plain-text information box with one OK button, or passes the text and title to the
 * test hook when one is set.
 */
#include "app/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {
Hook g_hook = nullptr;
}

void information(QWidget *parent, const QString &text, const QString &title)
{
    if (g_hook) {
        g_hook(text, title);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setTestHook(Hook hook)
{
    g_hook = hook;
}

} // namespace MessageBox
