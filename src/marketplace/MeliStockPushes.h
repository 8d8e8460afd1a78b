#pragma once

#include "app/PushQueue.h"
#include "pos/sales/AfterSalePushes.h"

#include <QString>

#include <QCoroTask>

#include <functional>

class Database;

// Sends a product's stock (and, when asked, its price) to its Mercado Libre publications as
// stored at the moment of sending: the effective stock truncated, the sale price. Pushes of
// one product never overlap; those asked for meanwhile collapse into one more push, which
// they all await. A push needs no right and never raises: any failure answers false.
class MeliStockPushes
{
public:
    explicit MeliStockPushes(std::function<Database &()> database);

    QCoro::Task<bool> push(QString productSyncId, bool withPrice);

private:
    QCoro::Task<bool> sendOnce(QString productSyncId, bool withPrice);

    std::function<Database &()> m_database;
    PushQueue<QString, bool, bool> m_queue;
};

// The after-sale pushes with the Mercado Libre one through MeliStockPushes; the WooCommerce
// push stays with the pushes installed before.
class MeliAfterSalePushes final : public AfterSalePushes
{
public:
    MeliAfterSalePushes(MeliStockPushes &pushes, AfterSalePushes &before)
        : m_pushes(pushes), m_before(before)
    {
    }
    QCoro::Task<> pushWooStock(::Product product) override;
    // The stock sent is the one stored when the push goes out.
    QCoro::Task<bool> pushMeliPriceStock(QString productSyncId, qint64 stock,
                                         std::optional<double> price) override;

private:
    MeliStockPushes &m_pushes;
    AfterSalePushes &m_before;
};
