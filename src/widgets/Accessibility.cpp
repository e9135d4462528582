#include "widgets/Accessibility.h"

#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(isButton *b) : QAccessibleWidget(b, QAccessible::Button) {}
    isButton *button() const { return static_cast<isButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return accessibleCaption(button()->Caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->ButtonType() == 1) {
            s.checkable = true;
            s.checked = button()->Value();
        }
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
        if (widget()->isEnabled() && (name == pressAction() || name == toggleAction()))
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name != pressAction())
            return {};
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
            return box()->Caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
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
            return static_cast<XPContainer *>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("isButton"))
        return new ButtonAccessible(static_cast<isButton *>(object));
    if (className == QLatin1String("XpCheckBox"))
        return new CheckBoxAccessible(static_cast<XpCheckBox *>(object));
    if (className == QLatin1String("XPContainer"))
        return new ContainerAccessible(static_cast<XPContainer *>(object));
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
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
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

QString accessibleCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == QLatin1Char('&'))
            continue;
        out += caption.at(i);
    }
    return out;
}
