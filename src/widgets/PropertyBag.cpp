/*
 * Keeps the entries in a list that is searched in order. Every lookup goes through indexOf, so
 * writing, reading, contains and remove all match keys without regard to case, and overwriting a
 * value keeps the entry where it was.
 */
#include "widgets/PropertyBag.h"

#include <QStringList>

void PropertyBag::write(const QString &key, const QVariant &value, const QVariant &writeDefault)
{
    if (value == writeDefault) {
        // A default is not stored; an earlier stored value under the key must not survive it.
        remove(key);
        return;
    }
    writeAlways(key, value);
}

void PropertyBag::writeAlways(const QString &key, const QVariant &value)
{
    const qsizetype i = indexOf(key);
    // Overwriting keeps the entry's place and its first spelling: writing "caption" after
    // "Caption" leaves the key "Caption".
    if (i >= 0)
        m_entries[i].second = value;
    else
        m_entries.append({key, value});
}

QVariant PropertyBag::read(const QString &key, const QVariant &readDefault) const
{
    const qsizetype i = indexOf(key);
    return i >= 0 ? m_entries.at(i).second : readDefault;
}

bool PropertyBag::contains(const QString &key) const
{
    return indexOf(key) >= 0;
}

void PropertyBag::remove(const QString &key)
{
    const qsizetype i = indexOf(key);
    if (i >= 0)
        m_entries.removeAt(i);
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto &e : m_entries)
        out << e.first;
    return out;
}

qsizetype PropertyBag::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // The first case-insensitive match wins; writeAlways never adds a second one.
        if (m_entries.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
