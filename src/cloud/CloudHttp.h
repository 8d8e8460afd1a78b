#pragma once

#include "app/HttpExchange.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class OrderedJsonWriter;

// JSON object members in the order they are sent.
using JsonFields = QList<QPair<QString, QJsonValue>>;

// "name=value" with the value percent-encoded.
QString queryItem(const QString &name, const QString &value);
// The base followed by the path and, when there is one, "?" and the query text.
QUrl cloudUrl(const QString &base, const QString &path, const QString &query = QString());
// The fields as one JSON object, in order; a later member of the same name replaces the value
// of the earlier one in its place.
QByteArray jsonBody(const JsonFields &fields);
// The same members written into the object open in the writer (whole numbers as integers,
// nested objects and arrays as QJsonDocument writes them).
void writeJsonFields(OrderedJsonWriter &json, const JsonFields &fields);
// The fields with the extra ones added after them (same-name members replaced in place).
JsonFields withFields(JsonFields fields, const JsonFields &extra);
