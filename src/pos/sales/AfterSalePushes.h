#pragma once

#include "data/Product.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// What the web store and the marketplace are told after a sale changed stock. The modules
// install theirs at start-up; until then every push does nothing.
class AfterSalePushes
{
public:
    virtual ~AfterSalePushes() = default;
    // Sends the product's stock to WooCommerce (a product with a wooCommerceId); may raise.
    virtual QCoro::Task<> pushWooStock(Product product);
    // Sends stock (and a price, when given) to the product's Mercado Libre publication;
    // answers whether it was taken.
    virtual QCoro::Task<bool> pushMeliPriceStock(QString productSyncId, qint64 stock,
                                                 std::optional<double> price);

    static AfterSalePushes &instance();
    // Replaces the process pushes (nullptr restores the ones that do nothing). The caller keeps ownership.
    static void setInstance(AfterSalePushes *pushes);
};

// Starts the pushes for the products a sale left (one per cart line, in order) and returns
// at once: WooCommerce for products with a wooCommerceId, Mercado Libre through
// pushMeliStockAfterSale. Failures are only written to the debug output.
void startAfterSalePushes(AfterSalePushes &pushes, const QList<Product> &products);

// The Mercado Libre pushes: each product with a syncId gets its stock (the variants' sum for a
// product sold through variants), truncated to a whole number, without a price; the pushes
// are started one after another and not awaited.
void pushMeliStockAfterSale(AfterSalePushes &pushes, const QList<Product> &products);
