/*
 * Gives screen readers a custom view of chosen pop-up menus through one accessibility factory. A
 * menu is marked with a dynamic property. The factory answers for a marked menu with
 * MenuAccessible and for an action shown in a marked menu with MenuItemAccessible. It returns null
 * for any other object, so Qt's own interfaces apply to it. Items look up their menu on each call
 * through the action's associated objects. A TickNotifier filters each marked menu's added actions
 * so that tick changes are announced. exposeMenuToAssistiveTechnology installs the factory once
 * and marks the menu.
 */
#include "shell/MenuAccessibility.h"

#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPointer>

namespace {

const char kExposed[] = "exposedMenu";

QMenu *exposedMenu(QObject *object)
{
    auto *menu = qobject_cast<QMenu *>(object);
    return menu && menu->property(kExposed).toBool() ? menu : nullptr;
}

// The exposed menu that shows the action (a submenu's own action is shown by its parent menu).
QMenu *menuShowing(const QAction *action)
{
    const QList<QObject *> holders = action->associatedObjects();
    for (QObject *holder : holders) {
        if (QMenu *menu = exposedMenu(holder))
            return menu;
    }
    return nullptr;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit MenuItemAccessible(QAction *action) : m_action(action) {}

    // The interface turns invalid once the action is deleted (the QPointer goes null) or no marked
    // menu shows it any longer.
    bool isValid() const override { return m_action && owner(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QMenu *menu = owner();
        return menu ? menu->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner());
    }
    // An item's only possible child is the submenu it opens, always at index 0.
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action->menu()
                   ? QAccessible::queryAccessibleInterface(m_action->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return accessibleName(m_action->text());
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QMenu *menu = owner();
        if (!menu)
            return {};
        // actionGeometry is in the menu's coordinates; moving it by the menu's global origin gives
        // screen coordinates.
        return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        if (m_action->isSeparator())
            return QAccessible::Separator;
        // An item that opens a submenu says so by its role, as the menus of other toolkits do
        // (there a "menu" among menu items). Qt 6.4's bridge maps no role of its own to that
        // one; its pop-up menu is the nearest, and a screen reader reads it after the name.
        if (m_action->menu())
            return QAccessible::PopupMenu;
        return m_action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu *menu = owner();
        // Hidden when the menu is missing or hidden, or when the action itself is hidden.
        s.invisible = !menu || !menu->isVisible() || !m_action->isVisible();
        s.focused = menu && menu->activeAction() == m_action;
        // Separators report as disabled, matching actionNames, which offers them nothing.
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = m_action->menu() != nullptr;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        // With no names listed, doAction ignores every request for separators and disabled items.
        if (m_action->isSeparator() || !m_action->isEnabled())
            return {};
        if (m_action->menu())
            return {showMenuAction()};
        if (m_action->isCheckable())
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!actionNames().contains(name))
            return;
        // A submenu is opened by making its item the menu's active action; every other action name
        // triggers the action.
        if (name == showMenuAction())
            owner()->setActiveAction(m_action);
        else
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Looked up on each call rather than stored, so an item moved between menus reports its
    // current menu.
    QMenu *owner() const { return m_action ? menuShowing(m_action) : nullptr; }

    QPointer<QAction> m_action;
};

class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }

    // Children are all the menu's actions in order, separators included, so a child's index equals
    // its position in actions().
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // indexOf gives -1 for an object that is not one of this menu's actions.
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                     : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        // Separators are skipped when hit-testing by position.
        return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action)
                                                : nullptr;
    }
    // A submenu sits below the item that opens it.
    QAccessibleInterface *parent() const override
    {
        // If the menu's own action is shown by a marked menu, that item is the parent; otherwise
        // the widget's usual parent is used.
        if (menuShowing(menu()->menuAction()))
            return QAccessible::queryAccessibleInterface(menu()->menuAction());
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // Only the name falls back, and only to the window title when the widget has no name of
        // its own.
        return own.isEmpty() && t == QAccessible::Name ? menu()->windowTitle() : own;
    }
};

// Screen readers keep what they were told of an item, so a tick that changes is told as it changes,
// as a check box tells it; else the old tick would be read out the next time.
class TickNotifier : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded) {
            QAction *action = static_cast<QActionEvent *>(event)->action();
            // Only actions added after the filter is installed are connected; UniqueConnection
            // keeps an action that is added again from being connected twice.
            connect(action, &QAction::toggled, this, &TickNotifier::ticked, Qt::UniqueConnection);
        }
        // Returning false lets the event go on to the menu.
        return false;
    }

private:
    void ticked()
    {
        QAccessible::State changed;
        changed.checked = true;
        // sender() is the toggled action, which the factory maps to a MenuItemAccessible; the
        // event marks only the checked state as changed.
        QAccessibleStateChangeEvent event(sender(), changed);
        QAccessible::updateAccessibility(&event);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (QMenu *menu = exposedMenu(object))
        return new MenuAccessible(menu);
    // An action gets the custom interface only while a marked menu shows it; otherwise Qt's
    // default applies.
    if (auto *action = qobject_cast<QAction *>(object); action && menuShowing(action))
        return new MenuItemAccessible(action);
    return nullptr;
}

} // namespace

void exposeMenuToAssistiveTechnology(QMenu *menu)
{
    // A static local is initialised once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    menu->setProperty(kExposed, true);
    // The notifier is parented to the menu, so it is deleted with it.
    menu->installEventFilter(new TickNotifier(menu));
}
