#pragma once

#include <QString>
#include <QStringList>

// What store_saver writes as generation n, known to the test that checks what it left behind.
// Both sections are large, so that a save takes long enough to be killed in the middle of it.
namespace savergen {

inline constexpr int kAlarms = 1500;

// The settings carry their generation in BkPic, followed by a long tail that a torn file would
// cut short.
inline QString picture(int n)
{
    return QStringLiteral("generation %1|").arg(n) + QString(60000, QLatin1Char('p')) +
           QStringLiteral("|end");
}

// The generation a picture text names; -1 when it is not one that picture(n) wrote whole.
inline int generationOf(const QString &text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    bool ok = false;
    const int n = bar > 11 ? text.mid(11, bar - 11).toInt(&ok) : -1;
    return ok && text == picture(n) ? n : -1;
}

inline QStringList alarms(int n)
{
    QStringList values;
    for (int i = 0; i < kAlarms; ++i)
        values.append(QStringLiteral("%1:%2!generation %3, alarm %4")
                          .arg(i / 60 % 24, 2, 10, QLatin1Char('0'))
                          .arg(i % 60, 2, 10, QLatin1Char('0'))
                          .arg(n)
                          .arg(i));
    return values;
}

} // namespace savergen
