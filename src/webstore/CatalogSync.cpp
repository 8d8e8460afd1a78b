/*
 * Sends changed products to the store builder in batches and records, per syncId, what the builder
 * accepted. runCatalogSync lets one cycle run at a time and starts another when a request came in
 * meanwhile. catalogSyncCycle selects the products, has each batch's images uploaded, pushes the
 * rows and then stores the new state entries. The state is saved after each accepted batch, so a
 * cycle that stops halfway keeps the progress of the earlier ones. Since a cycle holds its own
 * copy of the state across suspensions, two overlapping cycles could overwrite each other's
 * entries.
 */
#include "CatalogSync.h"

#include "CatalogImages.h"
#include "CatalogRows.h"

#include "app/InstallationSettings.h"
#include "app/OrderedJsonWriter.h"
#include "app/ShellState.h"
#include "cloud/BuilderSession.h"
#include "cloud/CloudHttp.h"
#include "data/Product.h"
#include "data/ProductQueries.h"
#include "data/TaxonomyItem.h"
#include "data/TaxonomyItemQueries.h"

#include <algorithm>

namespace {

constexpr int kBatchSize = 200;
constexpr int kCycleLimit = 1000;

QStringList batchRows(const QList<Product> &batch, const BatchImages &images,
                      const QHash<QString, QString> &ids)
{
    QStringList rows;
    for (const Product &product : batch) {
        const auto found = images.urls.constFind(product.syncId.value_or(QString()));
        const std::optional<ProductImageUrls> urls =
            found == images.urls.cend() ? std::nullopt : std::optional<ProductImageUrls>(*found);
        rows.append(builderProductPayload(product, ids, urls ? urls->galleryUrls : QStringList(),
                                          urls ? urls->mainUrl : std::nullopt,
                                          builderVariantPayload(product, urls)));
    }
    return rows;
}

void writeRows(OrderedJsonWriter &json, const QString &name, const QStringList &rows)
{
    json.key(name);
    json.beginArray();
    // The rows are JSON texts already, so they go in as encoded values; written as strings they
    // would arrive quoted instead of as objects.
    for (const QString &row : rows)
        json.encoded(row);
    json.endArray();
}

// The auth body, then "data": the products, the categories and the AI key, in that order.
QByteArray pushBody(const BuilderAuth &auth, const QStringList &products,
                    const QStringList &categories, const QString &geminiKey)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    writeJsonFields(json, auth.body);
    json.key(QStringLiteral("data"));
    json.beginObject();
    writeRows(json, QStringLiteral("products"), products);
    writeRows(json, QStringLiteral("categories"), categories);
    json.key(QStringLiteral("ai"));
    json.beginObject();
    json.key(QStringLiteral("gemini_api_key"));
    json.string(geminiKey);
    json.endObject();
    json.endObject();
    json.endObject();
    return json.toUtf8();
}

} // namespace

QString catalogSyncOffText()
{
    return QStringLiteral("Sincronización de catálogo desactivada: activá \"Sincronización "
                          "automática\" en Mi Tienda para publicar los cambios.");
}

QString catalogSyncUnlinkedText()
{
    return QStringLiteral("No se puede sincronizar el catálogo: esta computadora no tiene la clave "
                          "de cuenta ni una sesión de la tienda.");
}

CatalogSync &CatalogSync::instance()
{
    static CatalogSync sync;
    return sync;
}

QCoro::Task<BuilderResult> CatalogSync::runCatalogSync()
{
    if (m_cycleRunning) {
        // The running call reads this flag when its cycle ends, so five requests during one cycle
        // still lead to a single repeat. This caller is answered at once, before its changes are
        // sent.
        m_repeatRequested = true;
        co_return BuilderResult::success(QStringLiteral("Ciclo en curso, se repetirá al terminar."));
    }
    m_cycleRunning = true;
    BuilderResult result;
    // An exception must not skip the reset below: with m_cycleRunning left true, later requests
    // would only set the repeat flag and no cycle would start again.
    try {
        result = co_await catalogSyncCycle();
    } catch (const std::exception &error) {
        result = BuilderResult::failure(QStringLiteral("Error inesperado: ") + QString::fromUtf8(error.what()));
    }
    m_cycleRunning = false;
    if (m_repeatRequested) {
        // Both flags are down before the nested call: a running flag still set would make it
        // return early, and a repeat flag still set would cause one more cycle without a new
        // request. The waiting caller gets the result of the repeat.
        m_repeatRequested = false;
        co_return co_await runCatalogSync();
    }
    co_return result;
}

QCoro::Task<BuilderResult> CatalogSync::catalogSyncCycle()
{
    ShellState &shell = ShellState::instance();
    const BusinessProfile settings = shell.settings().loadOrCreateSettings();
    // The switch is the user's: a cycle never turns it back on.
    if (!settings.builderSyncCatalog)
        co_return BuilderResult::notice(catalogSyncOffText());
    // Without a builder session the push goes with the account key.
    if (!loadBuilderSession()
        && InstallationSettings::instance().cloudAccountKey.trimmed().isEmpty())
        co_return BuilderResult::notice(catalogSyncUnlinkedText());

    StoreBuilderService &service = StoreBuilderService::instance();
    const QString base = service.builderApiBase();
    const BuilderAuth auth = co_await service.builderAuth();
    CatalogState state = readCatalogState();

    Database &db = shell.database();
    const QList<Product> products = productCollection(db).query().all();
    const QList<TaxonomyItem> categories =
        filterTaxonomyByType(taxonomyItemCollection(db).query(), QStringLiteral("category")).all();
    // Built from the whole product list, not only the selected ones, and sent complete with each
    // batch.
    const CategoryRows categoryRows = builderCategoryRows(categories, products);

    QList<Product> selected;
    for (const Product &product : products)
        if (productNeedsPush(product, state))
            selected << product;
    // The order matters when the cycle limit cuts the list, as it decides who goes first; products
    // that compare equal keep the query's order.
    std::stable_sort(selected.begin(), selected.end(), compareByLastUpdated);
    // Pruned and saved before the early return, so stale entries go away even when there is
    // nothing to push.
    pruneCatalogState(state, products);
    saveCatalogState(state);
    if (selected.isEmpty())
        co_return BuilderResult::success(QStringLiteral("Catálogo al día."));

    const QUrl url = cloudUrl(base, QStringLiteral("/sync/push"));
    int sent = 0;
    QString message;
    // With 1050 selected products, five batches of 200 bring sent to 1000 and the loop ends,
    // leaving 50 for the next cycle. With 450 the batches are 200, 200 and 50.
    while (sent < selected.size() && sent < kCycleLimit) {
        const QList<Product> batch = selected.mid(sent, kBatchSize);
        const BatchImages images = co_await uploadBatchImages(batch, base);
        const QByteArray body = pushBody(auth, batchRows(batch, images, categoryRows.ids),
                                         categoryRows.rows,
                                         settings.geminiApiKey.value_or(QString()));
        const CatalogPushResult reply = co_await service.pushToBuilder(url, body);
        BuilderResult stopped;
        stopped.count = sent;
        if (reply.error) {
            stopped.message = *reply.error;
            co_return stopped;
        }
        // A refusal leaves the whole batch out of the state, so its products are still due in the
        // next cycle.
        if (reply.productsSummary != QLatin1String("ok")) {
            stopped.message = QStringLiteral("El Builder rechazó filas: ") + reply.productsSummary;
            co_return stopped;
        }
        for (const Product &product : batch) {
            // The row was sent, but without a new state entry the product stays due, and its
            // images get another try next cycle.
            if (images.failed.contains(*product.syncId))
                continue;
            // The signature comes from the copy read at the start of the cycle, the one that was
            // sent. An edit saved during the upload therefore still differs from the stored entry
            // if it changes the signature.
            state.insert(*product.syncId,
                         product.syncWithNativeStore ? productSyncSignature(product) : QString(kUnlinked));
        }
        saveCatalogState(state);
        message = reply.message;
        // Products with failed images count too, so the loop moves past them instead of retrying
        // them in this cycle.
        sent += int(batch.size());
    }
    BuilderResult done = BuilderResult::success(message.isEmpty() ? QStringLiteral("Catálogo sincronizado") : message);
    if (sent < selected.size())
        done.message += QStringLiteral(" (quedan %1 para el próximo ciclo)").arg(selected.size() - sent);
    done.count = sent;
    co_return done;
}
