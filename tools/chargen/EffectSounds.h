#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The assistant's sound effects, synthesised: short, quiet and soft-edged, so that they sit
// beside a looping alarm sound without startling anyone.
namespace EffectSounds {

struct Effect
{
    QString name; // the animation whose first frame starts it
    QByteArray wav;
};

std::vector<Effect> all();

} // namespace EffectSounds
