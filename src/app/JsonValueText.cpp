/*
 * Converts one JSON value to plain text by its type, sharing the number format of
 * OrderedJsonWriter for what is not held as an integer.
 */
#include "JsonValueText.h"

#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

QString jsonValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const QVariant number = value.toVariant();
        // Integers keep all their digits this way: 9007199254740993 would become 9007199254740992
        // as a double. A whole number beyond 64 bits takes the other path and gains ".0".
        if (number.typeId() == QMetaType::LongLong)
            return QString::number(number.toLongLong());
        return OrderedJsonWriter::numberText(value.toDouble());
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}
