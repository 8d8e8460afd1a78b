/*
 * Sends the records not yet synced to the server in one request and marks those it accepted.
 * pushChanges first collects the pending records and gives them sync ids, then PushBuilder turns
 * them into rows plus stamps (sync id and lastUpdated), and requestBody wraps the rows. The reply
 * is judged key by key, and the stamps of accepted keys decide which records are marked. Sync ids
 * must exist before the lookups and rows are built, and results must be complete before marking,
 * because some keys depend on others. Whatever the cap leaves out stays pending and is reported
 * through morePending.
 */
#include "SyncPush.h"

#include "sync/EventLoopYield.h"
#include "PushRows.h"
#include "sync/SyncClient.h"
#include "sync/SyncHttp.h"

#include "app/OrderedJsonWriter.h"
#include "data/BalanceAdjustmentStorage.h"
#include "data/ClientStorage.h"
#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"
#include "data/PaymentRecordStorage.h"
#include "data/ProductStorage.h"
#include "data/PromotionStorage.h"
#include "data/QuoteStorage.h"
#include "data/SaleStorage.h"
#include "data/StockMovementStorage.h"
#include "data/SupplierStorage.h"
#include "data/TaxonomyItemStorage.h"
#include "data/VoucherStorage.h"
#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QUuid>

#include <functional>
#include <stdexcept>

namespace {

// With 205 suppliers pending, 200 are sent and 5 stay unsynced for a later push. Sale lines and
// the movements of products in the request are not held to this number.
constexpr qsizetype kRowsPerCollection = 200;

bool hasSyncId(const std::optional<QString> &syncId)
{
    return syncId && !syncId->isEmpty();
}

// Returns the whole pending list, not just what fits the cap: movementsToSend has to know the
// products that are held back too. Records beyond the cap also get their sync id here.
template<typename R>
QCoro::Task<QList<R>> pendingRecords(Database &db, Query<R> query)
{
    // The cap takes the front of this list, so the lowest ids go first. movementsToSend relies on
    // the same order to tell by index which products are sent.
    query.orderBy(QStringLiteral("id"));
    QList<R> pending = filterNotSynced(std::move(query)).all();
    // Sync ids first, so that no row names a record by an id it does not have yet.
    QList<qsizetype> missing;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (!hasSyncId(pending[i].syncId))
            missing.append(i);
    }
    co_await yieldToEventLoop();
    // Writes are split into batches so that the event loop gets a turn between transactions. With
    // a batch of 50, 120 missing ids would take three writes: 0-49, 50-99 and 100-119.
    for (qsizetype start = 0; start < missing.size(); start += kRowsPerTransaction) {
        db.write([&](WriteTxn &txn) {
            const Collection<R> collection(db);
            for (qsizetype i = start; i < std::min(missing.size(), start + kRowsPerTransaction);
                 ++i) {
                // A reference into the list, so the id that is stored is also the one the returned
                // record carries into its row.
                R &record = pending[missing[i]];
                record.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                collection.put(txn, record);
            }
        });
        co_await yieldToEventLoop();
    }
    co_return pending;
}

// Sets isSynced on records that still are as they were sent, and tells whether at least one was
// changed. The stamps are taken by value because the coroutine suspends between batches and must
// own them.
template<typename R>
QCoro::Task<bool> markSyncedIfUnchanged(Database &db, QList<PushedStamp> stamps)
{
    bool marked = false;
    for (qsizetype start = 0; start < stamps.size(); start += kRowsPerTransaction) {
        db.write([&](WriteTxn &txn) {
            const Collection<R> collection(db);
            for (qsizetype i = start; i < std::min(stamps.size(), start + kRowsPerTransaction);
                 ++i) {
                // Read afresh instead of kept from the push, so that what is put back holds the
                // current fields.
                std::optional<R> record =
                    filterBySyncId(collection.query(), stamps[i].syncId).first();
                // A record edited while the request was under way has a new lastUpdated, so it
                // stays pending and its newer content goes with a later push. Deleted and already
                // marked records are passed over.
                if (!record || record->isSynced || record->lastUpdated != stamps[i].lastUpdated)
                    continue;
                record->isSynced = true;
                collection.put(txn, *record);
                marked = true;
            }
        });
        co_await yieldToEventLoop();
    }
    co_return marked;
}

// The pending movements split by where their product stands: sent in this request (they all
// go with it, uncapped), pending but held back by the cap (they wait for it), or accepted before
// (the first 200 go).
struct MovementsToSend
{
    QList<StockMovement> withProducts;
    QList<StockMovement> others;
};

// sentProducts is the cap, not a count: of 230 pending products, index 199 is sent and index 200
// held back; of 30, each one is sent. Held back movements need not set morePending, because
// products over the cap already did.
MovementsToSend movementsToSend(const QList<StockMovement> &pending, const QList<Product> &products,
                                qsizetype sentProducts, bool &morePending)
{
    QHash<qint64, bool> sentById;
    // Second way to find the product, used when the movement's local product id matches no pending
    // product.
    QHash<QString, bool> sentBySyncId;
    for (qsizetype i = 0; i < products.size(); ++i) {
        sentById.insert(products[i].id, i < sentProducts);
        // The sync id can be dereferenced because pendingRecords has filled it in.
        sentBySyncId.insert(*products[i].syncId, i < sentProducts);
    }
    MovementsToSend split;
    for (const StockMovement &movement : pending) {
        // Three states: empty when the product is not pending, true when it goes in this request,
        // false when the cap holds it back.
        std::optional<bool> sent;
        if (sentById.contains(movement.productId))
            sent = sentById.value(movement.productId);
        else if (movement.productSyncId && sentBySyncId.contains(*movement.productSyncId))
            sent = sentBySyncId.value(*movement.productSyncId);
        // This tests whether there is a value, not the value itself; the next branch reads the
        // value.
        if (!sent)
            split.others.append(movement);
        else if (*sent)
            split.withProducts.append(movement);
        // else: its product waits for a later request, and the movement with it.
    }
    if (split.others.size() > kRowsPerCollection) {
        // With 350 movements of sent products and 260 others, 200 of the others are kept and 550
        // rows go out.
        split.others.resize(kRowsPerCollection);
        morePending = true;
    }
    return split;
}

// One key of the request's "data": its rows, the stamps to mark and how to mark them.
struct Outgoing
{
    QString key;
    QStringList rows;
    QList<PushedStamp> stamps;
    // Hides the record type, so that entries of different collections fit in one list. Left empty
    // for sale lines, which are not marked by themselves.
    std::function<QCoro::Task<bool>(QList<PushedStamp>)> mark;
    // Movements of the products this request sends: marked only with the products accepted.
    QList<PushedStamp> withProducts;
};

class PushBuilder
{
public:
    PushBuilder(Database &db, PushLookups &lookups) : m_db(db), m_lookups(lookups) {}

    // Enters up to 200 of the records (all of them when uncapped).
    template<typename R>
    void add(const QString &key, const QList<R> &records, bool capped = true)
    {
        // An empty collection leaves no entry, hence no key in the request and no result later.
        if (records.isEmpty())
            return;
        Outgoing outgoing{key,
                          {},
                          {},
                          [db = &m_db](QList<PushedStamp> stamps) {
                              // Captures the database's address, not the builder, and hands the
                              // work to a coroutine that owns its stamps.
                              return markSyncedIfUnchanged<R>(*db, std::move(stamps));
                          },
                          {}};
        qsizetype sent = records.size();
        if (capped && sent > kRowsPerCollection) {
            sent = kRowsPerCollection;
            m_result.morePending = true;
        }
        for (qsizetype i = 0; i < sent; ++i) {
            outgoing.rows.append(pushRow(records[i], m_lookups));
            // Taken from the same copy as the row, so the stamp describes exactly what was sent.
            // The sync id must be set by now.
            outgoing.stamps.append({*records[i].syncId, records[i].lastUpdated});
        }
        m_result.counts.append({key, sent});
        m_outgoing.append(std::move(outgoing));
    }

    // The movements of the products sent first, then the others; all of them uncapped here.
    void addMovements(const MovementsToSend &movements)
    {
        // The order matters: the stamps of the sent products' movements have to form the front of
        // the list for the split below.
        add(QStringLiteral("stock_movements"), movements.withProducts + movements.others, false);
        // add enters nothing for an empty list, and the last entry would then belong to another
        // collection.
        if (m_outgoing.isEmpty() || m_outgoing.last().key != QLatin1String("stock_movements"))
            return;
        QList<PushedStamp> &stamps = m_outgoing.last().stamps;
        // With 3 movements of sent products and 5 others, stamps 0-2 move to withProducts and 3-7
        // remain.
        m_outgoing.last().withProducts = stamps.mid(0, movements.withProducts.size());
        stamps.remove(0, movements.withProducts.size());
    }

    // Lines get rows but no stamps, no mark and no entry in counts; their outcome is settled
    // through the sale they belong to.
    void addSaleItems(const QList<Sale> &sales)
    {
        Outgoing outgoing{QStringLiteral("sale_items"), {}, {}, {}, {}};
        for (const Sale &sale : sales) {
            for (const SaleItem &line : sale.items) {
                if (hasSyncId(line.syncId))
                    outgoing.rows.append(pushSaleItemRow(sale, line, m_lookups));
            }
        }
        if (!outgoing.rows.isEmpty())
            m_outgoing.append(std::move(outgoing));
    }

    // Both accessors give writable access: pushChanges lets movementsToSend set morePending, and
    // later moves the stamps out of the entries.
    QList<Outgoing> &outgoing() { return m_outgoing; }
    PushResult &result() { return m_result; }

private:
    Database &m_db;
    PushLookups &m_lookups;
    QList<Outgoing> m_outgoing;
    PushResult m_result;
};

// Gives {"machine_id":…,"license_key":…,"data":{"categories":[…],…}}, with the collections in the
// order they were added. Rows are already JSON text and go in as they are, not as quoted strings.
QByteArray requestBody(const SyncClient &client, const QList<Outgoing> &outgoing)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    json.key(QStringLiteral("machine_id"));
    json.string(client.machineId);
    json.key(QStringLiteral("license_key"));
    json.string(client.accountKey);
    json.key(QStringLiteral("data"));
    json.beginObject();
    for (const Outgoing &entry : outgoing) {
        json.key(entry.key);
        json.beginArray();
        for (const QString &row : entry.rows)
            json.encoded(row);
        json.endArray();
    }
    json.endObject();
    json.endObject();
    return json.toUtf8();
}

} // namespace

// The client is held by reference across suspensions, so it must live until the task ends. A
// refusal comes back as "error: " results with nothing marked, whereas a 200 reply that is not a
// JSON object throws.
QCoro::Task<PushResult> pushChanges(const SyncClient &client)
{
    Database &db = *client.database;
    Query<TaxonomyItem> categoryQuery = Collection<TaxonomyItem>(db).query();
    // Taxonomy items of another type are not picked up by this push.
    categoryQuery.where(QueryCondition::equal(QStringLiteral("type"), QStringLiteral("category")));
    const QList<TaxonomyItem> categories = co_await pendingRecords(db, std::move(categoryQuery));
    const QList<Supplier> suppliers = co_await pendingRecords(db, Collection<Supplier>(db).query());
    const QList<Product> products = co_await pendingRecords(db, Collection<Product>(db).query());
    const QList<Client> clients = co_await pendingRecords(db, Collection<Client>(db).query());
    const QList<PaymentRecord> payments =
        co_await pendingRecords(db, Collection<PaymentRecord>(db).query());
    const QList<Sale> sales = co_await pendingRecords(db, Collection<Sale>(db).query());
    const QList<Voucher> vouchers = co_await pendingRecords(db, Collection<Voucher>(db).query());
    const QList<Quote> quotes = co_await pendingRecords(db, Collection<Quote>(db).query());
    const QList<Promotion> promotions = co_await pendingRecords(db,
                                                                Collection<Promotion>(db).query());
    const QList<StockMovement> movements =
        co_await pendingRecords(db, Collection<StockMovement>(db).query());
    const QList<LogisticsProvider> providers =
        co_await pendingRecords(db, Collection<LogisticsProvider>(db).query());
    const QList<DeliveryRoute> routes =
        co_await pendingRecords(db, Collection<DeliveryRoute>(db).query());
    const QList<LogisticsPayment> driverPayments =
        co_await pendingRecords(db, Collection<LogisticsPayment>(db).query());
    const QList<BalanceAdjustment> adjustments =
        co_await pendingRecords(db, Collection<BalanceAdjustment>(db).query());

    // Created after the last pendingRecords call, so that its name tables include the sync ids
    // just given out.
    PushLookups lookups(db, client.machineId);
    PushBuilder push(db, lookups);
    // Rows are built one collection at a time, back to the event loop between them.
    push.add(QStringLiteral("categories"), categories);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("suppliers"), suppliers);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("products"), products);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("clients"), clients);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("payment_records"), payments);
    co_await yieldToEventLoop();
    push.addSaleItems(sales);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("sales"), sales);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("vouchers"), vouchers);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("quotes"), quotes);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("promotions"), promotions);
    co_await yieldToEventLoop();
    // The cap passed here must equal the one add applied to products, or a movement could travel
    // without its product.
    push.addMovements(
        movementsToSend(movements, products, kRowsPerCollection, push.result().morePending));
    co_await yieldToEventLoop();
    push.add(QStringLiteral("logistics_providers"), providers);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("delivery_routes"), routes);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("logistics_payments"), driverPayments);
    co_await yieldToEventLoop();
    push.add(QStringLiteral("balance_adjustments"), adjustments);

    QList<Outgoing> &outgoing = push.outgoing();
    // Copied after the last add, when counts and morePending are final.
    PushResult result = push.result();
    if (outgoing.isEmpty())
        co_return result;

    const SyncHttpAnswer answer =
        co_await postSyncJson(QUrl(client.baseUrl + QStringLiteral("/sync/push")),
                              requestBody(client, outgoing), client.limits.pushTimeout);
    // Parsed before the status is looked at, since a refusal may explain itself in the body. Text
    // that is not JSON gives an empty object here.
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (answer.status != 200) {
        const QString message = syncRefusalReason(answer.status, document.object(),
                                                  client.accountKey);
        for (const Outgoing &entry : outgoing)
            result.results.append({entry.key, QStringLiteral("error: ") + message});
        co_return result;
    }
    if (!document.isObject())
        throw std::runtime_error("respuesta del servidor no válida");
    const QJsonObject reply = document.object();
    const QJsonValue statusValue = reply.value(QStringLiteral("status"));
    // A textual status wins over the success flag: {"success":true} passes,
    // {"status":"failed","success":true} is refused, and {} counts as an error.
    const QString status = statusValue.isString() ? statusValue.toString()
                           : reply.value(QStringLiteral("success")).toBool(false)
                               ? QStringLiteral("success")
                               : QStringLiteral("error");
    if (status != QLatin1String("success")) {
        const QString message = syncRefusalReason(200, reply, client.accountKey);
        for (const Outgoing &entry : outgoing)
            result.results.append({entry.key, QStringLiteral("error: ") + message});
        co_return result;
    }

    const QJsonValue resultsValue = reply.value(QStringLiteral("results"));
    const QJsonObject results = resultsValue.toObject();
    // Silence means acceptance: without a results object, without the key or with null, the
    // collection is ok. Any other value but "ok" is an error, including numbers and objects, for
    // which toString gives an empty string.
    auto resultOf = [&](const QString &key) {
        if (!resultsValue.isObject() || !results.contains(key))
            return QStringLiteral("ok");
        const QJsonValue value = results.value(key);
        if (value.isNull() || value.toString() == QLatin1String("ok"))
            return QStringLiteral("ok");
        return QStringLiteral("error: ") + syncServerText(value, client.accountKey);
    };
    // Filled completely before marking starts, because products depend on stock_movements, which
    // comes later in the list.
    for (const Outgoing &entry : outgoing)
        result.results.append({entry.key, resultOf(entry.key)});
    auto accepted = [&](const QString &key) {
        for (const auto &[entryKey, text] : result.results) {
            if (entryKey == key)
                return text == QLatin1String("ok");
        }
        return true; // not sent: nothing to wait for
    };
    for (Outgoing &entry : outgoing) {
        if (!entry.mark || !accepted(entry.key))
            continue;
        // A sale goes with its lines, a product with its movements.
        if (entry.key == QLatin1String("sales") && !accepted(QStringLiteral("sale_items")))
            continue;
        // If products are ok but stock_movements fails, neither is marked and both go again. If
        // products fail but stock_movements is ok, just the movements in stamps are marked.
        if (entry.key == QLatin1String("products") && !accepted(QStringLiteral("stock_movements")))
            continue;
        // A movement travels again until its product was accepted too.
        if (accepted(QStringLiteral("products")))
            entry.stamps += entry.withProducts;
        // The stamps are given away here and must not be read afterwards. An accepted key may
        // still mark nothing, when its records changed meanwhile.
        if (co_await entry.mark(std::move(entry.stamps)))
            result.marked = true;
    }
    co_return result;
}
