#include "BuilderStoreChannel.h"

#include "CatalogSync.h"
#include "WooCommerceService.h"

#include "data/MessageError.h"
#include "data/Product.h"

namespace {

QString wooNotConfiguredText()
{
    return QStringLiteral("WooCommerce no está configurado: faltan la URL, el Consumer Key/Secret o el "
                          "interruptor \"Habilitar Sincronización\". Completá Ajustes → Integraciones y "
                          "presioná Guardar Cambios.");
}

} // namespace

QCoro::Task<> BuilderStoreChannel::pushProductToWoo(Product product, bool force)
{
    static_cast<void>(product);
    if (force)
        throw MessageError(wooNotConfiguredText());
    co_return;
}

void BuilderStoreChannel::deleteWooProduct(const QString &wooCommerceId)
{
    static_cast<void>(wooCommerceId);
}

QCoro::Task<> BuilderStoreChannel::pushTaxonomyItem(QString type, QString name, std::optional<QString> description,
                                                    std::optional<QStringList> values)
{
    static_cast<void>(type);
    static_cast<void>(name);
    static_cast<void>(description);
    static_cast<void>(values);
    co_return;
}

QCoro::Task<ChannelResult> BuilderStoreChannel::importFromWooCommerce()
{
    const WooResult result = co_await WooCommerceService::instance().importFromWooCommerce();
    co_return ChannelResult{result.ok, result.message};
}

QCoro::Task<ChannelResult> BuilderStoreChannel::runCatalogSync()
{
    const BuilderResult result = co_await CatalogSync::instance().runCatalogSync();
    co_return ChannelResult{result.ok, result.message};
}
