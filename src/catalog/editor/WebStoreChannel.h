#pragma once

#include <QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>

struct Product;

// The outcome of a store-wide run: a success flag and the message to show.
struct ChannelResult
{
    bool success = false;
    QString message;
    bool warning = false; // nothing was done, for the reason in message (shown in orange)
};

// What the catalogue asks of the web store. The web store module installs its channel at
// start-up; until then none is installed and the catalogue treats the store as not connected.
class WebStoreChannel
{
public:
    virtual ~WebStoreChannel() = default;

    // Creates or updates the product on the shop (skipped unless it syncs there or force).
    virtual QCoro::Task<> pushProductToWoo(Product product, bool force) = 0;
    // Removes the shop's product; never fails towards the caller.
    virtual void deleteWooProduct(const QString &wooCommerceId) = 0;
    // Makes sure the category, brand, tag or attribute exists on the shop.
    virtual QCoro::Task<> pushTaxonomyItem(QString type, QString name,
                                           std::optional<QString> description,
                                           std::optional<QStringList> values) = 0;
    virtual QCoro::Task<ChannelResult> importFromWooCommerce() = 0;
    virtual QCoro::Task<ChannelResult> runCatalogSync() = 0;

    // The installed channel, or nullptr. The installer keeps ownership.
    static WebStoreChannel *installed();
    static void install(WebStoreChannel *channel);
};
