/*
 * Turns typed text into a double by first rewriting it in plain form with at most one point, then
 * letting Qt convert it. The sign is split off before plainBody sorts out the marks, and is put
 * back for the conversion. Any doubt about the marks or characters ends in an empty result, never
 * in a partial number.
 */
#include "TypedNumber.h"

#include <QStringList>

#include <cmath>

namespace {

// Digits grouped by thousands: a first group of 1 to 3 digits not starting with 0, then
// groups of exactly three digits, each after the grouping mark.
bool isGroupedWhole(const QString &whole, QChar groupMark)
{
    const QStringList groups = whole.split(groupMark);
    if (groups.size() < 2)
        return false;
    const QString &first = groups.first();
    // Refusing a leading 0 is what lets "0.500" fall through to the decimal reading, 0.5, instead
    // of 500.
    if (first.isEmpty() || first.size() > 3 || first.front() == QLatin1Char('0'))
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3)
            return false;
    }
    return true;
}

// An empty text passes, so "5," and ",5" may lack one side; plainBody refuses the case where both
// are empty.
bool onlyDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The unsigned body in plain form ("1234.5"), or nothing when the marks break the rule.
std::optional<QString> plainBody(const QString &body)
{
    const QChar point = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    const qsizetype lastPoint = body.lastIndexOf(point);
    const qsizetype lastComma = body.lastIndexOf(comma);
    QString whole = body;
    QString fraction;
    bool hasFraction = false;
    if (lastPoint >= 0 && lastComma >= 0) {
        // In "10.000,50" the comma comes last, so the whole part "10.000" loses its points and the
        // result is "10000.50".
        const QChar decimalMark = lastPoint > lastComma ? point : comma;
        const QChar groupMark = decimalMark == point ? comma : point;
        const qsizetype at = body.lastIndexOf(decimalMark);
        whole = body.left(at);
        fraction = body.mid(at + 1);
        hasFraction = true;
        if (whole.contains(decimalMark) || fraction.contains(groupMark)
            || !isGroupedWhole(whole, groupMark))
            return std::nullopt;
        whole.remove(groupMark);
    } else if (lastPoint >= 0) {
        // Grouping is tried before the decimal reading: "1.250" becomes 1250, while "1.25" fails
        // on its two-digit group and stays 1.25.
        if (isGroupedWhole(body, point)) {
            whole = QString(body).remove(point);
        } else {
            if (body.count(point) > 1)
                return std::nullopt;
            whole = body.left(lastPoint);
            fraction = body.mid(lastPoint + 1);
            hasFraction = true;
        }
    } else if (lastComma >= 0) {
        if (body.count(comma) > 1)
            return std::nullopt;
        whole = body.left(lastComma);
        fraction = body.mid(lastComma + 1);
        hasFraction = true;
    }
    if (!onlyDigits(whole) || !onlyDigits(fraction) || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return hasFraction ? whole + point + fraction : whole;
}

} // namespace

std::optional<double> parseTypedNumber(const QString &text)
{
    QString body = text.trimmed();
    QString sign;
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        sign = body.left(1);
        // Only one sign is removed, so "--5" still holds a "-" and is refused by the digit check.
        body.remove(0, 1);
    }
    const std::optional<QString> plain = plainBody(body);
    if (!plain)
        return std::nullopt;
    bool ok = false;
    const double value = (sign + *plain).toDouble(&ok);
    // Digits alone can still exceed the range of a double, which must not come back as infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString notANumberMessage(const QString &text)
{
    return QStringLiteral("\"%1\" no es un número: escribilo como 10000, 10.000,50 o 4500.50.")
        .arg(text.trimmed());
}
