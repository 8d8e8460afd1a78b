/*
 * Keeps the shop's stock in step with the local one. sendWooStock updates a single product, while
 * reconcileWooStock compares a page of shop products with the local ones and asks WooProductPushes
 * for a push where they differ. Both sides of the comparison and the body sent rely on
 * wooStockQuantity, so what is compared is what is sent.
 */
#include "WooStock.h"

#include "WooCommerceService.h"
#include "WooConnection.h"
#include "WooProductPush.h"
#include "WooProductPushBody.h"
#include "WooShopReplies.h"

#include "data/MessageError.h"
#include "data/ProductQueries.h"

#include <QDebug>

namespace {

constexpr int kMaxStockPushes = 50;

// Put together by hand: a fixed boolean and an integer need no escaping.
QByteArray stockBody(const Product &product)
{
    return QByteArrayLiteral("{\"manage_stock\":true,\"stock_quantity\":") +
           QByteArray::number(wooStockQuantity(product)) + '}';
}

// The shop's stock of a listed product: its "stock_quantity", 0 when null or absent.
double shopStock(const QJsonObject &shopProduct)
{
    return shopProduct.value(QStringLiteral("stock_quantity")).toDouble(0);
}

} // namespace

QCoro::Task<> sendWooStock(WooCommerceService &service, Product product)
{
    const QString shopId = product.wooCommerceId.value_or(QString());
    const std::optional<BusinessProfile> settings = activeWooSettings(service);
    // An unlinked product or a shop switched off is no error: the coroutine ends without sending a
    // request.
    if (shopId.isEmpty() || !settings)
        co_return;
    const QString url = wooApiBase(*settings) + QStringLiteral("/products/") + wooEncoded(shopId);
    const HttpReply reply = co_await sendWooRequest(QByteArray("PUT"), url, wooAuthHeaders(*settings),
                                                    stockBody(product));
    if (reply.status != 200 && reply.status != 201)
        throw MessageError(QStringLiteral("Failed to update stock on WooCommerce: ") + QString::fromUtf8(reply.body));
}

// Nothing from the standard exceptions leaves this coroutine: a failure outside a single push is
// logged and the count reached so far is returned.
QCoro::Task<int> reconcileWooStock(WooCommerceService &service, WooProductPushes &pushes)
{
    int pushed = 0;
    try {
        const std::optional<BusinessProfile> settings = activeWooSettings(service);
        if (!settings)
            co_return 0;
        const QString url = wooApiBase(*settings) + QStringLiteral("/products?per_page=100");
        const HttpReply reply = co_await sendWooRequest(QByteArray("GET"), url, wooAuthHeaders(*settings));
        // A refused listing ends the round with 0 and no log entry.
        if (reply.status != 200)
            co_return 0;
        const QJsonArray shopProducts = wooJsonArray(reply);
        for (const QJsonValue &listed : shopProducts) {
            if (pushed >= kMaxStockPushes)
                break;
            const QJsonObject shopProduct = listed.toObject();
            const std::optional<qint64> shopId = wooIdOf(shopProduct.value(QStringLiteral("id")));
            if (!shopId)
                continue;
            // The link is stored as text on the local product, so the numeric shop id is looked up
            // in its decimal form.
            const std::optional<Product> local =
                filterProductsByWooCommerceId(productCollection(service.database()).query(), QString::number(*shopId))
                    .first();
            // The truncated stock is compared, not the raw one: a local 5.7 against a shop 5 is
            // equal. Comparing 5.7 itself would push the same 5 again in every round.
            if (!local || local->hasVariants || double(wooStockQuantity(*local)) == shopStock(shopProduct))
                continue;
            // Counted before the push runs, so failed pushes also use up the limit and appear in
            // the returned number.
            ++pushed;
            try {
                co_await pushes.pushWooStock(*local);
            } catch (const std::exception &) {
                // pushWooStock logged it; the other products still get theirs.
            }
        }
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error reconciling stock to WooCommerce: ") +
                                  QString::fromUtf8(error.what());
    }
    co_return pushed;
}
