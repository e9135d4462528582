/*
 * Maps each pop-up menu item's name to the picture drawn beside it. keyOf turns an item's object
 * name into a "#" key, and picture looks that key up in a fixed table, then fetches the pixmap
 * from pictures::picture by the table's picture name. keys lists the table's keys. A key with no
 * entry gives a null pixmap, so its item shows no picture.
 */
#include "shell/MenuPictures.h"

#include "widgets/Pictures.h"

#include <algorithm>
#include <map>

namespace menupictures {

namespace {

// Each key's picture, by its name in the picture table.
const std::map<QString, QString> &pictureNames()
{
    // Built once on first use and kept for the program's life. std::map keeps the keys sorted, not
    // in the order written here.
    static const std::map<QString, QString> table = {
        {QStringLiteral("#totop"), QStringLiteral("windowOnTop")},
        {QStringLiteral("#set"), QStringLiteral("gear")},
        {QStringLiteral("#exit"), QStringLiteral("power")},
        {QStringLiteral("#canmove"), QStringLiteral("moveArrowsGrey")},
        {QStringLiteral("#abb"), QStringLiteral("info")},
        {QStringLiteral("#sets"), QStringLiteral("sliders")},
        {QStringLiteral("#cclr"), QStringLiteral("palette")},
        {QStringLiteral("#cbkpic"), QStringLiteral("landscape")},
        {QStringLiteral("#flist:0"), QStringLiteral("folder")},
        {QStringLiteral("#m_alarm"), QStringLiteral("bell")},
        {QStringLiteral("#canmovea"), QStringLiteral("moveArrows")},
        {QStringLiteral("#hhhhh"), QStringLiteral("help")},
        {QStringLiteral("#erererwer"), QStringLiteral("alarmClock")},
    };
    return table;
}

} // namespace

QStringList keys()
{
    QStringList list;
    // Walks the map in key order, so the list comes out sorted.
    for (const auto &entry : pictureNames())
        list.append(entry.first);
    return list;
}

QPixmap picture(const QString &key)
{
    const auto found = pictureNames().find(key);
    // An unknown key such as "#bbs" yields a default-constructed, null QPixmap rather than an
    // error.
    return found == pictureNames().end() ? QPixmap() : pictures::picture(found->second);
}

QString keyOf(const QString &itemName)
{
    // Items of a control array, name(index), are keyed name:index. Read by hand: the menu is
    // built at start-up, where a regular expression would load and compile the whole engine.
    const qsizetype open = itemName.indexOf(QLatin1Char('('));
    // open > 0 demands at least one character before the parenthesis, so "()" or "(3)" fall
    // through to the plain key.
    if (open > 0 && itemName.endsWith(QLatin1Char(')'))) {
        const QStringView name = QStringView(itemName).left(open);
        // Takes what lies between the first "(" and the final ")". For "flist(12)", size is 9 and
        // open is 5, so it takes 9 - 5 - 2 = 2 characters from index 6, giving "12".
        const QStringView index =
            QStringView(itemName).sliced(open + 1, itemName.size() - open - 2);
        const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        // An empty index, a name with anything but letters, digits or "_", or an index with a
        // non-digit gives the whole name as the key, so "a(b)" becomes "#a(b)".
        if (!index.isEmpty() && std::all_of(name.begin(), name.end(), isWord) &&
            std::all_of(index.begin(), index.end(), [](QChar c) { return c.isDigit(); }))
            return QLatin1Char('#') + name.toString() + QLatin1Char(':') + index.toString();
    }
    return QLatin1Char('#') + itemName;
}

} // namespace menupictures
