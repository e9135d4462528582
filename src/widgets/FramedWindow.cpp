/*
 * WindowFrame filters its window's events: it makes the XPContainer cover the window, keeps it
 * sized on each Resize, centres the window on its first Show, and turns plain Enter and Escape
 * that reach the window into a click of the default button or the cancel action. FramedWindow is a
 * frameless top-level QWidget that owns one WindowFrame and forwards to it.
 */
#include "widgets/FramedWindow.h"

#include "core/Twips.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

// Top edge and side of each header picture, in twips.
constexpr int kHeaderPictureTop = 60;
constexpr int kHeaderPictureSize = 240;

} // namespace

WindowFrame::WindowFrame(QWidget *window, int widthTw, int heightTw)
    : QObject(window), m_window(window), m_container(new XPContainer(window))
{
    // Closing this window, even as the last one open, does not end the application.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    m_container->setObjectName(QStringLiteral("XPContainer1"));
    m_container->setHhhw(window);
    window->resize(twipsToPixels(widthTw), twipsToPixels(heightTw));
    // Set once here; every later size comes through the Resize branch of eventFilter.
    m_container->setGeometry(window->rect());
    window->installEventFilter(this);
}

ClickablePicture *WindowFrame::addHeaderPicture(const QString &name, const QPixmap &picture,
                                                int leftTw, Layer layer)
{
    QWidget *parent = layer == Layer::Frame ? static_cast<QWidget *>(m_container) : m_window;
    auto *header = new ClickablePicture(picture, parent);
    header->setObjectName(name);
    header->setBackground(theme::border);
    header->setGeometry(
        twipsRect(leftTw, kHeaderPictureTop, kHeaderPictureSize, kHeaderPictureSize));
    if (layer == Layer::Window)
        header->raise(); // above the frame, which is the window's other child
    return header;
}

void WindowFrame::centre()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->move(screen->geometry().center() - m_window->rect().center());
}

void WindowFrame::setDefaultButton(isButton *button)
{
    // m_defaultButton is a QPointer, so a previous button that was deleted reads as null and is
    // skipped.
    if (m_defaultButton)
        m_defaultButton->setDisplayAsDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDisplayAsDefault(true);
}

void WindowFrame::setCancelAction(std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
}

bool WindowFrame::dialogKey(QKeyEvent *key)
{
    // Only plain keys: Ctrl+Enter or Shift+Escape mean something else to somebody.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Keypad Enter carries KeypadModifier, which the mask above lets through as a plain key.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A hidden or disabled default button leaves Enter unhandled, so it goes on to the window
        // as usual.
        if (!m_defaultButton || !m_defaultButton->isVisible() || !m_defaultButton->isEnabled())
            return false;
        m_defaultButton->click();
        return true;
    case Qt::Key_Escape:
        if (!m_cancel)
            return false;
        m_cancel();
        return true;
    default:
        return false;
    }
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A key reaches the window itself when the control with the focus has not taken it.
        if (event->type() == QEvent::KeyPress && dialogKey(static_cast<QKeyEvent *>(event)))
            return true;
        // m_placed limits centring to the first Show, so a window the person has moved stays where
        // it is when shown again.
        if (event->type() == QEvent::Show && !m_placed) {
            m_placed = true;
            centre();
        } else if (event->type() == QEvent::Resize) {
            m_container->setGeometry(m_window->rect());
        }
    }
    // QObject::eventFilter returns false, so Show and Resize still reach the window.
    return QObject::eventFilter(watched, event);
}

FramedWindow::FramedWindow(const QString &name, const QString &caption, int widthTw, int heightTw,
                           QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | flags),
      m_face(new WindowFrame(this, widthTw, heightTw))
{
    setObjectName(name);
    setWindowTitle(caption);
    // The frame's header shows the same text as the window title.
    frame()->setCaption(caption);
}
