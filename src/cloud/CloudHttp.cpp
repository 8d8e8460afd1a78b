#include "CloudHttp.h"

#include "app/OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void writeValue(OrderedJsonWriter &json, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        json.boolean(value.toBool());
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            json.integer(qint64(number));
        else
            json.number(number);
        break;
    }
    case QJsonValue::String:
        json.string(value.toString());
        break;
    case QJsonValue::Array:
        json.encoded(
            QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)));
        break;
    case QJsonValue::Object:
        json.encoded(
            QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)));
        break;
    default:
        json.null();
        break;
    }
}

} // namespace

QString queryItem(const QString &name, const QString &value)
{
    return name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl cloudUrl(const QString &base, const QString &path, const QString &query)
{
    return QUrl(base + path + (query.isEmpty() ? QString() : QLatin1Char('?') + query));
}

JsonFields withFields(JsonFields fields, const JsonFields &extra)
{
    for (const auto &field : extra) {
        const auto same = std::find_if(fields.begin(), fields.end(),
                                       [&](const auto &held) { return held.first == field.first; });
        if (same != fields.end())
            same->second = field.second;
        else
            fields.append(field);
    }
    return fields;
}

void writeJsonFields(OrderedJsonWriter &json, const JsonFields &fields)
{
    for (const auto &[name, value] : withFields({}, fields)) {
        json.key(name);
        writeValue(json, value);
    }
}

QByteArray jsonBody(const JsonFields &fields)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    writeJsonFields(json, fields);
    json.endObject();
    return json.toUtf8();
}
