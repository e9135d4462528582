#pragma once

#include <QWidget>

class XPContainer;

// A dialog of the program: a borderless window whose whole face is one XPContainer frame, sized
// in twips, with the window's caption shown in the frame's header, by which it is dragged. It
// is centred on the screen the first time it shows. Its controls come from widgets/Controls.h.
class FramedWindow : public QWidget
{
    Q_OBJECT

public:
    FramedWindow(const QString &name, const QString &caption, int widthTw, int heightTw,
                 QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    XPContainer *frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    XPContainer *m_frame;
    bool m_placed = false;
};
