#pragma once

#include <QObject>
#include <QString>

#include <memory>

class MenuStyle;
class QAction;
class QMenu;
class QPoint;

// The program's one command menu, m_pop: its tree of items with their captions, ticks and
// pictures, and the background-picture submenu filled from a folder. It only shows the items;
// what an item does is up to whoever connects to it.
class PopupMenu : public QObject
{
    Q_OBJECT

public:
    // The background submenu lists at most this many pictures after its browse item.
    static constexpr int kMaxPictures = 26;

    explicit PopupMenu(QObject *parent = nullptr);
    ~PopupMenu() override;

    QMenu *menu() const { return m_pop.get(); }
    // The item (or submenu item) with this name, e.g. "totop", "flist(0)"; null when none.
    QAction *item(const QString &name) const;

    // The folder whose *.bmp files the background submenu lists.
    void setPictureFolder(const QString &folder) { m_pictureFolder = folder; }
    QString pictureFolder() const { return m_pictureFolder; }
    // Rebuilds the picture items flist(1) ... from the folder, in file-name order.
    void RefreshFlist();

    void popup(const QPoint &globalPos);

signals:
    // A picture item was chosen: the file's full path.
    void pictureChosen(const QString &path);
    // The menu is about to show other than through popup(): a notification area that draws the
    // menu itself from the items Qt exports has opened it. Its aboutToHide follows when the area
    // reports the closing, which not every area does.
    void shownByArea();

private:
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption);
    QAction *addToggle(QMenu *menu, const QString &name, const QString &caption, bool ticked);
    QMenu *addSubmenu(QMenu *menu, const QString &name, const QString &caption);
    void addSeparator(QMenu *menu, const QString &name);

    // Declared first so that it goes last: the menus use it until they are gone.
    std::unique_ptr<MenuStyle> m_style;
    std::unique_ptr<QMenu> m_pop;
    QMenu *m_pictures = nullptr;
    QString m_pictureFolder;
    bool m_poppingUp = false;
};
