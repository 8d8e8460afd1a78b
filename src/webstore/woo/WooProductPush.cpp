/*
 * Pushes a product, its stock or its deletion to the shop over HTTP and records in the local
 * database which shop product it ended up as. Stored products go through the queue, which calls
 * back into send(); that reads the product again and hands it to sendProduct() or sendWooStock(),
 * while a product still carrying kAutoId is sent directly. sendProduct() first resolves taxonomy
 * and images into WooProductLinks, then sends the body and answers certain refusals with changed
 * requests. Only an accepted reply reaches saveWooLink(), which writes the shop id in its own
 * transaction after the network work is over.
 */
#include "WooProductPush.h"

#include "WooCommerceService.h"
#include "WooConnection.h"
#include "WooImagesUpload.h"
#include "WooProductPushBody.h"
#include "WooShopReplies.h"
#include "WooStock.h"
#include "WooTaxonomy.h"

#include "catalog/CatalogState.h"
#include "catalog/LiveProducts.h"
#include "catalog/ProductCategories.h"
#include "data/MessageError.h"
#include "data/ProductQueries.h"
#include "data/storage/Database.h"
#include "sync/SyncLog.h"

#include <QDebug>

namespace {

bool accepted(const HttpReply &reply)
{
    // An update answers 200 and a creation 201; other statuses, redirects included, count as
    // refusals.
    return reply.status == 200 || reply.status == 201;
}

bool refusedWith(const HttpReply &reply, const char *code)
{
    // Searches the raw body for the error code instead of parsing it, so a 400 whose body is not
    // valid JSON can still match.
    return reply.status == 400 && reply.body.contains(code);
}

QString bodyText(const HttpReply &reply)
{
    return QString::fromUtf8(reply.body);
}

QString productsUrl(const QString &apiBase, const std::optional<QString> &shopId = std::nullopt)
{
    // With an id the address names one product (id 42 gives ".../products/42", for PUT and
    // DELETE); without one it is the collection that POST creates in.
    return shopId ? apiBase + QStringLiteral("/products/") + wooEncoded(*shopId) : apiBase + QStringLiteral("/products");
}

// What the shop made of the product's taxonomy and images.
QCoro::Task<WooProductLinks> linksOf(WooCommerceService &service, Product product, QString apiBase,
                                     HttpHeaders headers)
{
    // Product, address and headers are taken by value, so the coroutine keeps its own copies
    // across each co_await; the service is a reference and has to outlive the push.
    WooProductLinks links;
    const QString noDescription;
    for (const QString &category : productCategories(product)) {
        const std::optional<qint64> id = co_await ensureWooCategory(category, apiBase, headers, noDescription);
        // Two category names can resolve to the same shop id, which is then listed once. A
        // category without an id is left out and the push goes on.
        if (id && !links.categoryIds.contains(*id))
            links.categoryIds.append(*id);
    }
    for (const QString &tag : product.tags.value_or(QStringList())) {
        if (tag.trimmed().isEmpty())
            continue;
        if (const std::optional<qint64> id = co_await ensureWooTag(tag, apiBase, headers, noDescription))
            links.tagIds.append(*id);
    }
    const QString brand = product.brand.value_or(QString()).trimmed();
    if (!brand.isEmpty()) {
        links.brandId = co_await ensureWooBrand(brand, apiBase, headers, noDescription);
        links.brandAttribute = co_await buildBrandAttribute(brand, apiBase, headers);
    }
    links.images = co_await uploadProductImagesToWoo(service, product, apiBase, headers);
    co_return links;
}

// The shop's product that already holds the refused sku: the refusal's "resource_id", else
// a search by the sku; none when neither names one.
QCoro::Task<std::optional<qint64>> holderOfSku(HttpReply refusal, QString apiBase, HttpHeaders headers, QString sku)
{
    const QJsonObject data = wooJsonObject(refusal).value(QStringLiteral("data")).toObject();
    // Once the refusal carries a "resource_id" its value decides, and the search by sku is not
    // tried even if that value yields no id.
    if (data.contains(QStringLiteral("resource_id")))
        co_return wooIdOf(data.value(QStringLiteral("resource_id")));
    if (sku.isEmpty())
        co_return std::nullopt;
    // A failed search is only noted: the caller then gets no holder, keeps the original refusal
    // and reports that one.
    try {
        const QString url = apiBase + QStringLiteral("/products?sku=") + wooEncoded(sku);
        const HttpReply found = co_await sendWooRequest(QByteArray("GET"), url, headers);
        const QJsonArray products = wooJsonArray(found);
        if (found.status == 200 && !products.isEmpty())
            co_return wooIdOf(products.first().toObject().value(QStringLiteral("id")));
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso buscando el sku en WooCommerce: ") + QString::fromUtf8(error.what());
    }
    co_return std::nullopt;
}

// The images with the alternate address of each one the service knows; whether any changed.
bool useAlternateAddresses(WooCommerceService &service, QList<WooImage> &images)
{
    bool replaced = false;
    for (WooImage &image : images) {
        // value() gives an empty string for an address with no alternate, so that image keeps its
        // src. The result stays false when nothing was swapped, which spares the caller an
        // identical request.
        const QString alternate = service.alternateImageUrls().value(image.src);
        if (!alternate.isEmpty() && alternate != image.src) {
            image.src = alternate;
            replaced = true;
        }
    }
    return replaced;
}

// The push itself, on the product as given (read again by the caller).
QCoro::Task<> sendProduct(WooCommerceService &service, Product product)
{
    // Checked before linksOf(), so that nothing is created or uploaded on a shop that is not
    // active.
    const std::optional<BusinessProfile> settings = activeWooSettings(service);
    if (!settings)
        co_return;
    const QString apiBase = wooApiBase(*settings);
    const HttpHeaders headers = wooAuthHeaders(*settings);
    WooProductLinks links = co_await linksOf(service, product, apiBase, headers);
    // Counted before the image retry below can empty the list, so the log line gives the number of
    // images prepared for the product.
    const int imageCount = int(links.images.size());

    // An empty id is treated as no id; otherwise the push would be a PUT to ".../products/" with
    // nothing after the slash.
    std::optional<QString> shopId = product.wooCommerceId;
    if (shopId && shopId->isEmpty())
        shopId.reset();
    QByteArray method = shopId ? QByteArrayLiteral("PUT") : QByteArrayLiteral("POST");
    QString url = productsUrl(apiBase, shopId);
    HttpReply reply = co_await sendWooRequest(method, url, headers, wooProductBody(product, links));

    // The steps from here on run in order on the latest reply. Taking over the holder changes
    // shopId, method and url together, so the image retries go to that product and a 404 from it
    // still leads to a creation. Example: a POST refused because product 57 holds the sku becomes
    // a PUT to ".../products/57".
    if (refusedWith(reply, "product_invalid_sku")) {
        const std::optional<qint64> holder = co_await holderOfSku(reply, apiBase, headers, product.barcode.trimmed());
        if (holder) {
            shopId = QString::number(*holder);
            method = QByteArrayLiteral("PUT");
            url = productsUrl(apiBase, shopId);
            reply = co_await sendWooRequest(method, url, headers, wooProductBody(product, links));
        }
    }
    if (!links.images.isEmpty() && refusedWith(reply, "image_upload_error")) {
        // The body is built again for each retry because links has changed since the last one.
        if (useAlternateAddresses(service, links.images))
            reply = co_await sendWooRequest(method, url, headers, wooProductBody(product, links));
        // Reached with the first refusal when there were no alternates, or with the second when
        // they were refused too. The product then goes out with an empty image list, so a bad
        // image does not hold back its other data.
        if (refusedWith(reply, "image_upload_error")) {
            service.uploadedImages().clear();
            appendSyncLog(QStringLiteral("WooCommerce rechazó la imagen por URL: ") + bodyText(reply), true);
            links.images.clear();
            reply = co_await sendWooRequest(method, url, headers, wooProductBody(product, links));
        }
    }
    // Only a request that named a product id may fall back to creating; a 404 answering a POST
    // means something else and ends as an error below.
    if (shopId && reply.status == 404) {
        const QString creation = productsUrl(apiBase);
        reply = co_await sendWooRequest(QByteArray("POST"), creation, headers, wooProductBody(product, links));
    }
    // Throws before saveWooLink(), so a refused push leaves the stored link as it was.
    if (!accepted(reply)) {
        appendSyncLog(QStringLiteral("WooCommerce error (%1): %2").arg(reply.status).arg(bodyText(reply)), true);
        throw MessageError(
            QStringLiteral("Failed to sync product on WooCommerce (%1): %2").arg(reply.status).arg(bodyText(reply)));
    }

    // The id comes from the reply, not from the request, since the product may have been matched
    // by sku or created anew. A reply without an id passes nullopt, and the link is left
    // unchanged.
    const std::optional<qint64> answered = wooIdOf(wooJsonObject(reply).value(QStringLiteral("id")));
    saveWooLink(service.database(), product,
                answered ? std::optional<QString>(QString::number(*answered)) : std::nullopt);
    const QString brand = product.brand.value_or(QString()).trimmed();
    const QString linkedId = product.wooCommerceId.value_or(QString());
    // Joined, not arg()-filled: a name holding "%3" stays as written.
    appendSyncLog(QStringLiteral("WooCommerce: producto \"") + product.name + QStringLiteral("\" sincronizado (ID: ") +
                  (linkedId.isEmpty() ? QStringLiteral("-") : linkedId) + QStringLiteral(", imgs: ") +
                  QString::number(imageCount) + QStringLiteral(", marca: ") +
                  (brand.isEmpty() ? QStringLiteral("-") : brand) + QLatin1Char(')'));
}

} // namespace

WooProductPushes &WooProductPushes::instance()
{
    // The service is looked up on each call through the function, not when this object is built.
    static WooProductPushes pushes([]() -> WooCommerceService & { return WooCommerceService::instance(); });
    return pushes;
}

// The queue's callback captures this, so the object has to stay at its address for as long as the
// queue may run a push.
WooProductPushes::WooProductPushes(std::function<WooCommerceService &()> service)
    : m_service(std::move(service)),
      m_queue([this](qint64 productId, WooProductPushQueue::Kind kind, bool force) {
          return send(productId, kind, force);
      })
{
}

QCoro::Task<> WooProductPushes::pushProductToWoo(Product product, bool force)
{
    // A first check on the caller's copy; send() repeats it on the stored product, so switching
    // the sync off while the push waits stops it unless it is forced.
    if (!force && !product.syncWithWooCommerce)
        co_return;
    // kAutoId marks a product with no stored id yet, so there is no key to queue it under or to
    // read it back by.
    if (product.id == kAutoId)
        co_await sendProduct(m_service(), product);
    else
        co_await m_queue.push(product.id, WooProductPushQueue::Kind::Product, force);
}

QCoro::Task<> WooProductPushes::pushWooStock(Product product)
{
    // Stock can only go to a product the shop already has. The sync flag is not consulted here or
    // in send()'s stock branch; the shop id alone decides.
    if (product.wooCommerceId.value_or(QString()).isEmpty())
        co_return;
    try {
        if (product.id == kAutoId)
            co_await sendWooStock(m_service(), product);
        else
            co_await m_queue.push(product.id, WooProductPushQueue::Kind::Stock);
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error pushing stock to WooCommerce: ") + QString::fromUtf8(error.what());
        throw;
    }
}

QCoro::Task<> WooProductPushes::send(qint64 productId, WooProductPushQueue::Kind kind, bool force)
{
    WooCommerceService &service = m_service();
    // Read when the push's turn comes, so edits made while it waited are sent, and a product
    // deleted in the meantime is skipped without an error.
    const std::optional<Product> stored = productCollection(service.database()).get(productId);
    if (!stored)
        co_return;
    if (kind == WooProductPushQueue::Kind::Stock)
        co_await sendWooStock(service, *stored);
    else if (force || stored->syncWithWooCommerce)
        co_await sendProduct(service, *stored);
}

void saveWooLink(Database &db, Product &product, const std::optional<QString> &shopId)
{
    if (!shopId || shopId->isEmpty())
        return;
    // Nothing is stored to update, so the id goes only onto the caller's object, which can carry
    // it into a later save.
    if (product.id == kAutoId) {
        product.wooCommerceId = shopId;
        return;
    }
    const bool written = db.write([&](WriteTxn &txn) {
        const Collection<Product> products = productCollection(db);
        // The product is read again inside the transaction because the push may have taken long;
        // writing the caller's copy would undo edits made meanwhile. Only the link, the sync flag
        // and the time are changed on it.
        std::optional<Product> stored = products.get(product.id);
        if (!stored || stored->wooCommerceId == shopId)
            return false;
        stored->wooCommerceId = shopId;
        stored->isSynced = false;
        stored->lastUpdated = DateTime::now();
        products.put(txn, *stored);
        // The same time is copied rather than taken anew, so the caller's object and the stored
        // record agree exactly.
        product.wooCommerceId = stored->wooCommerceId;
        product.isSynced = false;
        product.lastUpdated = stored->lastUpdated;
        return true;
    });
    if (!written)
        return;
    // Done after the transaction and only when something was written, so a reload finds the new
    // link.
    try {
        CatalogState::instance().liveProducts().invalidate();
    } catch (const std::exception &) {
        // No catalogue open: nothing shows the product.
    }
}

QCoro::Task<> deleteWooProduct(WooCommerceService &service, QString shopProductId)
{
    try {
        const std::optional<BusinessProfile> settings = activeWooSettings(service);
        // A blank id would otherwise aim the DELETE at the products address without naming a
        // product.
        if (!settings || shopProductId.trimmed().isEmpty())
            co_return;
        const QString url = productsUrl(wooApiBase(*settings), shopProductId.trimmed());
        const HttpReply reply = co_await sendWooRequest(QByteArray("DELETE"), url, wooAuthHeaders(*settings));
        // Thrown to reach the catch below, which handles refusals and connection failures alike;
        // the caller gets no sign that the deletion failed.
        if (!accepted(reply))
            throw MessageError(QStringLiteral("Failed to delete product on WooCommerce: ") + bodyText(reply));
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error deleting product from WooCommerce: ") +
                                  QString::fromUtf8(error.what());
    }
}
