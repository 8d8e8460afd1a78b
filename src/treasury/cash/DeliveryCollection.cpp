/*
 * Brings a sale's payment records into line with its delivery state by adding records for the
 * difference and leaving earlier ones as they are. Calling it again with nothing changed writes
 * nothing.
 */
#include "DeliveryCollection.h"

#include "ShiftTotalsRules.h"

#include "data/Clock.h"
#include "data/NewSyncId.h"
#include "data/PaymentRecordQueries.h"
#include "data/Sale.h"

#include <QMap>

bool isCollectedOnDelivery(const Sale &sale)
{
    return sale.isCashOnDelivery && sale.shippingStatus == QLatin1String("Cobrado");
}

bool settleDeliveryCollection(WriteTxn &txn, const Sale &sale)
{
    Database &db = txn.database();
    // Cents still to record, by method: what the state asks for less what is recorded.
    QMap<QString, qint64> missing;
    if (isCollectedOnDelivery(sale))
        missing[sale.paymentMethod] = saleMethodPartCents(sale);
    // With 1000.00 collected and nothing recorded, 100000 cents are missing and are recorded. If
    // the stop is reopened, the target is nothing, that record leaves -100000, and -1000.00 is
    // written. A changed payment method yields both: a negative under the old, a positive under
    // the new.
    for (const PaymentRecord &recorded :
         filterPaymentRecordsNotDeleted(
             filterPaymentRecordsBySale(paymentRecordCollection(db).query(), sale.id))
             .all())
        missing[recorded.paymentMethod.value_or(QString())] -= amountCents(recorded.amount);
    bool wrote = false;
    const DateTime now = Clock::instance().now();
    for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
        if (it.value() == 0)
            continue;
        PaymentRecord collection = initPaymentRecord();
        collection.saleId = sale.id;
        collection.amount = centsAmount(it.value());
        collection.date = now;
        collection.paymentMethod = it.key();
        collection.syncId = newSyncId();
        collection.lastUpdated = now;
        paymentRecordCollection(db).put(txn, collection);
        wrote = true;
    }
    return wrote;
}

bool hasDeliveryCollection(Database &db, qint64 saleId)
{
    // Deleted records count here too, unlike in settleDeliveryCollection.
    return filterPaymentRecordsBySale(paymentRecordCollection(db).query(), saleId)
        .first()
        .has_value();
}
