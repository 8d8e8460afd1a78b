#include "TypedNumber.h"

#include <cmath>

std::optional<double> parseTypedNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString normalized;
    normalized.reserve(trimmed.size());
    int digits = 0;
    int marks = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
            normalized.append(c);
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (++marks > 1)
                return std::nullopt;
            normalized.append(QLatin1Char('.'));
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
            normalized.append(c);
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = normalized.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString notANumberMessage(const QString &text)
{
    return QStringLiteral("\"%1\" no es un número: usá una sola coma o punto decimal, "
                          "sin separador de miles.")
        .arg(text.trimmed());
}
