/*
 * Gives the program's own widgets and windows accessible interfaces, so assistive tools get a
 * name, state and actions for them. installAccessibleFactory registers one factory that matches
 * isButton, XpCheckBox, XPContainer and top-level QDialog or QWidget windows by class name. Names
 * come from captions with their & markers removed through accessibleName. Any other object gets
 * Qt's default interface. The notify functions post name, description and state events for a
 * control, and setAccessibleWindowRole stores a role that the factory reads when it builds a
 * window's interface.
 */
#include "widgets/Accessibility.h"

#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A dynamic property name: setAccessibleWindowRole stores the role as an int under it, and the
// factory reads it back with toInt.
const char kWindowRole[] = "accessibleWindowRole";

// The frame that covers a framed window, if the window wears one.
XPContainer *windowFrame(const QWidget *window)
{
    // Only a direct child named XPContainer1 counts, so frames nested deeper in the window are not
    // taken for the window's own. Returns null when there is none.
    return window->findChild<XPContainer *>(QStringLiteral("XPContainer1"),
                                            Qt::FindDirectChildrenOnly);
}

class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(isButton *b) : QAccessibleWidget(b, QAccessible::Button) {}
    isButton *button() const { return static_cast<isButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // A name given to the button says more than a caption of one character or an icon.
        if (t == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? accessibleName(button()->Caption())
                                                        : button()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // For ButtonType 1 the button reports itself checkable, with Value as its tick, and it
        // offers the toggle action besides press.
        if (button()->ButtonType() == 1) {
            s.checkable = true;
            s.checked = button()->Value();
        }
        // pressed is reported only while the button is enabled, so a disabled button drawn pressed
        // reads as not pressed.
        s.pressed = button()->drawState() == isButton::Pressed && button()->isEnabled();
        s.hotTracked = button()->drawState() == isButton::Hot;
        return s;
    }
    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return {};
        QStringList names{pressAction()};
        if (button()->ButtonType() == 1)
            names << toggleAction();
        return names;
    }
    void doAction(const QString &name) override
    {
        // Both action names end in the same click(), so toggle and press do the same thing.
        if (widget()->isEnabled() && (name == pressAction() || name == toggleAction()))
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name != pressAction())
            return {};
        // QKeySequence::mnemonic reads the & in the caption, so "&Open" yields Alt+O. A caption
        // without one gives no binding.
        const QKeySequence key = QKeySequence::mnemonic(button()->Caption());
        return key.isEmpty() ? QStringList{} : QStringList{key.toString(QKeySequence::NativeText)};
    }
};

class CheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit CheckBoxAccessible(XpCheckBox *c) : QAccessibleWidget(c, QAccessible::CheckBox) {}
    XpCheckBox *box() const { return static_cast<XpCheckBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return accessibleName(box()->Caption());
        return QAccessibleWidget::text(t);
    }
    // One control: its box and caption are drawn parts of it, not objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // A Value of 1 is reported as checked and 2 as mixed; any other value reports neither.
        s.checked = box()->Value() == 1;
        s.checkStateMixed = box()->Value() == 2;
        return s;
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        // Either action name clicks the box, and nothing happens while the box is disabled.
        if (widget()->isEnabled() && (name == toggleAction() || name == pressAction()))
            box()->click();
    }
};

class ContainerAccessible : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(XPContainer *c) : QAccessibleWidget(c, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return accessibleName(static_cast<XPContainer *>(widget())->Caption());
        return QAccessibleWidget::text(t);
    }
};

// A window: a frame, a dialog or an alert, named by the caption of its frame when it wears one.
class FramedWindowAccessible : public QAccessibleWidget
{
public:
    FramedWindowAccessible(QWidget *window, QAccessible::Role role)
        : QAccessibleWidget(window, role)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // Without a frame, the window keeps the name that QAccessibleWidget gives it.
            if (const XPContainer *frame = windowFrame(widget()))
                return accessibleName(frame->Caption());
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only widgets get an interface here; a null or non-widget object is left to Qt.
    if (!object || !object->isWidgetType())
        return nullptr;
    // Matching is on the exact class name passed in. Returning null lets Qt fall back to its own
    // interfaces.
    if (className == QLatin1String("isButton"))
        return new ButtonAccessible(static_cast<isButton *>(object));
    if (className == QLatin1String("XpCheckBox"))
        return new CheckBoxAccessible(static_cast<XpCheckBox *>(object));
    if (className == QLatin1String("XPContainer"))
        return new ContainerAccessible(static_cast<XPContainer *>(object));
    // Reached for every window class that no factory knows by its own name, from the most
    // derived up.
    if (className == QLatin1String("QDialog") || className == QLatin1String("QWidget")) {
        auto *window = static_cast<QWidget *>(object);
        // A window a person works in is no filler; pop-ups, tips and pictures that never take
        // the focus are left as they are.
        const Qt::WindowType type = window->windowType();
        // Child widgets also arrive under "QWidget", and returning null for them keeps Qt's own
        // interface.
        if (!window->isWindow() || type == Qt::Popup || type == Qt::ToolTip ||
            window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            return nullptr;
        const QVariant role = window->property(kWindowRole);
        const bool dialog = className == QLatin1String("QDialog");
        // A role stored with setAccessibleWindowRole overrides the default, which is Dialog for a
        // QDialog and Window otherwise. The property is read only at the moment this interface is
        // made.
        return new FramedWindowAccessible(
            window, role.isValid() ? QAccessible::Role(role.toInt())
                                   : (dialog ? QAccessible::Dialog : QAccessible::Window));
    }
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // The static flag means repeated calls register the factory only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void notifyAccessibleNameChanged(QObject *control)
{
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void notifyAccessibleDescriptionChanged(QObject *control)
{
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void notifyAccessibleStateChanged(QObject *control)
{
    // The State passed in the event is a mask of which flags changed, not their new values.
    // pressed is always marked as changed.
    QAccessible::State changed;
    changed.pressed = true;
    // Only a control that can be ticked tells of its tick: a screen reader reads a push button
    // again on every change of a "checked" it never had.
    const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (iface && iface->state().checkable) {
        changed.checked = true;
        changed.checkStateMixed = true;
    }
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void setAccessibleWindowRole(QWidget *window, QAccessible::Role role)
{
    // Stored as an int property; the factory converts it back to a role when it builds the
    // window's interface.
    window->setProperty(kWindowRole, int(role));
}

QString accessibleName(const QString &caption)
{
    // Trimming also drops padding spaces, so " &OK " becomes "OK".
    return accessibleCaption(caption).trimmed();
}

QString accessibleCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    // An & followed by any character is dropped and that character is kept, so "&&" gives one &
    // and "&File" gives "File". A trailing & is dropped, so "Save && &Quit&" becomes "Save &
    // Quit".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == QLatin1Char('&'))
            continue;
        out += caption.at(i);
    }
    return out;
}
