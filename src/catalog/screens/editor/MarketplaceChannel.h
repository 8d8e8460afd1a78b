#pragma once

#include <QCoroTask>

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QWidget;
struct Product;

// What the product editor asks of the marketplace. The marketplace module installs its
// channel at start-up; until then its buttons are disabled and no push is made.
class MarketplaceChannel
{
public:
    virtual ~MarketplaceChannel() = default;

    // The publications: "success" and "items" (each "ml_item_id", "product_sync_id", "ml_status").
    virtual QCoro::Task<QVariantMap> fetchMeliItemsMap() = 0;
    // "Actualizar": sends price and stock of a published product; the reply has "success" and
    // maybe "error". Needs the right to manage the marketplace.
    virtual QCoro::Task<QVariantMap> updateMeliItem(double price, QString syncId, int stock) = 0;
    // The push after a save: the stored price and stock of the product of that sync id, sent in
    // the background. Needs no right and never raises; whether the bridge took it.
    virtual QCoro::Task<bool> pushMeliPriceStock(QString syncId) = 0;
    // The publishing dialog; nothing when cancelled, else "success" and "item" with "ml_item_id".
    virtual QCoro::Task<std::optional<QVariantMap>> publish(QWidget *parent, Product product,
                                                            QStringList publishedSyncIds) = 0;

    // The installed channel, or nullptr. The installer keeps ownership.
    static MarketplaceChannel *installed();
    static void install(MarketplaceChannel *channel);
};
