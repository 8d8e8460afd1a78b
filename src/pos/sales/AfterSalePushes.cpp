/*
 * Starts the stock pushes that follow a sale, through whichever AfterSalePushes object is
 * installed. The WooCommerce pushes are started first, then those to Mercado Libre, and the
 * callers do not wait for either. The base class supplies pushes that do nothing.
 */
#include "AfterSalePushes.h"

#include "data/ProductStock.h"

#include <QDebug>

#include <cmath>
#include <exception>

namespace {

AfterSalePushes *installedPushes = nullptr;

QCoro::Task<> pushWooStockOf(AfterSalePushes &pushes, Product product)
{
    // The error is caught inside the coroutine because nobody awaits its task, so it would
    // otherwise go unreported. The product is a copy for the same reason: the push may still run
    // after the caller's list is gone.
    try {
        co_await pushes.pushWooStock(product);
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error syncing stock for %1 to WooCommerce: %2")
                                  .arg(product.name, QString::fromUtf8(error.what()));
    }
}

} // namespace

QCoro::Task<> AfterSalePushes::pushWooStock(Product)
{
    co_return;
}

QCoro::Task<bool> AfterSalePushes::pushMeliPriceStock(QString, qint64, std::optional<double>)
{
    co_return false;
}

AfterSalePushes &AfterSalePushes::instance()
{
    // The fallback object lets instance() return a reference whether or not pushes are installed.
    static AfterSalePushes none;
    return installedPushes ? *installedPushes : none;
}

void AfterSalePushes::setInstance(AfterSalePushes *pushes)
{
    installedPushes = pushes;
}

void startAfterSalePushes(AfterSalePushes &pushes, const QList<Product> &products)
{
    for (const Product &product : products) {
        // The returned task is dropped: a QCoro task starts when called and runs on without its
        // handle.
        if (product.wooCommerceId && !product.wooCommerceId->isEmpty())
            pushWooStockOf(pushes, product);
    }
    pushMeliStockAfterSale(pushes, products);
}

void pushMeliStockAfterSale(AfterSalePushes &pushes, const QList<Product> &products)
{
    for (const Product &product : products) {
        if (!product.syncId || product.syncId->isEmpty())
            continue;
        // Truncation keeps a fraction of a unit from being offered: a stock of 7.9 is sent as 7.
        try {
            // Started, not awaited: the answer is not read.
            pushes.pushMeliPriceStock(*product.syncId, qint64(std::trunc(effectiveStock(product))),
                                      std::nullopt);
        } catch (const std::exception &error) {
            qDebug().noquote() << QStringLiteral("Error pushing stock to Mercado Libre: %1")
                                      .arg(QString::fromUtf8(error.what()));
        }
    }
}
