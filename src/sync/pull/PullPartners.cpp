/*
 * Applies pulled rows for payments, balance adjustments, logistics providers and delivery routes
 * to the local database, inside the caller's write transaction. Each applier looks its record up
 * by the row's sync id, creates or updates it, and returns true when it stored something. New
 * payments and adjustments also move a client's or driver's balance, and a route moves its
 * driver's by the change in its fee. The chain's fromRows sets name the records whose balance was
 * itself read from a row, so a provider row has to be applied before the movements it already
 * includes, or they would count twice.
 */
#include "PullPartners.h"

#include "PullCatalog.h"

#include "data/BalanceAdjustmentStorage.h"
#include "data/ClientStorage.h"
#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"
#include "data/Money.h"
#include "data/PaymentRecordStorage.h"
#include "data/SaleStorage.h"

#include <QUuid>

#include <cmath>

namespace {

// A missing id becomes an empty string, so one isEmpty test lets an applier turn down a row it
// could not match again later.
QString localIdOf(const QJsonObject &row)
{
    return rowText(row, "local_id").value_or(QString());
}

// Stores a minimal client under the given document and returns its local id, so that a payment or
// adjustment has a balance to move when no client here has that document.
qint64 createPlaceholderClient(WriteTxn &txn, const QString &document)
{
    Client client = initClient();
    client.documentNumber = document;
    client.name = QStringLiteral("Cliente (pendiente de sincronizar)");
    client.accountType = QStringLiteral("Consumidor Final");
    client.defaultInvoiceType = QStringLiteral("Ticket Interno");
    client.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Marked as synced, so the placeholder does not count as a local change waiting to be sent.
    client.isSynced = true;
    // The old date lets a real client row with a current timestamp compare as newer than the
    // placeholder.
    client.lastUpdated = DateTime::fromLocal(2000, 1, 1);
    return Collection<Client>(txn.database()).put(txn, client);
}

// Adds a record's amount to a balance once, unless the balance came from a row of this chain
// that already holds it.
template<typename R>
void addToBalance(WriteTxn &txn, std::optional<qint64> id, const QSet<qint64> &fromRows,
                  double amount)
{
    // A balance read from a row of this chain already includes the movement. NaN is refused
    // because it would turn the stored balance into NaN for good, and zero would only cost a
    // write.
    if (!id || fromRows.contains(*id) || amount == 0 || std::isnan(amount))
        return;
    const Collection<R> collection(txn.database());
    std::optional<R> record = collection.get(*id);
    if (!record)
        return;
    // A NaN balance counts as 0 before the amount is added. With a balance of 1000 and an amount
    // of -250 the record ends at 750.
    record->balance =
        roundHalfAwayFromZero((std::isnan(record->balance) ? 0 : record->balance) + amount);
    collection.put(txn, *record);
}

// Turns the sync id stored under the given key into this database's own id, or none when no
// provider here has it. Payments name their provider under a different key than routes and
// adjustments do.
std::optional<qint64> driverIdOf(Database &db, const QJsonObject &row, const char *key)
{
    const std::optional<LogisticsProvider> driver =
        findBySyncId<LogisticsProvider>(db, rowText(row, key));
    return driver ? std::optional<qint64>(driver->id) : std::nullopt;
}

} // namespace

// A new payment belongs either to a sale, and then moves no balance, or to the client named by
// document, whose balance it lowers. A payment already stored only has its fields refreshed, so
// its effect on the balance is counted once, at creation.
bool applyPulledPaymentRecord(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<PaymentRecord> payments(db);
    std::optional<PaymentRecord> payment = findBySyncId<PaymentRecord>(db, localId);
    if (!payment) {
        PaymentRecord created = initPaymentRecord();
        settleNewFromRow(created, localId, row);
        created.date = readTime(rowValue(row, "date")).value_or(DateTime::now());
        created.amount = readDouble(rowValue(row, "amount")).value_or(0);
        created.paymentMethod = rowText(row, "payment_method");
        if (const std::optional<QString> saleSyncId = rowText(row, "sale_local_id");
            saleSyncId && !saleSyncId->isEmpty()) {
            // Money collected on delivery of that sale: no balance moves.
            const std::optional<Sale> sale = findBySyncId<Sale>(db, saleSyncId);
            // Nothing has been written yet at this point, so a payment for a sale that is not
            // stored here leaves no trace.
            if (!sale)
                return false;
            created.saleId = sale->id;
            payments.put(txn, created);
            return true;
        }
        const QString document = rowText(row, "client_document").value_or(QString()).trimmed();
        if (document.isEmpty())
            return false;
        const std::optional<qint64> known = findClientIdForSync(db, document);
        // The client must exist before the payment is stored, since the payment keeps the client's
        // local id.
        created.clientId = known ? *known : createPlaceholderClient(txn, document);
        payments.put(txn, created);
        // The sign is reversed because a payment lowers what the client owes: 5000 owed and 1200
        // paid leaves 3800.
        addToBalance<Client>(txn, created.clientId, context.chain->fromRows.clients,
                             -created.amount);
        return true;
    }
    // Payments are never deleted by a pull.
    QJsonObject live = row;
    live.remove(QStringLiteral("is_deleted"));
    if (knownRowEffect(*payment, live, true) == RowEffect::skip)
        return false;
    keepWhenNone(payment->date, readTime(rowValue(row, "date")));
    keepWhenNone(payment->amount, readDouble(rowValue(row, "amount")));
    if (const std::optional<QString> method = rowText(row, "payment_method"))
        payment->paymentMethod = method;
    // The payment's own deletion flag is saved before settling and put back after it, so it
    // survives whatever settling makes of a row without that field.
    const bool deleted = payment->isDeleted;
    settleFromRow(*payment, live, RowEffect::write);
    payment->isDeleted = deleted;
    payments.put(txn, *payment);
    return true;
}

// Adjustments are written once. A row whose id is already stored is passed over, so pulling it
// again cannot move the balances a second time.
bool applyPulledBalanceAdjustment(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty() || findBySyncId<BalanceAdjustment>(*context.db, localId))
        return false;
    Database &db = *context.db;
    BalanceAdjustment created = initBalanceAdjustment();
    settleNewFromRow(created, localId, row);
    created.amount = readDouble(rowValue(row, "amount")).value_or(0);
    created.date = readTime(rowValue(row, "date")).value_or(created.lastUpdated);
    const QString document = rowText(row, "client_document").value_or(QString()).trimmed();
    // An adjustment can name a client, a driver, both or neither, so a missing document is no
    // reason to refuse it.
    if (!document.isEmpty()) {
        const std::optional<qint64> known = findClientIdForSync(db, document);
        created.clientId = known ? *known : createPlaceholderClient(txn, document);
    }
    created.logisticsProviderId = driverIdOf(db, row, "driver_local_id");
    Collection<BalanceAdjustment>(db).put(txn, created);
    // Here the amount keeps its sign, unlike a payment's: an adjustment of 300 raises the balance
    // by 300. Each call does nothing when its id is none.
    addToBalance<Client>(txn, created.clientId, context.chain->fromRows.clients, created.amount);
    addToBalance<LogisticsProvider>(txn, created.logisticsProviderId,
                                    context.chain->fromRows.drivers, created.amount);
    return true;
}

bool applyPulledLogisticsProvider(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<LogisticsProvider> drivers(db);
    std::optional<LogisticsProvider> driver = findBySyncId<LogisticsProvider>(db, localId);
    if (!driver) {
        // A deletion of a provider that was never stored here has nothing to act on.
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        LogisticsProvider created = initLogisticsProvider();
        settleNewFromRow(created, localId, row);
        created.name = rowText(row, "name").value_or(QStringLiteral("Sin nombre"));
        created.phone = rowText(row, "phone");
        created.vehicleDetails = rowText(row, "vehicle_details");
        created.balance = readDouble(rowValue(row, "balance")).value_or(0);
        created.paymentRate = readDouble(rowValue(row, "payment_rate")).value_or(0);
        created.type = rowText(row, "type").value_or(QStringLiteral("Interno"));
        created.paymentType = rowText(row, "payment_type").value_or(QStringLiteral("FIXED_AMOUNT"));
        created.createdAt = readTime(rowValue(row, "created_at")).value_or(DateTime::now());
        drivers.put(txn, created);
        // The row's balance already holds the driver's earlier movements. If it is 800 after a
        // payment of 200, applying that payment later in the chain would wrongly give 600, and
        // this entry makes addToBalance skip it.
        context.chain->fromRows.drivers.insert(created.id);
        return true;
    }
    const RowEffect effect = knownRowEffect(*driver, row, false);
    if (effect == RowEffect::skip)
        return false;
    // An effect that is neither skip nor write leaves the fields below alone and goes straight to
    // settling.
    if (effect == RowEffect::write) {
        keepWhenNone(driver->name, rowText(row, "name"));
        // Phone and vehicle details take the row's value even when it is none, so clearing them
        // elsewhere reaches this computer.
        driver->phone = rowText(row, "phone");
        driver->vehicleDetails = rowText(row, "vehicle_details");
        // The balance moves only by payments, fees and adjustments.
        keepWhenNone(driver->paymentRate, readDouble(rowValue(row, "payment_rate")));
        keepWhenNone(driver->type, rowText(row, "type"));
        keepWhenNone(driver->paymentType, rowText(row, "payment_type"));
    }
    settleFromRow(*driver, row, effect);
    drivers.put(txn, *driver);
    return true;
}

namespace {

// Copies the row into the route; the driver and the sales are taken by their sync ids, never
// by another computer's local ids.
void readPulledDeliveryRoute(Database &db, DeliveryRoute &route, const QJsonObject &row)
{
    keepWhenNone(route.date, readTime(rowValue(row, "date")));
    keepWhenNone(route.driverName, rowText(row, "driver_name"));
    // A driver that is not stored here leaves the route's present driver in place.
    if (const std::optional<qint64> driver = driverIdOf(db, row, "driver_local_id"))
        route.driverId = driver;
    route.zone = rowText(row, "zone");
    keepWhenNone(route.status, rowText(row, "status"));
    const QStringList saleSyncIds = readTextList(rowValue(row, "sale_local_ids"));
    // A row without sale ids leaves the route's list alone. Ids of sales not stored here are
    // dropped, so three ids with two known sales give a list of two.
    if (!saleSyncIds.isEmpty()) {
        QList<qint64> saleIds;
        for (const QString &syncId : saleSyncIds) {
            if (const std::optional<Sale> sale = findBySyncId<Sale>(db, syncId))
                saleIds.append(sale->id);
        }
        route.saleIds = saleIds;
    }
    keepWhenNone(route.totalFiscal, readDouble(rowValue(row, "total_fiscal")));
    keepWhenNone(route.totalNonFiscal, readDouble(rowValue(row, "total_non_fiscal")));
    keepWhenNone(route.calculatedCost, readDouble(rowValue(row, "calculated_cost")));
    route.startedAt = readTime(rowValue(row, "started_at"));
    route.completedAt = readTime(rowValue(row, "completed_at"));
}

} // namespace

// New and known routes share one path: read the row, settle, store, then move the driver's balance
// by the fee's change.
bool applyPulledDeliveryRoute(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<DeliveryRoute> routes(db);
    std::optional<DeliveryRoute> route = findBySyncId<DeliveryRoute>(db, localId);
    // Starting from 0 makes a new route count its whole fee as the change.
    double costBefore = 0;
    RowEffect effect = RowEffect::write;
    if (!route) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        route = initDeliveryRoute();
        settleNewFromRow(*route, localId, row);
    } else {
        effect = knownRowEffect(*route, row, false);
        if (effect == RowEffect::skip)
            return false;
        // The old fee has to be taken before the row is read into the route. A fee going from 500
        // to 650 then moves the balance by 150, and an unchanged fee gives 0, which addToBalance
        // ignores.
        costBefore = storedRouteFee(*route);
    }
    if (effect == RowEffect::write)
        readPulledDeliveryRoute(db, *route, row);
    settleFromRow(*route, row, effect);
    routes.put(txn, *route);
    // The driver's fee moves the driver's balance by its change, once.
    addToBalance<LogisticsProvider>(txn, route->driverId, context.chain->fromRows.drivers,
                                    storedRouteFee(*route) - costBefore);
    return true;
}

bool applyPulledLogisticsPayment(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<LogisticsPayment> payments(db);
    std::optional<LogisticsPayment> payment = findBySyncId<LogisticsPayment>(db, localId);
    const std::optional<qint64> driver = driverIdOf(db, row, "provider_local_id");
    if (!payment) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        LogisticsPayment created = initLogisticsPayment();
        settleNewFromRow(created, localId, row);
        // A payment whose provider is unknown here is still stored, with the absent marker as its
        // provider, and the balance step below then does nothing.
        created.logisticsProviderId = driver.value_or(kAbsentInteger);
        created.date = readTime(rowValue(row, "date")).value_or(DateTime::now());
        created.amount = readDouble(rowValue(row, "amount")).value_or(0);
        created.description = rowText(row, "notes");
        created.paymentMethod = QStringLiteral("Efectivo");
        payments.put(txn, created);
        addToBalance<LogisticsProvider>(txn, driver, context.chain->fromRows.drivers,
                                        -created.amount);
        return true;
    }
    // Payments are never deleted by a pull.
    QJsonObject live = row;
    live.remove(QStringLiteral("is_deleted"));
    if (knownRowEffect(*payment, live, true) == RowEffect::skip)
        return false;
    if (driver)
        payment->logisticsProviderId = *driver;
    keepWhenNone(payment->date, readTime(rowValue(row, "date")));
    keepWhenNone(payment->amount, readDouble(rowValue(row, "amount")));
    payment->description = rowText(row, "notes");
    // The sync fields are set by hand instead of through settleFromRow, so the stored deletion
    // flag is not touched.
    payment->isSynced = true;
    keepWhenNone(payment->lastUpdated, readTime(rowValue(row, "updated_at")));
    payments.put(txn, *payment);
    return true;
}
