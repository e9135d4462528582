#pragma once

#include <QWidget>

#include <functional>

class AppContext;
class ClockWindow;
class PopupMenu;
class QAction;
class TrayIcon;

// The hidden host window: it owns the tray icon and the pop-up menu and carries out the menu's
// toggles and commands. It is never shown. A reload destroys it and makes a new one.
//
// The commands that open other windows are handed on as one signal each.
class MenuHost : public QWidget
{
    Q_OBJECT

public:
    MenuHost(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);
    ~MenuHost() override;

    // The load: ticks from the settings, the clock in its layer, the tray icon, start-with-system
    // and the picture submenu.
    void load();

    void AddTrayIcon();
    void RemoveTrayIcon();
    // Rebuilds the picture submenu from the program's graph folder.
    void RefreshFlist();

    // m_pop at the pointer (the clock's right button).
    void popUpMenu(const QPoint &globalPos);

    PopupMenu &menu() const { return *m_pop; }
    TrayIcon &trayIcon() const { return *m_tray; }

signals:
    // Steps of the load for windows this host does not own: the hidden health window is to be
    // shown, and the tray icon has been added (the About window, whose icon it is, is to load).
    void showHealthWindowRequested();
    void trayIconAdded();
    // The health alerts were switched on or off (and the setting saved).
    void healthAlertsSwitched();

    void showAlarmListRequested();
    void showConfigRequested();
    void showColorsRequested();
    void showHelpRequested();
    void showAboutRequested();
    // "浏览..": the settings dialog is to browse for a background picture.
    void browsePictureRequested();

private:
    void connectItems();
    // A right-button release over the tray icon: the menu, then the alarm counts as seen.
    void trayMenu(const QPoint &globalPos);
    // The notification area has shown the menu itself.
    void areaMenu();
    void menuClosed();
    QAction *item(const char *name) const;

    void canmovea_Click();
    void totop_Click();
    void suretoshow_Click();
    void autor_Click(bool checked);
    void flist_Click(const QString &path);

    AppContext &m_app;
    ClockWindow &m_clock;
    PopupMenu *m_pop;
    TrayIcon *m_tray;
    bool m_acknowledgeWhenClosed = false;
};
