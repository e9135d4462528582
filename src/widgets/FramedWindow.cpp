#include "widgets/FramedWindow.h"

#include "core/Twips.h"
#include "widgets/Fonts.h"
#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

namespace {

// Selects the whole text when the box takes the focus. The selection is made once the focus
// event is over, since a mouse press that gave the focus would otherwise place the caret and
// clear it again.
class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *edit = static_cast<QLineEdit *>(watched);
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *edit)
{
    edit->installEventFilter(new SelectOnFocus(edit));
}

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

QLabel *FramedWindow::makeLabel(QWidget *parent, const QString &name, const QString &text, int left,
                                int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(Fonts::songtiFont());
    label->setGeometry(twipsRect(left, top, width, height));
    return label;
}

QLineEdit *FramedWindow::makeTextBox(QWidget *parent, const QString &name, int left, int top,
                                     int width, int height)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(Fonts::songtiFont());
    edit->setGeometry(twipsRect(left, top, width, height));
    return edit;
}

isButton *FramedWindow::makeButton(QWidget *parent, const QString &name, const QString &caption,
                                   int left, int top, int width, int height)
{
    auto *button = new isButton(parent);
    button->setObjectName(name);
    button->setStyle(8);
    button->setFont(Fonts::buttonFont());
    button->setCaption(caption);
    button->setGeometry(twipsRect(left, top, width, height));
    return button;
}

XpCheckBox *FramedWindow::makeCheckBox(QWidget *parent, const QString &name, OleColor background,
                                       int left, int top, int width, int height)
{
    auto *box = new XpCheckBox(parent);
    box->setObjectName(name);
    box->setFont(Fonts::songtiFont());
    box->setBackColor(background);
    box->setGeometry(twipsRect(left, top, width, height));
    return box;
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
