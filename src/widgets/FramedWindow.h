#pragma once

#include "widgets/ColorOps.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class XPContainer;
class XpCheckBox;
class isButton;

// A dialog of the program: a borderless window whose whole face is one XPContainer frame, sized
// in twips, with the window's caption shown in the frame's header, by which it is dragged. It
// is centred on the screen the first time it shows. The make* helpers place the usual controls
// at positions in twips, in the program's fonts.
class FramedWindow : public QWidget
{
    Q_OBJECT

public:
    FramedWindow(const QString &name, const QString &caption, int widthTw, int heightTw,
                 QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    XPContainer *frame() const { return m_frame; }

protected:
    QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                      int width, int height);
    QLineEdit *makeTextBox(QWidget *parent, const QString &name, int left, int top, int width,
                           int height);
    // A style-8 button in Verdana 8.25 pt.
    isButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                         int top, int width, int height);
    // A check box in 宋体 9 pt on `background`.
    XpCheckBox *makeCheckBox(QWidget *parent, const QString &name, OleColor background, int left,
                             int top, int width, int height);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    XPContainer *m_frame;
    bool m_placed = false;
};

// Makes a one-line text box select its whole text whenever it takes the focus, by mouse or key.
void selectAllOnFocus(QLineEdit *edit);
