#include "shell/MenuPictures.h"

#include "widgets/Pictures.h"

#include <QRegularExpression>

#include <map>

namespace menupictures {

namespace {

// Each key's picture, by its name in the picture table.
const std::map<QString, QString> &pictureNames()
{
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
    for (const auto &entry : pictureNames())
        list.append(entry.first);
    return list;
}

QPixmap picture(const QString &key)
{
    const auto found = pictureNames().find(key);
    return found == pictureNames().end() ? QPixmap() : pictures::picture(found->second);
}

QString keyOf(const QString &itemName)
{
    // Items of a control array, name(index), are keyed name:index.
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(itemName);
    if (m.hasMatch())
        return QLatin1Char('#') + m.captured(1) + QLatin1Char(':') + m.captured(2);
    return QLatin1Char('#') + itemName;
}

} // namespace menupictures
