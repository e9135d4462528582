/*
 * Shows information boxes modally, unless a process-wide hook set by setTestHook takes them.
 */
#include "widgets/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {
Hook &testHook()
{
    // Function-local static, built on first use; an empty hook converts to false.
    static Hook hook;
    return hook;
}
} // namespace

void information(QWidget *parent, const QString &text, const QString &title)
{
    if (const Hook &hook = testHook()) {
        hook(text, title);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

} // namespace MessageBox
