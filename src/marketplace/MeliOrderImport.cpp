/*
 * Imports marketplace orders as local sales and reports each one's outcome to the bridge. A call
 * made while an import is running waits for that run and shares its result instead of starting a
 * second one. The run checks permissions, fetches orders and the item map, then handles the orders
 * one after another, so that one order's failed sale does not stop the next. Errors of the run as
 * a whole are stored as text and raised again for every waiting caller.
 */
#include "MeliOrderImport.h"

#include "MeliBridge.h"
#include "MeliOrderSale.h"
#include "MeliPermission.h"

#include "data/ProductQueries.h"
#include "data/storage/Database.h"
#include "data/storage/SyncQueries.h"
#include "pos/sales/SalesService.h"

#include <QCoroSignal>
#include <QObject>

#include <memory>
#include <variant>

namespace {

// The run in progress: its end is announced to the calls that joined it.
class ImportRun : public QObject
{
    Q_OBJECT

public:
    // Empty while the run is going, then either the result or the error text. It must be set
    // before finished is emitted, because the joined calls read it on waking.
    std::variant<std::monostate, MeliImportResult, QString> outcome;

Q_SIGNALS:
    void finished();
};

// Returns a reference so that importMeliOrders can set and clear the shared pointer; null means no
// run is in progress.
std::shared_ptr<ImportRun> &currentRun()
{
    static std::shared_ptr<ImportRun> run;
    return run;
}

// Call only after the run has ended: with the outcome still empty, std::get would throw
// std::bad_variant_access.
MeliImportResult resultOf(const ImportRun &run)
{
    if (const auto *result = std::get_if<MeliImportResult>(&run.outcome))
        return *result;
    throw MessageError(std::get<QString>(run.outcome));
}

// The map is optional to the import, so a failed request or an unsuccessful reply gives an empty
// one instead of ending the run.
QCoro::Task<QHash<QString, QString>> readItemsMap(CloudApiClient client)
{
    try {
        const QJsonObject reply = co_await fetchMeliItemsMap(client);
        if (bridgeSucceeded(reply))
            co_return meliItemsMap(bridgeList(reply, QStringLiteral("items")));
    } catch (const std::exception &) {
        // Unmatched lines: no stock is lowered and the 21 % rate applies.
    }
    co_return {};
}

QCoro::Task<MeliImportResult> runImport(Database &db, SalesService &sales)
{
    // Both permissions are checked before the client is opened, so a refusal sends nothing.
    requireMarketplaceManage(sales);
    if (!sales.grants(QStringLiteral("billing.blank")))
        throw MessageError(
            QStringLiteral("Tu usuario no tiene permiso para emitir comprobantes en blanco."));
    const CloudApiClient client = co_await openCloudApiClient();
    const QJsonObject reply = co_await fetchMeliOrders(client, true);
    requireBridgeSuccess(reply,
                         QStringLiteral("No se pudieron obtener las órdenes de Mercado Libre."));
    const QHash<QString, QString> itemsMap = co_await readItemsMap(client);

    MeliImportResult result;
    for (const QJsonObject &order : bridgeList(reply, QStringLiteral("orders"))) {
        const qint64 number = meliOrderNumber(order);
        // Such orders are passed over without a mark and appear in none of the counts. One new,
        // one cancelled, one failing and one processed order give created 1, skipped 1 and failed
        // 1.
        if (isProcessedMeliOrder(order) || number < 1)
            continue;
        if (isCancelledMeliOrder(order)) {
            co_await markMeliOrderReceived(client, number, QStringLiteral("CANCELLED"));
            ++result.skipped;
            continue;
        }
        // Carries the error text out of the handlers, since C++ does not allow co_await inside a
        // catch block and the failure still has to be reported.
        QString failure;
        try {
            const std::optional<Sale> sale = createSaleFromMeliOrder(db, sales, order, itemsMap);
            if (sale) {
                // Invoiced before the mark: a failed mark must not leave the sale uninvoiced.
                co_await sales.invoiceImportedSale(*sale);
                co_await markMeliOrderReceived(client, number, *sale->syncId);
                ++result.created;
            } else {
                // No sale means that it was already stored, for instance by a run whose mark did
                // not get through; the order is only marked, not invoiced here.
                co_await markMeliOrderReceived(client, number, QStringLiteral("EXISTING"));
                ++result.skipped;
            }
            continue;
        } catch (const MessageError &e) {
            failure = e.message();
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        co_await markMeliOrderReceived(client, number, QString(), failure);
        ++result.failed;
    }
    co_return result;
}

} // namespace

// Builds the sale request, looking up each mapped product by sync id in the local database, and
// lets the sales service store it. No value means the sale already existed; a refusal by the
// service is raised with its message.
std::optional<Sale> createSaleFromMeliOrder(Database &db, SalesService &sales,
                                            const QJsonObject &order,
                                            const QHash<QString, QString> &itemsMap)
{
    ImportedOrderRequest request = buildMeliOrderSale(order, itemsMap, [&](const QString &syncId) {
        return filterBySyncId(productCollection(db).query(), syncId).first();
    });
    const ImportedSaleOutcome stored = sales.completeSale(std::move(request));
    if (!stored.outcome.succeeded)
        throw MessageError(stored.outcome.message);
    return stored.alreadyStored ? std::nullopt : stored.sale;
}

QCoro::Task<MeliImportResult> importMeliOrders(Database &db, SalesService &sales)
{
    if (const std::shared_ptr<ImportRun> joined = currentRun()) {
        // The local shared pointer keeps the run alive until its outcome has been read, even
        // though the starter drops its own.
        co_await qCoro(joined.get(), &ImportRun::finished);
        co_return resultOf(*joined);
    }
    const auto run = std::make_shared<ImportRun>();
    // Published before the first wait, so that a call arriving during the import finds it and
    // joins.
    currentRun() = run;
    try {
        run->outcome = co_await runImport(db, sales);
    } catch (const MessageError &e) {
        run->outcome = e.message();
    } catch (const std::exception &e) {
        run->outcome = QString::fromUtf8(e.what());
    }
    // Cleared before the signal, so that a caller woken by it can start a new import instead of
    // joining the finished one.
    currentRun().reset();
    Q_EMIT run->finished();
    // The starter gets its answer the same way as the joined calls, so any failure reaches it as a
    // MessageError too.
    co_return resultOf(*run);
}

#include "MeliOrderImport.moc"
