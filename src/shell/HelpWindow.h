#pragma once

#include "widgets/FramedWindow.h"

class QPlainTextEdit;

// The help window: the built-in help text, or the text of help.txt in the program folder when
// there is one. A help.txt that cannot be read is reported in a message box and the built-in
// text shows. It deletes itself when closed.
class HelpWindow : public FramedWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString &programFolder, QWidget *parent = nullptr);

    QString text() const;

    void isButton1_Click(); // close
    void Picture1_Click();  // minimise

private:
    void load(const QString &programFolder);

    QPlainTextEdit *m_text1;
};
