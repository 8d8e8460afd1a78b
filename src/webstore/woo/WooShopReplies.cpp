/*
 * Reads the shop's loosely typed answers into plain values and decides whether the shop is in use.
 * Unusable input gives an empty or absent value and not an exception, so callers test the result.
 */
#include "WooShopReplies.h"

#include "webstore/HtmlText.h"
#include "WooCommerceService.h"

#include "data/BusinessProfile.h"

#include <QJsonDocument>

QJsonObject wooJsonObject(const HttpReply &reply)
{
    return QJsonDocument::fromJson(reply.body).object();
}

QJsonArray wooJsonArray(const HttpReply &reply)
{
    return QJsonDocument::fromJson(reply.body).array();
}

// 12 and " 12 " both give 12, while "12a", a text too large for 64 bits, null and -3 give none.
std::optional<qint64> wooIdOf(const QJsonValue &value)
{
    qint64 id = 0;
    if (value.isDouble())
        id = value.toInteger();
    else if (value.isString()) {
        bool ok = false;
        id = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// "Sal &amp; Pimienta " gives "sal & pimienta"; a value that is not a text gives an empty key.
QString wooNameKey(const QJsonValue &name)
{
    return decodeHtmlEntities(name.toString()).trimmed().toLower();
}

std::optional<BusinessProfile> activeWooSettings(const WooCommerceService &service)
{
    std::optional<BusinessProfile> settings = service.loadWooSettings();
    if (!settings || !settings->wooEnableSync || settings->wooStoreUrl.value_or(QString()).trimmed().isEmpty())
        return std::nullopt;
    return settings;
}
