#include "shell/MenuHost.h"

#include "clock/ClockWindow.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "platform/AutoRunEntry.h"
#include "platform/DateTimeSettings.h"
#include "platform/WebPages.h"
#include "shell/PopupMenu.h"
#include "shell/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

MenuHost::MenuHost(AppContext &app, ClockWindow &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_app(app), m_clock(clock),
      m_pop(new PopupMenu(this)), m_tray(new TrayIcon(this))
{
    setObjectName(QStringLiteral("frmMenu"));
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(m_tray, &TrayIcon::rightButtonReleased, this, &MenuHost::trayMenu);
    m_tray->setMenu(m_pop->menu());
    connect(m_pop, &PopupMenu::shownByArea, this, &MenuHost::areaMenu);
    connect(m_pop->menu(), &QMenu::aboutToHide, this, &MenuHost::menuClosed);
    connectItems();
}

MenuHost::~MenuHost()
{
    RemoveTrayIcon();
}

QAction *MenuHost::item(const char *name) const
{
    return m_pop->item(QString::fromLatin1(name));
}

void MenuHost::connectItems()
{
    auto onClick = [this](const char *name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    onClick("canmovea", &MenuHost::canmovea_Click);
    onClick("totop", &MenuHost::totop_Click);
    onClick("suretoshow", &MenuHost::suretoshow_Click);
    onClick("autor", &MenuHost::autor_Click);
    onClick("m_alarm", &MenuHost::showAlarmListRequested);
    onClick("set", &MenuHost::showConfigRequested);
    onClick("cclr", &MenuHost::showColorsRequested);
    onClick("hhhhh", &MenuHost::showHelpRequested);
    onClick("abb", &MenuHost::showAboutRequested);
    onClick("flist(0)", &MenuHost::browsePictureRequested);
    onClick("xiugai", [] { platform::openDateTimeSettings(); });
    onClick("bbs", [] { OpenAnswersPage(); });
    onClick("www", [] { OpenHomePage(); });
    // Unloading the clock window is a close request: the exit path saves and fades out.
    onClick("exit", [this] { m_clock.close(); });
    connect(m_pop, &PopupMenu::pictureChosen, this, &MenuHost::flist_Click);

    // A build without an address has no such page to open.
    item("bbs")->setEnabled(!platform::answersPageUrl().isEmpty());
    item("www")->setEnabled(!platform::homePageUrl().isEmpty());
}

void MenuHost::load()
{
    const AppSettings &s = m_app.settings;
    item("suretoshow")->setChecked(s.EnableHealthHelp);
    item("canmovea")->setChecked(s.canmove);
    item("totop")->setChecked(s.ontop);
    SetTopmost(m_clock, &m_clock, s.ontop);
    AddTrayIcon();
    if (s.AutoRun)
        EnableAutoRun();
    else
        DisableAutoRun();
    item("autor")->setChecked(s.AutoRun);
    m_pop->setPictureFolder(m_app.programFolder + QLatin1String("/graph"));
    emit showHealthWindowRequested();
    RefreshFlist();
}

void MenuHost::AddTrayIcon()
{
    m_tray->add();
    emit trayIconAdded();
}

void MenuHost::RemoveTrayIcon()
{
    m_tray->remove();
}

void MenuHost::RefreshFlist()
{
    m_pop->RefreshFlist();
}

void MenuHost::popUpMenu(const QPoint &globalPos)
{
    // An area that showed the menu without telling that it closed it leaves nothing behind.
    m_acknowledgeWhenClosed = false;
    m_pop->popup(globalPos);
}

void MenuHost::trayMenu(const QPoint &globalPos)
{
    m_acknowledgeWhenClosed = true;
    m_pop->popup(globalPos);
}

void MenuHost::areaMenu()
{
    // Not every area says when it closes the menu (xfce4-panel 4.18 reports the opening and the
    // item chosen, never the closing), so the alarm counts as seen from the opening on, and again
    // once a closing is reported.
    m_app.alarms.AlarmAcknowledged = true;
    m_acknowledgeWhenClosed = true;
}

void MenuHost::menuClosed()
{
    if (!m_acknowledgeWhenClosed)
        return;
    m_acknowledgeWhenClosed = false;
    // The menu hides before the chosen item's command runs; the alarm is acknowledged after it.
    QTimer::singleShot(0, this, [this] { m_app.alarms.AlarmAcknowledged = true; });
}

void MenuHost::canmovea_Click()
{
    m_app.settings.canmove = !m_app.settings.canmove;
    item("canmovea")->setChecked(m_app.settings.canmove);
}

void MenuHost::totop_Click()
{
    const bool ontop = !m_app.settings.ontop;
    SetTopmost(m_clock, &m_clock, ontop);
    m_app.settings.ontop = ontop;
    item("totop")->setChecked(ontop);
}

void MenuHost::suretoshow_Click()
{
    m_app.settings.EnableHealthHelp = !m_app.settings.EnableHealthHelp;
    item("suretoshow")->setChecked(m_app.settings.EnableHealthHelp);
    SaveSettings(m_app);
    emit healthAlertsSwitched();
}

void MenuHost::autor_Click(bool checked)
{
    // The item has already flipped its own tick; what counts is the tick it showed before.
    const bool wasTicked = !checked;
    if (wasTicked)
        DisableAutoRun();
    else
        EnableAutoRun();
    item("autor")->setChecked(!wasTicked);
    m_app.settings.AutoRun = !wasTicked;
}

void MenuHost::flist_Click(const QString &path)
{
    m_app.settings.BkPic = path;
    SaveSettings(m_app);
    // The reload destroys this host and its menu, so it runs once the menu's signal is over.
    QMetaObject::invokeMethod(&m_clock, &ClockWindow::RefreshA, Qt::QueuedConnection);
}
