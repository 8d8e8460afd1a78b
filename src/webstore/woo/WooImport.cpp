// The import of the shop's products (WooCommerceService::importFromWooCommerce).

#include "WooCommerceService.h"

#include "WooConnection.h"
#include "WooImportPage.h"
#include "WooShopValues.h"

#include "catalog/CatalogState.h"
#include "data/ProductQueries.h"
#include "data/TaxonomyItemQueries.h"
#include "sync/SyncLog.h"

#include <QCoroSignal>
#include <QJsonDocument>

#include <algorithm>

namespace {

const QString kLogPrefix = QStringLiteral("WooCommerce: ");

QString notConfiguredText()
{
    return QStringLiteral("WooCommerce no está configurado: faltan la URL, el Consumer Key/Secret o el "
                          "interruptor \"Habilitar Sincronización\". Completá Ajustes → Integraciones y "
                          "presioná Guardar Cambios.");
}

QString emptyShopText()
{
    return QStringLiteral("La tienda no devolvió productos: verificá que la tienda tenga productos o que la API key "
                          "apunte a la tienda correcta.");
}

// Shows one text and logs another, since the log may want the "WooCommerce: " prefix. The entry is
// marked as an error.
WooResult failure(const QString &text, const QString &logged)
{
    appendSyncLog(logged, true);
    return WooResult{false, text};
}

QJsonArray productList(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A 200 answer can still hold an error object or a web page. Taking that for an empty list
    // would end the import as if all pages had been read, so it is thrown and the page loop
    // reports it.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw MessageError(QStringLiteral("la tienda no devolvió una lista de productos."));
    return document.array();
}

// The screens read the catalogue again after the import wrote to it.
void catalogueWritten()
{
    // Called once at the end of a run that stored at least one page, also when the run then
    // failed.
    try {
        CatalogState &catalog = CatalogState::instance();
        catalog.liveProducts().invalidate();
        catalog.invalidateTaxonomyLists();
    } catch (const std::exception &) {
        // No catalogue open: nothing shows it.
    }
}

} // namespace

QCoro::Task<WooResult> WooCommerceService::importFromWooCommerce()
{
    // A second caller does not start its own run but waits for the signal that ends the current
    // one and returns the result it carries.
    if (m_importRunning)
        co_return co_await qCoro(this, &WooCommerceService::importFinished);
    m_importRunning = true;
    WooResult result;
    // importOnce reports most failures itself; this catches what escapes it, such as a failed read
    // of the settings. Without it the running flag would stay set and later calls would wait for a
    // signal that does not come.
    try {
        result = co_await importOnce();
    } catch (const std::exception &error) {
        const QString text = QStringLiteral("No se pudo conectar con WooCommerce: ") + QString::fromUtf8(error.what());
        result = failure(text, text);
    }
    // Cleared before the signal, so a receiver that starts another import at once gets a new run.
    m_importRunning = false;
    Q_EMIT importFinished(result);
    co_return result;
}

QCoro::Task<> WooCommerceService::pushCatalogFirst()
{
    // Taxonomy goes before products. Either push may be unset, and that step is then skipped.
    if (m_pushes.pushTaxonomyItem) {
        try {
            const QList<TaxonomyItem> items = filterTaxonomyItemsNotDeleted(taxonomyItemCollection(m_db).query()).all();
            for (const TaxonomyItem &item : items) {
                // Items of type "attribute" are stored by the import but are not sent.
                if (item.type == QStringLiteral("brand") || item.type == QStringLiteral("category")
                    || item.type == QStringLiteral("tag"))
                    co_await m_pushes.pushTaxonomyItem(item);
            }
        } catch (const std::exception &) {
            // The first failure ends the taxonomy step; the import goes on.
        }
    }
    if (!m_pushes.pushProductToWoo)
        co_return;
    QList<Product> unlinked;
    try {
        const Query<Product> live = filterProductsNotDeleted(productCollection(m_db).query());
        // A product without a shop link may hold no id or an empty one, so two queries are joined.
        // Sorting by local id then gives one steady order.
        unlinked = filterProductsWithoutWooCommerceId(live).all() + filterProductsByWooCommerceId(live, QString()).all();
        std::sort(unlinked.begin(), unlinked.end(), [](const Product &a, const Product &b) { return a.id < b.id; });
    } catch (const std::exception &) {
        co_return;
    }
    // The list was read before the first push, so products created while pushes are awaited are
    // not part of this run.
    for (const Product &product : unlinked) {
        // Products not marked for WooCommerce stay local.
        if (!product.syncWithWooCommerce)
            continue;
        try {
            co_await m_pushes.pushProductToWoo(product);
        } catch (const std::exception &) {
            // The push logged its refusal; the next product follows.
        }
    }
}

QCoro::Task<WooResult> WooCommerceService::importOnce()
{
    const std::optional<BusinessProfile> settings = loadWooSettings();
    if (!wooImportConfigured(settings))
        co_return failure(notConfiguredText(), kLogPrefix + notConfiguredText());
    const QString base = wooApiBase(*settings);
    // Checked before the pushes, so a refused address stops the run before anything is sent.
    if (const std::optional<QString> refusal = wooUrlRefusal(base))
        co_return failure(*refusal, kLogPrefix + *refusal);
    const HttpHeaders headers = wooAuthHeaders(*settings);

    // Sent before the pages are read, so what the shop accepts here can already appear in them.
    co_await pushCatalogFirst();

    int count = 0;
    bool written = false;
    // An empty page ends the loop, not a short one. With 250 products the requests bring 100, 100,
    // 50 and 0 entries, four in all.
    for (int page = 1;; ++page) {
        try {
            const HttpReply reply =
                co_await sendWooRequest(QByteArrayLiteral("GET"),
                                        base + QStringLiteral("/products?per_page=100&page=") + QString::number(page),
                                        headers);
            if (reply.status != 200) {
                const QString text = wooHttpErrorText(reply.status, count);
                // Pages stored earlier are kept when a later one fails, so the screens still have
                // to read the catalogue again.
                if (written)
                    catalogueWritten();
                co_return failure(text, kLogPrefix + text);
            }
            const QJsonArray products = productList(reply.body);
            if (products.isEmpty())
                break;
            // Reading the page awaits the image downloads and storing it does not, so the database
            // write is not held open during them.
            WooImportPage read = co_await readWooImportPage(m_db, products, settings->defaultVatRate);
            storeWooImport(m_db, read);
            count += read.handled;
            written = true;
        } catch (const std::exception &error) {
            if (written)
                catalogueWritten();
            const QString text = QStringLiteral("No se pudo conectar con WooCommerce: ") + QString::fromUtf8(error.what());
            co_return failure(text, text);
        }
    }
    if (written)
        catalogueWritten();
    // A page with entries counts at least one, so zero means the very first page was empty.
    if (count == 0)
        co_return failure(emptyShopText(), kLogPrefix + emptyShopText());
    const QString text = QStringLiteral("Se importaron/actualizaron %1 productos.").arg(count);
    appendSyncLog(kLogPrefix + text);
    co_return WooResult{true, text};
}
