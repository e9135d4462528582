#pragma once

#include "widgets/ColorOps.h"

#include <QLineEdit>

class QLabel;
class XpCheckBox;
class isButton;

// The controls every dialog is made of, named and placed (geometry in pixels; see twipsRect) in
// the program's fonts.

// A transparent label of plain text in 宋体 9 pt, its text at the top left.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
// A style-8 button in Verdana 8.25 pt.
isButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                     const QRect &geometry);
// A check box in 宋体 9 pt on `background`.
XpCheckBox *makeCheckBox(QWidget *parent, const QString &name, OleColor background,
                         const QRect &geometry);

// A one-line text box in 宋体 9 pt that selects its whole text whenever it takes the focus, by
// key or by mouse, so that typing replaces it.
class SelectingLineEdit : public QLineEdit
{
public:
    SelectingLineEdit(QWidget *parent, const QString &name, const QRect &geometry);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_focusedBefore = false;
    bool m_selectOnRelease = false;
};
