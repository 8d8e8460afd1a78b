/*
 * Adapts the Mercado Libre actions to the editor's channel interface, turning JSON replies into
 * variant maps. The first three calls open a client of their own and keep it in the coroutine
 * until they finish, while the price and stock push goes to the shared MeliStockPushes. Members
 * are read after suspension points, so the channel must outlive its running calls.
 */
#include "MeliMarketplaceChannel.h"

#include "MeliPublishDialog.h"
#include "marketplace/MeliStockPushes.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

MeliMarketplaceChannel::MeliMarketplaceChannel(MeliStockPushes &pushes,
                                               std::function<Database &()> database,
                                               MeliActions::PermissionTest hasPermission)
    : m_pushes(pushes), m_database(std::move(database)), m_hasPermission(std::move(hasPermission))
{
}

QCoro::Task<QVariantMap> MeliMarketplaceChannel::fetchMeliItemsMap()
{
    const CloudApiClient client = co_await openCloudApiClient();
    // The leading :: picks the free function; without it the name would find this method.
    co_return (co_await ::fetchMeliItemsMap(client)).toVariantMap();
}

QCoro::Task<QVariantMap> MeliMarketplaceChannel::updateMeliItem(double price, QString syncId,
                                                                int stock)
{
    MeliActions actions(co_await openCloudApiClient(), m_hasPermission);
    const QJsonObject publication = {{QStringLiteral("product_sync_id"), syncId},
                                     {QStringLiteral("sale_price"), price},
                                     {QStringLiteral("stock_quantity"), stock}};
    co_await actions.pushPublicationPriceStock(m_database(), publication);
    // Reached only when the push did not throw: a failure arrives as an exception, never as
    // success false.
    co_return QVariantMap{{QStringLiteral("success"), true}};
}

QCoro::Task<std::optional<QVariantMap>>
MeliMarketplaceChannel::publish(QWidget *parent, Product product, QStringList publishedSyncIds)
{
    const QPointer<QWidget> opener(parent);
    MeliActions actions(co_await openCloudApiClient(), m_hasPermission);
    // The parent may have gone while the client opened. The caller gets the same empty result as
    // when the dialog returns no reply.
    if (!opener)
        co_return std::nullopt;
    QSet<QString> published(publishedSyncIds.cbegin(), publishedSyncIds.cend());
    const std::optional<QJsonObject> reply =
        co_await openMeliPublishDialog(opener, actions, std::move(product), std::move(published));
    if (!reply)
        co_return std::nullopt;
    co_return reply->toVariantMap();
}

QCoro::Task<bool> MeliMarketplaceChannel::pushMeliPriceStock(QString syncId)
{
    co_return co_await m_pushes.push(std::move(syncId), true);
}
