#include "core/SettingsCodec.h"

#include "core/Rounding.h"

#include <QRegularExpression>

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

// Whether the whole text is one decimal number, blanks around it allowed: a sign, digits with
// an optional decimal point (or a point and digits), and an optional exponent. Scanned in one
// pass: a regular expression for this backtracks on a long run of digits that ends in another
// character, and a megabyte of them in a hand-edited store would hold the start-up for hours.
bool isDecimal(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto skip = [&](auto accept) {
        const qsizetype from = i;
        while (i < n && accept(t.at(i)))
            ++i;
        return i - from;
    };
    const auto sign = [&] {
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
    };
    skip(isAsciiSpace);
    sign();
    const qsizetype whole = skip(isAsciiDigit);
    qsizetype fraction = 0;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        fraction = skip(isAsciiDigit);
    }
    if (whole == 0 && fraction == 0)
        return false;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        sign();
        if (skip(isAsciiDigit) == 0)
            return false;
    }
    skip(isAsciiSpace);
    return i == n;
}

std::optional<double> toNumber(const QString &text)
{
    if (!isDecimal(text))
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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

double leadingNumber(const QString &text)
{
    static const QRegularExpression leading(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    // Compatibility folding turns full-width digits and signs into their ASCII forms.
    const QString folded = text.normalized(QString::NormalizationForm_KC);
    const QRegularExpressionMatch match = leading.match(folded);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace SettingsCodec
