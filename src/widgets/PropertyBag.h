#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The stored properties of one control, in the order they were written. Keys match without
// regard to letter case. A value equal to its writing default is not stored, so a missing key
// reads back as the reading default, which for some properties differs from the writing one.
class PropertyBag
{
public:
    // Stores `value` unless it equals `writeDefault`.
    void write(const QString &key, const QVariant &value, const QVariant &writeDefault);
    // Stores `value` whatever it is.
    void writeAlways(const QString &key, const QVariant &value);
    QVariant read(const QString &key, const QVariant &readDefault) const;

    bool contains(const QString &key) const;
    void remove(const QString &key);
    void clear() { m_entries.clear(); }
    QStringList keys() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const QString &key) const;

    QList<QPair<QString, QVariant>> m_entries;
};
