#pragma once

#include <QString>

#include <optional>

// Text forms of settings values in the store. A conversion that fails returns nullopt, and the
// caller keeps the value it had.
namespace SettingsCodec {

QString fromBool(bool value);
// "True"/"False" in any letter case, or a decimal number (0 false, anything else true).
std::optional<bool> toBool(const QString &text);

// A decimal number rounded to the nearest integer, halves to even; fails for empty or other
// text and for a rounded value outside [min, max].
std::optional<qint64> toInteger(const QString &text, qint64 min, qint64 max);
std::optional<qint16> toInt16(const QString &text);
std::optional<qint32> toInt32(const QString &text);

// The number a text begins with, as a person typed it: blanks, a sign, digits with a decimal
// point and an exponent, read as far as they make a number; full-width digits count as digits.
// A text that begins with no number reads as 0 ("", "abc", "-").
double leadingNumber(const QString &text);

} // namespace SettingsCodec
