/*
 * Turns the loose JSON values of pulled rows into optional texts, times, numbers, flags and lists.
 * Times, and numbers that do not arrive as JSON numbers, go through pulledText, so null and
 * missing keys give none there too. The flag reader builds on readInt and the text list on
 * readJsonList; no state is shared.
 */
#include "PullValues.h"

#include "app/JsonValueText.h"

#include <QJsonDocument>

#include <cmath>

// A whole number sent as a decimal (1.0) reads as its digits, as the ids and codes it names are
// matched as texts; every other value reads as its plain text form.
std::optional<QString> pulledText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const double number = value.toDouble();
    // The bound lies below 2^53, where a double still holds each whole number exactly: 3.0 gives
    // "3", while 2.5 goes on to jsonValueText.
    if (value.isDouble() && std::trunc(number) == number && std::abs(number) < 9e15)
        return QString::number(value.toInteger());
    return jsonValueText(value);
}

std::optional<QString> pulledNonEmptyText(const QJsonValue &value)
{
    std::optional<QString> text = pulledText(value);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<DateTime> readTime(const QJsonValue &value)
{
    const std::optional<QString> text = pulledText(value);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return DateTime::parseIso(text->trimmed());
}

std::optional<qint64> readMicros(const QJsonValue &value)
{
    const std::optional<DateTime> time = readTime(value);
    if (!time)
        return std::nullopt;
    return time->microsecondsSinceEpoch();
}

std::optional<qint64> readInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        return qint64(std::trunc(number));
    }
    const std::optional<QString> text = pulledText(value);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 number = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<double> readDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    const std::optional<QString> text = pulledText(value);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double number = text->trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

bool readFlag(const QJsonValue &value)
{
    // Booleans leave before readInt, so the result does not hang on how they are spelled as text.
    if (value.isBool())
        return false;
    // readInt truncates numbers, so 1.9 counts as true as well; none compares unequal to 1.
    return readInt(value) == 1;
}

QJsonArray readJsonList(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (!value.isString() || value.toString().isEmpty())
        return {};
    // A text that fails to parse gives a null document, which is no array and so ends as the empty
    // list.
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    return document.isArray() ? document.array() : QJsonArray();
}

QStringList readTextList(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &element : readJsonList(value)) {
        if (const std::optional<QString> text = pulledText(element))
            texts.append(*text);
    }
    return texts;
}
