#include "widgets/Controls.h"

#include "widgets/Fonts.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QFocusEvent>
#include <QLabel>

#include <utility>

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(Fonts::songtiFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

isButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                     const QRect &geometry)
{
    auto *button = new isButton(parent);
    button->setObjectName(name);
    button->setStyle(8);
    button->setFont(Fonts::buttonFont());
    button->setCaption(caption);
    button->setGeometry(geometry);
    return button;
}

XpCheckBox *makeCheckBox(QWidget *parent, const QString &name, OleColor background,
                         const QRect &geometry)
{
    auto *box = new XpCheckBox(parent);
    box->setObjectName(name);
    box->setFont(Fonts::songtiFont());
    box->setBackColor(background);
    box->setGeometry(geometry);
    return box;
}

SelectingLineEdit::SelectingLineEdit(QWidget *parent, const QString &name, const QRect &geometry)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFont(Fonts::songtiFont());
    setGeometry(geometry);
}

void SelectingLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window, or out of the box's own context menu, is no new focus; the
    // window's first activation is.
    if (event->reason() == Qt::PopupFocusReason ||
        (event->reason() == Qt::ActiveWindowFocusReason && m_focusedBefore))
        return;
    m_focusedBefore = true;
    selectAll();
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void SelectingLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The click that brought the focus has put the caret down; unless it dragged a selection
    // of its own, the whole text is selected as with any other way in.
    if (std::exchange(m_selectOnRelease, false) && !hasSelectedText())
        selectAll();
}
