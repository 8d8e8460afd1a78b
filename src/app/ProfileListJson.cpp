/*
 * Converts the profile list to and from its JSON text. Encoding writes members in a fixed order
 * through OrderedJsonWriter; decoding goes through QJsonDocument and rejects only text that is not
 * a JSON object. Smaller defects cost a single entry or value.
 */
#include "ProfileListJson.h"

#include "JsonValueText.h"
#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

QByteArray encodeProfileList(const ProfileList &list)
{
    OrderedJsonWriter json;
    json.beginObject();
    json.key(QStringLiteral("activo"));
    if (list.activo)
        json.string(*list.activo);
    else
        json.null();
    json.key(QStringLiteral("perfiles"));
    json.beginArray();
    for (const ProfileEntry &entry : list.perfiles) {
        json.beginObject();
        json.key(QStringLiteral("id"));
        json.string(entry.id);
        json.key(QStringLiteral("nombre"));
        json.string(entry.nombre);
        json.key(QStringLiteral("creado"));
        json.string(entry.creado.toIsoLocal());
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.toUtf8();
}

std::optional<ProfileList> decodeProfileList(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    ProfileList list;
    const QJsonValue activo = object.value(QStringLiteral("activo"));
    // A value of another type leaves activo unset, just like null.
    if (activo.isString())
        list.activo = activo.toString();

    // A missing or non-array "perfiles" reads as an empty list, not as damage.
    const QJsonArray perfiles = object.value(QStringLiteral("perfiles")).toArray();
    for (const QJsonValue &element : perfiles) {
        if (!element.isObject())
            continue;
        const QJsonObject item = element.toObject();
        ProfileEntry entry;
        entry.id = jsonValueText(item.value(QStringLiteral("id")));
        // Only emptiness is tested; whether the id can name a file is checked later by
        // ProfileStore.
        if (entry.id.isEmpty())
            continue;
        entry.nombre = jsonValueText(item.value(QStringLiteral("nombre")));
        // The substitute time is not written back here, so it differs on each load until the list
        // is saved.
        entry.creado = DateTime::parseIso(jsonValueText(item.value(QStringLiteral("creado"))))
                           .value_or(DateTime::now());
        list.perfiles.append(entry);
    }
    return list;
}
