#include "SyncPull.h"

#include "PullCatalog.h"
#include "PullPartners.h"
#include "PullSales.h"
#include "PullStock.h"
#include "SyncClient.h"
#include "SyncHttp.h"

#include "app/OrderedJsonWriter.h"

#include <QJsonDocument>

#include <stdexcept>

namespace {

constexpr int kPagesPerRun = 100;
constexpr int kRowsPerPage = 500;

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
    json.encoded(QString::fromUtf8(QJsonDocument(chain.cursors).toJson(QJsonDocument::Compact)));
    json.key(QStringLiteral("limit"));
    json.integer(kRowsPerPage);
    json.endObject();
    return json.toUtf8();
}

QCoro::Task<> applyPage(PullContext &context, const QJsonObject &page, PullResult &result)
{
    const std::pair<const char *, RowApplier> appliers[] = {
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
    for (const auto &[name, apply] : appliers) {
        const QString collection = QLatin1String(name);
        QList<QJsonObject> rows = rowsOf(page, collection);
        if (rows.isEmpty())
            continue;
        addCount(result, collection, co_await applyPulledRows(context, collection, std::move(rows), apply));
    }
    PullChain &chain = *context.chain;
    chain.heldPayments += rowsOf(page, QStringLiteral("payment_records"));
    chain.heldAdjustments += rowsOf(page, QStringLiteral("balance_adjustments"));
    chain.heldSaleItems += rowsOf(page, QStringLiteral("sale_items"));
    chain.heldMovements += rowsOf(page, QStringLiteral("stock_movements"));
}

QCoro::Task<> applyHeld(PullContext &context, PullResult &result)
{
    PullChain &chain = *context.chain;
    const std::tuple<const char *, QList<QJsonObject>, RowApplier> held[] = {
        {"payment_records", chain.heldPayments, applyPulledPaymentRecord},
        {"balance_adjustments", chain.heldAdjustments, applyPulledBalanceAdjustment},
        {"sale_items", groupSaleLines(chain.heldSaleItems), applyPulledSaleLines},
        {"stock_movements", chain.heldMovements, applyPulledStockMovement},
    };
    for (const auto &[name, rows, apply] : held) {
        if (rows.isEmpty())
            continue;
        const QString collection = QLatin1String(name);
        addCount(result, collection, co_await applyPulledRows(context, collection, rows, apply));
    }
    QList<QJsonObject> bases;
    for (const QString &syncId : chain.stockBaseOrder)
        bases.append(QJsonObject{{QStringLiteral("local_id"), syncId}});
    if (!bases.isEmpty())
        co_await applyPulledRows(context, QStringLiteral("products"), bases, applyStockBase);
}

} // namespace

QCoro::Task<PullResult> pullChanges(const SyncClient &client, PullChain &chain, PullReport &report)
{
    PullContext context{client.database, client.machineId, &chain, &report};
    PullResult result;
    for (int page = 0; page < kPagesPerRun; ++page) {
        const bool firstOfChain = chain.cursors.isEmpty();
        const SyncHttpAnswer answer = co_await postSyncJson(QUrl(client.baseUrl + QStringLiteral("/sync/pull")),
                                                            requestBody(client, chain), client.limits.pullTimeout);
        if (answer.status != 200)
            co_return PullResult{};
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        if (!document.isObject())
            throw std::runtime_error("respuesta del servidor no válida");
        const QJsonObject reply = document.object();
        if (reply.value(QLatin1String("status")).toString() != QLatin1String("success")
            && reply.value(QLatin1String("success")) != QJsonValue(true))
            co_return PullResult{};
        if (firstOfChain) {
            const std::optional<QString> timestamp = pulledNonEmptyText(reply.value(QLatin1String("server_timestamp")));
            if (timestamp)
                chain.serverTimestamp = timestamp;
        }
        QJsonValue pageValue = reply.value(QLatin1String("data"));
        if (pageValue.isUndefined() || pageValue.isNull())
            pageValue = reply.value(QLatin1String("changes"));
        if (pageValue.isObject())
            co_await applyPage(context, pageValue.toObject(), result);

        const QJsonValue cursors = reply.value(QLatin1String("cursors"));
        if (reply.value(QLatin1String("has_more")) != QJsonValue(true) || !cursors.isObject()
            || cursors.toObject().isEmpty()) {
            co_await applyHeld(context, result);
            result.ok = true;
            result.chainEnded = true;
            result.serverTimestamp = chain.serverTimestamp;
            co_return result;
        }
        chain.cursors = cursors.toObject();
    }
    result.ok = true;
    result.pageLimit = true;
    co_return result;
}
