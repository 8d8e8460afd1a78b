#pragma once

#include "ShippingCarrier.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The refusal of a carrier write to a user without "shipping.manage".
inline const QString kCarrierPermissionRefusal =
    QStringLiteral("Tu usuario no tiene permiso para gestionar carriers.");

// {"license_key": the cloud account key, "machine_id": this computer's identifier}, the start
// of every carrier request.
QCoro::Task<QList<QPair<QString, QString>>> shippingAccountParams();

// Reads one element of the carrier list; throws std::runtime_error (with a text naming the
// field, never a value) when it is not an object, has no numeric "id" or holds a field of
// another type. An account is active only when its numeric "is_active" is 1.
ShippingCarrier parseShippingCarrier(const QJsonValue &element);

// The client of the vendor cloud's carrier endpoints ("/shipping/providers" on the cloud API
// base). It keeps nothing: every call reads the installation's base URL and account key and
// the machine identifier anew and makes one request. Nothing raises out of it: the list
// reduces a failure to no carriers (and one debug line naming the failure, never the URL or
// the key), a write to a CarrierResult with success false. The writes check
// "shipping.manage" first and send nothing without it.
class ShippingApiService
{
public:
    static constexpr std::chrono::milliseconds kTimeLimit{15000};

    explicit ShippingApiService(std::chrono::milliseconds timeLimit = kTimeLimit)
        : m_timeLimit(timeLimit)
    {
    }

    // The accounts in the cloud's order, paused ones too.
    QCoro::Task<QList<ShippingCarrier>> listCarriers() const;
    QCoro::Task<CarrierResult> addCarrier(QString providerName, QString displayName,
                                          QString serviceType,
                                          CarrierCredentials credentials) const;
    // Credentials are sent only when given with at least one key.
    QCoro::Task<CarrierResult> updateCarrier(qint64 id, QString displayName,
                                             QString defaultServiceType, bool isActive,
                                             std::optional<CarrierCredentials> credentials) const;
    QCoro::Task<CarrierResult> toggleCarrier(qint64 id, bool isActive) const;
    QCoro::Task<CarrierResult> deleteCarrier(qint64 id) const;

private:
    std::chrono::milliseconds m_timeLimit;
};
