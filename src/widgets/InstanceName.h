#pragma once

#include <QString>
#include <QWidget>

// The name a control takes when its host gives it none: its kind followed by its number among
// the controls of that kind already on the same parent ("isButton1", "isButton2", ...).
template <typename Control>
QString instanceName(const Control *self, const QWidget *parent, const QString &kind)
{
    int n = 1;
    if (parent) {
        for (const QObject *o : parent->children()) {
            if (o != self && qobject_cast<const Control *>(o))
                ++n;
        }
    }
    return kind + QString::number(n);
}
