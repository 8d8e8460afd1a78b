#pragma once

#include "WooProductPushQueue.h"

#include "data/Product.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class Database;
class WooCommerceService;

// The process's pushes of products and their stock to the WooCommerce shop, through one
// queue: pushes of one product never overlap, and each reads the stored product when it
// starts (a product not stored yet is sent as given), so the last one sends what is stored.
class WooProductPushes
{
public:
    // The process's pushes over WooCommerceService::instance().
    static WooProductPushes &instance();

    explicit WooProductPushes(std::function<WooCommerceService &()> service);

    // Creates or updates the product on the shop with its categories, tags, brand and images,
    // then links it (saveWooLink). Skipped when the product does not sync with the shop
    // (unless forced) or the shop is not switched on with an address. The shop's refusals
    // of a known sku, an image address and an update of a product it no longer has are met
    // by linking, retrying with other addresses or without images, and creating. A final
    // refusal is logged and raised (MessageError); so is a failure to reach the shop.
    QCoro::Task<> pushProductToWoo(Product product, bool force = false);
    // Sends the product's stock (effective, truncated) to its shop product; a product without
    // wooCommerceId is skipped. Failures are logged and raised.
    QCoro::Task<> pushWooStock(Product product);

private:
    QCoro::Task<> send(qint64 productId, WooProductPushQueue::Kind kind, bool force);

    std::function<WooCommerceService &()> m_service;
    WooProductPushQueue m_queue;
};

// The push's write: in one transaction, the stored product (read again) takes the shop id
// when it is not empty and differs, and is then stored unsynced with lastUpdated now, so the
// record sync carries the link to the other computers; the given product takes the same
// values. An unchanged link, or a product no longer stored, writes nothing.
void saveWooLink(Database &db, Product &product, const std::optional<QString> &shopId);

// Removes the shop's product (DELETE). Failures go to the debug output only.
QCoro::Task<> deleteWooProduct(WooCommerceService &service, QString shopProductId);
