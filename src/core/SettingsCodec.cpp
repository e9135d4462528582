#include "core/SettingsCodec.h"

#include "core/Rounding.h"

#include <cmath>
#include <limits>

namespace SettingsCodec {

namespace {

bool isAsciiSpace(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipBlanks(QStringView t, qsizetype i)
{
    while (i < t.size() && isAsciiSpace(t.at(i)))
        ++i;
    return i;
}

// The length of the decimal number that starts at `from`: a sign, digits with an optional
// decimal point (or a point and digits), and an exponent when digits follow its letter; 0 when
// no number starts there. Scanned in one pass: a regular expression for this backtracks on a
// long run of digits that ends in another character, and a megabyte of them in a hand-edited
// store would hold the start-up for hours.
qsizetype numberLength(QStringView t, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = t.size();
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isAsciiDigit(t.at(i)))
            ++i;
        return i - start;
    };
    const auto sign = [&] {
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
    };
    sign();
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return 0;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        const qsizetype mantissaEnd = i;
        ++i;
        sign();
        if (digits() == 0)
            i = mantissaEnd;
    }
    return i - from;
}

std::optional<double> finiteValue(QStringView number)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole text as one decimal number, blanks around it allowed.
std::optional<double> toNumber(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = numberLength(text, start);
    if (length == 0 || skipBlanks(text, start + length) != text.size())
        return std::nullopt;
    return finiteValue(QStringView(text).mid(start, length));
}

} // namespace

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> toBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = toNumber(text))
        return *number != 0.0;
    return std::nullopt;
}

std::optional<qint64> toInteger(const QString &text, qint64 min, qint64 max)
{
    const auto number = toNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfEven(*number);
    if (rounded < double(min) || rounded > double(max))
        return std::nullopt;
    return qint64(rounded);
}

std::optional<qint16> toInt16(const QString &text)
{
    if (const auto v =
            toInteger(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return qint16(*v);
    return std::nullopt;
}

std::optional<qint32> toInt32(const QString &text)
{
    if (const auto v =
            toInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        return qint32(*v);
    return std::nullopt;
}

std::optional<double> leadingNumber(const QString &text)
{
    // Compatibility folding turns full-width digits and signs into their ASCII forms.
    const QString folded = text.normalized(QString::NormalizationForm_KC);
    const qsizetype start = skipBlanks(folded, 0);
    const qsizetype length = numberLength(folded, start);
    if (length == 0)
        return std::nullopt;
    return finiteValue(QStringView(folded).mid(start, length));
}

} // namespace SettingsCodec
