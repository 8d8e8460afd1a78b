#pragma once

#include "catalog/editor/WebStoreChannel.h"

// The catalogue's web store channel: the catalogue push goes to the store builder, the
// product, taxonomy and deletion pushes to the WooCommerce shop.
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
