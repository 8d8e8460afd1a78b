#pragma once

#include "ShippingApiService.h"
#include "ShippingCarrier.h"

#include "app/StateHolder.h"

#include <QList>
#include <QString>

#include <optional>

// The carrier accounts as the cloud lists them, shared by the carriers tab, the dispatch
// dialog and the deliveries hub. It loads when first read and again at each invalidate(); a
// load started earlier that ends after a newer one began is dropped, so the last
// invalidation decides what the screens show.
class CarriersState final : public StateHolderBase
{
    Q_OBJECT

public:
    enum class Phase { Loading, Ready, Failed };

    explicit CarriersState(ShippingApiService service = ShippingApiService(),
                           QObject *parent = nullptr)
        : StateHolderBase(parent), m_service(service)
    {
    }

    // The process's holder, or the installed one.
    static CarriersState &instance();
    // Replaces the process holder (nullptr restores its own). The caller keeps ownership.
    static void setInstance(CarriersState *state);

    // Starts the first load; the phase is Loading until it ends.
    Phase phase();
    // The list of the last load, without waiting: none before the first one ended.
    const std::optional<QList<ShippingCarrier>> &held() const { return m_carriers; }
    const QString &error() const { return m_error; }

    void invalidate() override;

private:
    QCoro::Task<> load(int generation);

    ShippingApiService m_service;
    std::optional<QList<ShippingCarrier>> m_carriers;
    QString m_error;
    Phase m_phase = Phase::Loading;
    bool m_started = false;
    int m_generation = 0;
};
