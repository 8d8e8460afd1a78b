/*
 * Turns the attention-hours settings into compact JSON text and back, and keeps that text under a
 * single preference. Storing runs humanHoursToJson and hands the text to PreferenceStore; loading
 * parses the text and passes the object to humanHoursFromJson. Reading starts from
 * default-constructed settings and overwrites only what is usable, so the defaults live in
 * HumanHoursSettings alone. Loading and storing both absorb std::exception, so callers get no sign
 * of a failure.
 */
#include "HumanHoursJson.h"

#include "app/JsonValueText.h"
#include "app/OrderedJsonWriter.h"
#include "data/PreferenceStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <stdexcept>

QString humanHoursToJson(const HumanHoursSettings &settings)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    json.key(QStringLiteral("bubbleEnabled"));
    json.boolean(settings.bubbleEnabled);
    json.key(QStringLiteral("bubbleMessage"));
    json.string(settings.bubbleMessage);
    json.key(QStringLiteral("humanHoursEnabled"));
    json.boolean(settings.humanHoursEnabled);
    json.key(QStringLiteral("startTime"));
    json.string(settings.startTime);
    json.key(QStringLiteral("endTime"));
    json.string(settings.endTime);
    json.key(QStringLiteral("days"));
    json.beginArray();
    for (int day : settings.days)
        json.integer(day);
    json.endArray();
    json.endObject();
    return json.text();
}

QString timeTextOrDefault(const QString &text, const QString &fallback)
{
    // Only the digit pattern counts: " 09:30 " is trimmed and kept, while "9:30" gives the
    // fallback.
    static const QRegularExpression shape(QStringLiteral("^\\d{2}:\\d{2}$"));
    const QString trimmed = text.trimmed();
    return shape.match(trimmed).hasMatch() ? trimmed : fallback;
}

HumanHoursSettings humanHoursFromJson(const QJsonObject &object)
{
    HumanHoursSettings settings;
    const QJsonValue days = object.value(QStringLiteral("days"));
    // An array replaces the default days even when nothing in it is usable, so [] means no days.
    // With [1, "2", 7, 1] the result is 1, 2, 1: 7 is out of range and duplicates stay.
    if (days.isArray()) {
        settings.days.clear();
        for (const QJsonValue &element : days.toArray()) {
            bool ok = false;
            const int day = jsonValueText(element).toInt(&ok);
            if (ok && day >= 0 && day <= 6)
                settings.days.append(day);
        }
    }
    const QJsonValue bubble = object.value(QStringLiteral("bubbleEnabled"));
    settings.bubbleEnabled = bubble.isBool() ? bubble.toBool() : true;
    const QJsonValue message = object.value(QStringLiteral("bubbleMessage"));
    // Missing and null pass here, read as empty text below and so keep the default message.
    if (!message.isUndefined() && !message.isNull() && !message.isString())
        throw std::runtime_error("bubbleMessage is not text");
    if (!message.toString().trimmed().isEmpty())
        settings.bubbleMessage = message.toString().trimmed();
    // Off unless the member is exactly JSON true, whereas bubbleEnabled above falls back to on.
    settings.humanHoursEnabled = object.value(QStringLiteral("humanHoursEnabled"))
                                 == QJsonValue(true);
    settings.startTime = timeTextOrDefault(jsonValueText(object.value(QStringLiteral("startTime"))),
                                           settings.startTime);
    settings.endTime = timeTextOrDefault(jsonValueText(object.value(QStringLiteral("endTime"))),
                                         settings.endTime);
    return settings;
}

HumanHoursSettings loadHumanHours()
{
    try {
        const QString text =
            PreferenceStore::instance().stringValue(kHumanHoursPreference).value_or(QString());
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Empty or malformed text makes fromJson return a null document rather than throw, so it
        // ends at the defaults below.
        if (document.isObject())
            return humanHoursFromJson(document.object());
    } catch (const std::exception &) {
        // An unreadable or damaged preference keeps the defaults.
    }
    return HumanHoursSettings();
}

void storeHumanHours(const HumanHoursSettings &settings)
{
    try {
        PreferenceStore::instance().setString(kHumanHoursPreference, humanHoursToJson(settings));
    } catch (const std::exception &) {
        // The value shown stays set; the next start reads what was stored before.
    }
}
