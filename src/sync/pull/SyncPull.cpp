/*
 * Pulls a chain of pages from the server and writes their rows to the database. pullChanges asks
 * for a page with the chain's cursors, checks the reply, applies the collections that can go in at
 * once and holds the others in the chain. On the last page the held rows are applied, then the
 * stock bases. PullChain carries the cursors, the timestamp and the held rows between pages and
 * runs, while PullResult covers one run.
 */
#include "SyncPull.h"

#include "PullCatalog.h"
#include "PullPartners.h"
#include "PullSales.h"
#include "PullStock.h"
#include "sync/SyncClient.h"
#include "sync/SyncHttp.h"

#include "app/OrderedJsonWriter.h"

#include <QJsonDocument>

#include <stdexcept>

namespace {

constexpr int kPagesPerRun = 100;
constexpr int kRowsPerPage = 500;

// Keeps one entry per collection in the order of first use: 500 rows on one page and 20 on the
// next end as 520.
void addCount(PullResult &result, const QString &collection, qint64 count)
{
    for (auto &[name, total] : result.counts) {
        if (name == collection) {
            total += count;
            return;
        }
    }
    result.counts.append({collection, count});
}

QList<QJsonObject> rowsOf(const QJsonObject &page, const QString &collection)
{
    // A missing collection reads as an empty array, and elements that are not objects are dropped.
    QList<QJsonObject> rows;
    for (const QJsonValue &value : page.value(collection).toArray()) {
        if (value.isObject())
            rows.append(value.toObject());
    }
    return rows;
}

QByteArray requestBody(const SyncClient &client, const PullChain &chain)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    json.key(QStringLiteral("license_key"));
    json.string(client.accountKey);
    json.key(QStringLiteral("machine_id"));
    json.string(client.machineId);
    json.key(QStringLiteral("last_sync"));
    json.string(chain.lastSync);
    json.key(QStringLiteral("cursors"));
    // The cursors go in as JSON, not as a quoted text; on a chain's first page this is an empty
    // object.
    json.encoded(QString::fromUtf8(QJsonDocument(chain.cursors).toJson(QJsonDocument::Compact)));
    json.key(QStringLiteral("limit"));
    json.integer(kRowsPerPage);
    json.endObject();
    return json.toUtf8();
}

struct PullStep
{
    QString collection;
    QList<QJsonObject> rows;
    RowApplier apply;
};

// The page's collections in the order they are applied: what a row names comes first.
QList<PullStep> pageSteps(const QJsonObject &page)
{
    // A collection named neither here nor in holdRows is ignored.
    const QList<QPair<const char *, RowApplier>> appliers = {
        {"categories", applyPulledCategory},
        {"suppliers", applyPulledSupplier},
        {"products", applyPulledProduct},
        {"clients", applyPulledClient},
        {"sales", applyPulledSale},
        {"vouchers", applyPulledVoucher},
        {"quotes", applyPulledQuote},
        {"promotions", applyPulledPromotion},
        {"logistics_providers", applyPulledLogisticsProvider},
        {"delivery_routes", applyPulledDeliveryRoute},
        {"logistics_payments", applyPulledLogisticsPayment},
    };
    QList<PullStep> steps;
    for (const auto &entry : appliers) {
        const QString collection = QLatin1String(entry.first);
        QList<QJsonObject> rows = rowsOf(page, collection);
        if (!rows.isEmpty())
            steps.append({collection, std::move(rows), entry.second});
    }
    return steps;
}

// The held rows at the chain's end, then the stock base.
QList<PullStep> heldSteps(const PullChain &chain)
{
    // The order matters: a credit note's movement is limited by what its sale still has to give
    // back, so sale lines go before movements. Movements go before the bases because
    // applyStockBase passes over products they touched or name.
    QList<PullStep> steps = {
        {QStringLiteral("payment_records"), chain.heldPayments, applyPulledPaymentRecord},
        {QStringLiteral("balance_adjustments"), chain.heldAdjustments,
         applyPulledBalanceAdjustment},
        {QStringLiteral("sale_items"), groupSaleLines(chain.heldSaleItems), applyPulledSaleLines},
        {QStringLiteral("stock_movements"), chain.heldMovements, applyPulledStockMovement},
    };
    QList<QJsonObject> bases;
    // Only the sync id travels in the row; applyStockBase looks the amount up in chain.stockBase.
    for (const QString &syncId : chain.stockBaseOrder)
        bases.append(QJsonObject{{QStringLiteral("local_id"), syncId}});
    steps.append({QString(), bases, applyStockBase});
    return steps;
}

// Runs the steps; a step without collection name adds to no count.
QCoro::Task<> runSteps(PullContext &context, QList<PullStep> steps, PullResult &result)
{
    // The list is taken by value, so it lives in the coroutine's frame and stays valid across each
    // co_await.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].rows.isEmpty())
            continue;
        const QString name = steps[i].collection.isEmpty() ? QStringLiteral("products")
                                                           : steps[i].collection;
        const qint64 count = co_await applyPulledRows(context, name, steps[i].rows, steps[i].apply);
        if (!steps[i].collection.isEmpty())
            addCount(result, steps[i].collection, count);
    }
}

// Appends to what earlier pages left, so the groups built at the chain's end can join lines of one
// sale that came on different pages.
void holdRows(PullChain &chain, const QJsonObject &page)
{
    chain.heldPayments += rowsOf(page, QStringLiteral("payment_records"));
    chain.heldAdjustments += rowsOf(page, QStringLiteral("balance_adjustments"));
    chain.heldSaleItems += rowsOf(page, QStringLiteral("sale_items"));
    chain.heldMovements += rowsOf(page, QStringLiteral("stock_movements"));
}

// A fresh result with ok false: counts gathered from earlier pages of the run are not in it,
// though those rows stay applied.
PullResult refused(const QString &reason)
{
    PullResult result;
    result.refusal = reason;
    return result;
}

} // namespace

QCoro::Task<PullResult> pullChanges(const SyncClient &client, PullChain &chain, PullReport &report,
                                    std::function<void()> pageApplied)
{
    PullContext context{client.database, client.machineId, &chain, &report};
    PullResult result;
    for (int page = 0; page < kPagesPerRun; ++page) {
        // Empty cursors mark the first page. Only its timestamp is kept, as a later one would lie
        // after pages that were already read.
        const bool firstOfChain = chain.cursors.isEmpty();
        const SyncHttpAnswer answer =
            co_await postSyncJson(QUrl(client.baseUrl + QStringLiteral("/sync/pull")),
                                  requestBody(client, chain), client.limits.pullTimeout);
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        // The status is tested before the body's form, so an error page that is not JSON still
        // ends as a refusal instead of an exception.
        if (answer.status != 200)
            co_return refused(
                syncRefusalReason(answer.status, document.object(), client.accountKey));
        if (!document.isObject())
            throw std::runtime_error("respuesta del servidor no válida");
        const QJsonObject reply = document.object();
        if (reply.value(QLatin1String("status")).toString() != QLatin1String("success")
            && reply.value(QLatin1String("success")) != QJsonValue(true))
            co_return refused(syncRefusalReason(200, reply, client.accountKey));
        if (firstOfChain) {
            const std::optional<QString> timestamp =
                pulledNonEmptyText(reply.value(QLatin1String("server_timestamp")));
            if (timestamp)
                chain.serverTimestamp = timestamp;
        }
        QJsonValue pageValue = reply.value(QLatin1String("data"));
        if (pageValue.isUndefined() || pageValue.isNull())
            pageValue = reply.value(QLatin1String("changes"));
        if (pageValue.isObject()) {
            // Rows are applied before the page is held and the cursors move. If applying throws,
            // the chain still points at this page and has not held its rows, so a resumed chain
            // asks for it again without holding them twice.
            co_await runSteps(context, pageSteps(pageValue.toObject()), result);
            holdRows(chain, pageValue.toObject());
        }

        const QJsonValue cursors = reply.value(QLatin1String("cursors"));
        // The chain goes on only with has_more exactly true and cursors that are not empty; empty
        // ones would make the next request look like a first page and start over.
        if (reply.value(QLatin1String("has_more")) != QJsonValue(true) || !cursors.isObject()
            || cursors.toObject().isEmpty()) {
            co_await runSteps(context, heldSteps(chain), result);
            result.ok = true;
            result.chainEnded = true;
            result.serverTimestamp = chain.serverTimestamp;
            co_return result;
        }
        // The cursors advance before the callback, so pageApplied sees a chain that already points
        // at the next page.
        chain.cursors = cursors.toObject();
        ++chain.pages;
        if (pageApplied)
            pageApplied();
    }
    // Held rows stay in the chain unapplied here, and the result carries no server timestamp since
    // the chain has not ended.
    result.ok = true;
    result.pageLimit = true;
    co_return result;
}
