/*
 * Keeps at most one visible open-file dialog per owner, found again as the owner's direct
 * QFileDialog child, and passes the picked path to a callback.
 */
#include "widgets/FileChooser.h"

#include <QFileDialog>

namespace FileChooser {

void open(QWidget *owner, const QString &folder, std::function<void(const QString &file)> chosen)
{
    if (QFileDialog *shown = openDialog(owner); shown && shown->isVisible()) {
        shown->raise();
        return;
    }
    auto *dialog = new QFileDialog(owner, QString(), folder, QStringLiteral("*"));
    // Deletion on close drops the finished dialog from the owner's children.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // With owner as context, the connection ends if the owner goes first.
    QObject::connect(dialog, &QFileDialog::fileSelected, owner,
                     [chosen = std::move(chosen)](const QString &file) {
                         if (!file.isEmpty())
                             chosen(file);
                     });
    dialog->open();
}

QFileDialog *openDialog(const QWidget *owner)
{
    return owner->findChild<QFileDialog *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace FileChooser
