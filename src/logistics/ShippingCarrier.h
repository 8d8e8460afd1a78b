#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One carrier account kept on the vendor's cloud, as the cloud lists it. providerName is
// "andreani", "correo_argentino", "manual" or "custom" (any other text is shown like "custom").
struct ShippingCarrier
{
    qint64 id = 0;
    QString providerName;
    QString displayName;
    QString defaultServiceType;
    bool isActive = false;
};

// What a carrier write gives instead of an error: whether the cloud accepted it and its text
// (empty when it sent none), or the failure's text. providerId only for an add, isActive only
// for a toggle.
struct CarrierResult
{
    bool success = false;
    QString message;
    std::optional<qint64> providerId;
    std::optional<bool> isActive;
};

// The credentials of one account, sent as one JSON object in this order.
using CarrierCredentials = QList<QPair<QString, QString>>;
