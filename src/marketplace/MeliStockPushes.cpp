#include "MeliStockPushes.h"

#include "MeliBridge.h"

#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/storage/SyncQueries.h"

#include <QCoroSignal>
#include <QObject>

namespace {

// One more push of a product, awaited by the requests that it collapses.
class NextPush : public QObject
{
    Q_OBJECT

public:
    bool withPrice = false;
    bool result = false;

Q_SIGNALS:
    void sent();
};

} // namespace

struct MeliStockPushes::Product
{
    std::shared_ptr<NextPush> next;
};

MeliStockPushes::MeliStockPushes(std::function<Database &()> database)
    : m_database(std::move(database))
{
}

MeliStockPushes::~MeliStockPushes() = default;

QCoro::Task<bool> MeliStockPushes::push(QString productSyncId, bool withPrice)
{
    if (const std::shared_ptr<Product> running = m_running.value(productSyncId)) {
        if (!running->next)
            running->next = std::make_shared<NextPush>();
        const std::shared_ptr<NextPush> next = running->next;
        next->withPrice = next->withPrice || withPrice;
        co_await qCoro(next.get(), &NextPush::sent);
        co_return next->result;
    }
    const auto running = std::make_shared<Product>();
    m_running.insert(productSyncId, running);
    const bool result = co_await sendOnce(productSyncId, withPrice);
    while (const std::shared_ptr<NextPush> next = std::exchange(running->next, nullptr)) {
        next->result = co_await sendOnce(productSyncId, next->withPrice);
        Q_EMIT next->sent();
    }
    m_running.remove(productSyncId);
    co_return result;
}

QCoro::Task<bool> MeliStockPushes::sendOnce(QString productSyncId, bool withPrice)
{
    try {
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

QCoro::Task<bool> MeliAfterSalePushes::pushMeliPriceStock(QString productSyncId, qint64,
                                                          std::optional<double> price)
{
    co_return co_await m_pushes.push(std::move(productSyncId), price.has_value());
}

#include "MeliStockPushes.moc"
