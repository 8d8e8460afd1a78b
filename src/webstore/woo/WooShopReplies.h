#pragma once

#include "app/HttpExchange.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>

#include <optional>

class WooCommerceService;
struct BusinessProfile;

// How the push, taxonomy, image and stock operations read the shop's answers and settings.

// The answer's body as a JSON object or array; empty when it is not one.
QJsonObject wooJsonObject(const HttpReply &reply);
QJsonArray wooJsonArray(const HttpReply &reply);
// A shop id given as a number or a digit text; none for anything else, 0 and below included.
std::optional<qint64> wooIdOf(const QJsonValue &value);
// A name the shop sent, its HTML entities read back, trimmed and lower-cased: the key that
// names are matched by.
QString wooNameKey(const QJsonValue &name);
// The settings record when the shop is switched on with an address; else none.
std::optional<BusinessProfile> activeWooSettings(const WooCommerceService &service);
