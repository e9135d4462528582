#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class ClickablePicture;
class isButton;
class XPContainer;
class QKeyEvent;
class QPixmap;

// The face of one of the program's dialogs: an XPContainer frame that covers the whole
// borderless window and follows its size, shows a caption in its header, by which the window is
// dragged, and carries the header's small pictures (close, minimise). The window is centred on
// the screen the first time it shows. It ends no program when it closes.
//
// The frame also gives the window a dialog's keys: Enter that no control takes clicks the
// default button, and Escape runs the window's cancel action ("取消", or its close picture).
//
// Some windows are designed at one size and take their frame's smaller size when they load;
// they are made at the frame's size, since they never show at the other.
//
// A plain window derives from FramedWindow; a QDialog holds a WindowFrame of its own.
class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // Where a header picture sits: inside the frame, or on the window itself over the frame.
    enum class Layer
    {
        Frame,
        Window
    };

    // Gives `window` its size and a frame named "XPContainer1".
    WindowFrame(QWidget *window, int widthTw, int heightTw);

    XPContainer *container() const { return m_container; }

    // A 240-twip square picture in the header strip at `leftTw`, on the header's colour.
    ClickablePicture *addHeaderPicture(const QString &name, const QPixmap &picture, int leftTw,
                                       Layer layer = Layer::Frame);

    // Moves the window to the centre of the primary screen.
    void centre();

    // The button that Enter clicks when the control with the focus does not take the key; it
    // shows as the default (DisplayAsDefault).
    void setDefaultButton(isButton *button);
    // What Escape does.
    void setCancelAction(std::function<void()> cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dialogKey(QKeyEvent *key);

    QWidget *m_window;
    XPContainer *m_container;
    QPointer<isButton> m_defaultButton;
    std::function<void()> m_cancel;
    bool m_placed = false;
};

// A borderless top-level window made of one WindowFrame, named `name`, with `caption` as its
// title and its frame's caption. Its controls come from widgets/Controls.h.
class FramedWindow : public QWidget
{
    Q_OBJECT

public:
    FramedWindow(const QString &name, const QString &caption, int widthTw, int heightTw,
                 QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    XPContainer *frame() const { return m_face->container(); }

protected:
    ClickablePicture *addHeaderPicture(const QString &name, const QPixmap &picture, int leftTw,
                                       WindowFrame::Layer layer = WindowFrame::Layer::Frame)
    {
        return m_face->addHeaderPicture(name, picture, leftTw, layer);
    }
    void centre() { m_face->centre(); }
    void setDefaultButton(isButton *button) { m_face->setDefaultButton(button); }
    void setCancelAction(std::function<void()> cancel)
    {
        m_face->setCancelAction(std::move(cancel));
    }

private:
    WindowFrame *m_face;
};
