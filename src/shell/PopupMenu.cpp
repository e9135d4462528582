#include "shell/PopupMenu.h"

#include "shell/MenuAccessibility.h"
#include "shell/MenuPictures.h"
#include "shell/MenuStyle.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QMenu>

namespace {
// QMenu reads a single & as a mnemonic marker; names from files show every & as it is.
QString plainCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString flistName(int index)
{
    return QStringLiteral("flist(%1)").arg(index);
}
} // namespace

PopupMenu::PopupMenu(QObject *parent)
    : QObject(parent), m_style(std::make_unique<MenuStyle>()), m_pop(std::make_unique<QMenu>())
{
    m_pop->setObjectName(QStringLiteral("m_pop"));
    m_pop->setTitle(QStringLiteral("a"));
    QFont font = Fonts::songtiFont();
    font.setPixelSize(Fonts::pointsToPixels(8.25));
    m_pop->setFont(font);
    m_pop->setStyle(m_style.get());
    exposeMenuToAssistiveTechnology(m_pop.get());
    connect(m_pop.get(), &QMenu::aboutToShow, this, [this] {
        if (!m_poppingUp)
            emit shownByArea();
    });

    // The ticks given here are replaced from the settings whenever the host loads.
    addToggle(m_pop.get(), QStringLiteral("canmovea"), tr("移动"), true);
    addToggle(m_pop.get(), QStringLiteral("totop"), tr("置顶          "), true);
    addSeparator(m_pop.get(), QStringLiteral("wwwww"));
    QMenu *reminders = addSubmenu(m_pop.get(), QStringLiteral("erererwer"), tr("提醒"));
    addItem(reminders, QStringLiteral("m_alarm"), tr("定制提醒"));
    addToggle(reminders, QStringLiteral("suretoshow"), tr("开启健康提醒"), false);
    addSeparator(m_pop.get(), QStringLiteral("eeeeeeeeeeeee"));
    QMenu *settings = addSubmenu(m_pop.get(), QStringLiteral("sets"), tr("设置"));
    addItem(settings, QStringLiteral("set"), tr("时钟设置"));
    addItem(settings, QStringLiteral("cclr"), tr("颜色选择"));
    addItem(settings, QStringLiteral("xiugai"), tr("修改系统时间"));
    addToggle(settings, QStringLiteral("autor"), tr("随系统启动"), true);
    m_pictures = addSubmenu(m_pop.get(), QStringLiteral("cbkpic"), tr("背景选择"));
    addItem(m_pictures, flistName(0), tr("浏览.."));
    addSeparator(m_pop.get(), QStringLiteral("ewewer"));
    addItem(m_pop.get(), QStringLiteral("bbs"), tr("建站解答"));
    addItem(m_pop.get(), QStringLiteral("www"), tr("我们的网站"));
    addItem(m_pop.get(), QStringLiteral("hhhhh"), tr("帮助"));
    addItem(m_pop.get(), QStringLiteral("abb"), tr("关于"));
    addSeparator(m_pop.get(), QStringLiteral("ddddd"));
    addItem(m_pop.get(), QStringLiteral("exit"), tr("退出"));
}

PopupMenu::~PopupMenu() = default;

QAction *PopupMenu::item(const QString &name) const
{
    return m_pop->findChild<QAction *>(name);
}

QAction *PopupMenu::addItem(QMenu *menu, const QString &name, const QString &caption)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setIcon(menupictures::picture(menupictures::keyOf(name)));
    menu->addAction(action);
    return action;
}

QAction *PopupMenu::addToggle(QMenu *menu, const QString &name, const QString &caption, bool ticked)
{
    QAction *action = addItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(ticked);
    return action;
}

QMenu *PopupMenu::addSubmenu(QMenu *menu, const QString &name, const QString &caption)
{
    auto *submenu = new QMenu(caption, menu);
    submenu->setObjectName(name);
    submenu->setFont(menu->font());
    // A style is not handed down to a submenu, which is a window of its own.
    submenu->setStyle(m_style.get());
    exposeMenuToAssistiveTechnology(submenu);
    QAction *action = submenu->menuAction();
    action->setObjectName(name);
    action->setIcon(menupictures::picture(menupictures::keyOf(name)));
    menu->addMenu(submenu);
    return submenu;
}

void PopupMenu::addSeparator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}

void PopupMenu::RefreshFlist()
{
    const QList<QAction *> actions = m_pictures->actions();
    for (QAction *action : actions) {
        if (action->objectName() != flistName(0))
            delete action;
    }

    // Matched without regard to case, so Sea.BMP is listed too. Not by a name filter: the menu is
    // built at start-up, and a filter would load and compile the regular expression engine.
    QFileInfoList files =
        QDir(m_pictureFolder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    files.removeIf([](const QFileInfo &file) {
        return !file.fileName().endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    });
    for (qsizetype i = 0; i < files.size() && i < kMaxPictures; ++i) {
        const QFileInfo &file = files.at(i);
        const QString name = file.fileName();
        auto *action = new QAction(plainCaption(name.left(name.size() - 4)), m_pictures);
        action->setObjectName(flistName(int(i) + 1));
        // The file's own path: on a file system that tells case apart, Sea.BMP is not Sea.bmp.
        const QString path = file.absoluteFilePath();
        connect(action, &QAction::triggered, this, [this, path] { emit pictureChosen(path); });
        m_pictures->addAction(action);
    }
}

void PopupMenu::popup(const QPoint &globalPos)
{
    m_poppingUp = true;
    m_pop->popup(globalPos);
    m_poppingUp = false;
}
