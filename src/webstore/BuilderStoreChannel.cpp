/*
 * Forwards the catalogue's requests to the shared WooCommerce and catalogue sync objects and keeps
 * no state of its own. Results of the import and of the sync are repacked as ChannelResult, while
 * the pushes report trouble only by exception.
 */
#include "BuilderStoreChannel.h"

#include "CatalogSync.h"
#include "webstore/woo/WooCommerceService.h"
#include "webstore/woo/WooProductPush.h"
#include "webstore/woo/WooShopReplies.h"
#include "webstore/woo/WooTaxonomy.h"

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

// An exception thrown here is held by the task and reaches the caller when it awaits.
QCoro::Task<> BuilderStoreChannel::pushProductToWoo(Product product, bool force)
{
    // The explicit push tells why nothing can be sent; the background ones stay quiet.
    if (force && !activeWooSettings(WooCommerceService::instance()))
        throw MessageError(wooNotConfiguredText());
    co_await WooProductPushes::instance().pushProductToWoo(std::move(product), force);
}

void BuilderStoreChannel::deleteWooProduct(const QString &wooCommerceId)
{
    // The leading :: picks the free function; without it the name would find this method. The
    // result is dropped on purpose, so the caller learns neither the end nor a failure.
    static_cast<void>(::deleteWooProduct(WooCommerceService::instance(), wooCommerceId));
}

QCoro::Task<> BuilderStoreChannel::pushTaxonomyItem(QString type, QString name, std::optional<QString> description,
                                                    std::optional<QStringList> values)
{
    co_await ::pushTaxonomyItem(WooCommerceService::instance(), std::move(type), std::move(name),
                                std::move(description), std::move(values));
}

QCoro::Task<ChannelResult> BuilderStoreChannel::importFromWooCommerce()
{
    const WooResult result = co_await WooCommerceService::instance().importFromWooCommerce();
    // The last member is the warning flag, which only the catalogue sync can set.
    co_return ChannelResult{result.ok, result.message, false};
}

QCoro::Task<ChannelResult> BuilderStoreChannel::runCatalogSync()
{
    const BuilderResult result = co_await CatalogSync::instance().runCatalogSync();
    co_return ChannelResult{result.ok, result.message, result.warning};
}
