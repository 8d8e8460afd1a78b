/*
 * Sends current product stock to the publications through a queue keyed by product syncId. push
 * only enqueues; sendOnce does the work when the queue calls it, and MeliAfterSalePushes routes
 * the after-sale calls here.
 */
#include "MeliStockPushes.h"

#include "MeliBridge.h"

#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/storage/SyncQueries.h"

MeliStockPushes::MeliStockPushes(std::function<Database &()> database)
    : m_database(std::move(database)),
      m_queue([this](QString productSyncId,
                     bool withPrice) { return sendOnce(std::move(productSyncId), withPrice); },
              [](bool &gathered, const bool &asked) { gathered = gathered || asked; })
{
}

QCoro::Task<bool> MeliStockPushes::push(QString productSyncId, bool withPrice)
{
    return m_queue.push(std::move(productSyncId), withPrice);
}

QCoro::Task<bool> MeliStockPushes::sendOnce(QString productSyncId, bool withPrice)
{
    try {
        // The product is read at sending time, not when the push was asked for, so a collapsed
        // push carries the latest stored values.
        const std::optional<::Product> product =
            filterBySyncId(productCollection(m_database()).query(), productSyncId).first();
        if (!product)
            co_return false;
        const CloudApiClient client = co_await openCloudApiClient();
        const QJsonObject reply = co_await updateMeliItem(
            client, withPrice ? std::optional<double>(product->price) : std::nullopt, productSyncId,
            qint64(effectiveStock(*product)));
        co_return bridgeSucceeded(reply);
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<> MeliAfterSalePushes::pushWooStock(::Product product)
{
    co_await m_before.pushWooStock(std::move(product));
}

// Stock and price values from the caller are not sent; the price's presence only decides whether
// the stored price goes along.
QCoro::Task<bool> MeliAfterSalePushes::pushMeliPriceStock(QString productSyncId, qint64,
                                                          std::optional<double> price)
{
    co_return co_await m_pushes.push(std::move(productSyncId), price.has_value());
}
