#include "widgets/FramedWindow.h"

#include "core/Twips.h"
#include "widgets/XPContainer.h"

#include <QGuiApplication>
#include <QScreen>

FramedWindow::FramedWindow(const QString &name, const QString &caption, int widthTw, int heightTw,
                           QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | flags), m_frame(new XPContainer(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_frame->setObjectName(QStringLiteral("XPContainer1"));
    m_frame->setCaption(caption);
    m_frame->setHhhw(this);
    resize(twipsToPixels(widthTw), twipsToPixels(heightTw));
    m_frame->setGeometry(rect());
}

void FramedWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void FramedWindow::resizeEvent(QResizeEvent *event)
{
    m_frame->setGeometry(rect());
    QWidget::resizeEvent(event);
}
