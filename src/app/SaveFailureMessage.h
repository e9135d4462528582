#pragma once

#include "core/SettingsStore.h"

#include <QString>

// What the person is told when the settings store cannot be written: where, and why in a few
// words of their own language rather than the system's error text.
QString saveFailureMessage(const QString &path, const SettingsStore::WriteFailure &failure);
