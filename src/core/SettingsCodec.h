#pragma once

#include <QString>

#include <optional>

// Text forms of settings values in the store. A conversion that fails returns nullopt, and the
// caller keeps the value it had.
namespace SettingsCodec {

QString fromBool(bool value);
// "True"/"False" in any letter case, or a decimal number (0 false, anything else true).
std::optional<bool> toBool(const QString &text);

// A decimal number (blanks around it, a sign, ASCII digits with an optional decimal point, an
// optional exponent) rounded to the nearest integer, halves to even; fails for empty or other
// text and for a rounded value outside [min, max].
std::optional<qint64> toInteger(const QString &text, qint64 min, qint64 max);
std::optional<qint16> toInt16(const QString &text);
std::optional<qint32> toInt32(const QString &text);

// The number a text begins with, as a person typed it ("12a" is 12): the grammar of the stored
// numbers above, read as far as it makes a number; full-width digits and signs count as theirs.
// Nullopt when the text begins with no number ("", "abc", "-", ".") or it is not finite.
std::optional<double> leadingNumber(const QString &text);

} // namespace SettingsCodec
