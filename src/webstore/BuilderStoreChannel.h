#pragma once

#include "catalog/WebStoreChannel.h"

// The catalogue's web store channel: the catalogue push goes to the store builder and the
// import to WooCommerceService; the other WooCommerce members answer that WooCommerce is not
// configured until their operations exist.
class BuilderStoreChannel final : public WebStoreChannel
{
public:
    QCoro::Task<> pushProductToWoo(Product product, bool force) override;
    void deleteWooProduct(const QString &wooCommerceId) override;
    QCoro::Task<> pushTaxonomyItem(QString type, QString name, std::optional<QString> description,
                                   std::optional<QStringList> values) override;
    QCoro::Task<ChannelResult> importFromWooCommerce() override;
    QCoro::Task<ChannelResult> runCatalogSync() override;
};
