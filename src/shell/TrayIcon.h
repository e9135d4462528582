#pragma once

#include <QObject>

class QMenu;
class QPoint;
class QSystemTrayIcon;

// The program's icon in the notification area, with the tip "Korvel电脑闹钟". It reports the
// right button released over it and nothing else: left clicks and moves do nothing.
//
// Two kinds of notification area meet it. One that docks a window of ours (XEmbed: trayer, tint2)
// passes on the mouse, and the program opens its own menu at the pointer. One that talks
// StatusNotifierItem over D-Bus (xfce4-panel, LXQt, Plasma) is given the menu's items and draws
// the menu itself (PopupMenu::shownByArea). Qt picks the kind once, when the icon is made: D-Bus
// when a StatusNotifier watcher is on the session bus then.
//
// When the notification area starts after the program, or starts again, Qt docks the icon by
// itself once the area's selection appears, or registers it again with the new watcher.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void add();
    void remove();
    bool isAdded() const;

    // The menu that areas drawing their own menus show; the program keeps drawing it wherever
    // it opens it itself.
    void setMenu(QMenu *menu);

    QSystemTrayIcon *icon() const { return m_icon; }

signals:
    void rightButtonReleased(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSystemTrayIcon *m_icon;
};
