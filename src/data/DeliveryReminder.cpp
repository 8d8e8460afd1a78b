/*
 * Reads, changes and writes one sale within the same write transaction, so no other write can fall
 * between the read and the put.
 */
#include "DeliveryReminder.h"

#include "Clock.h"
#include "SaleQueries.h"

bool clearDeliveryReminder(Database &db, qint64 saleId)
{
    return db.write([&](WriteTxn &txn) {
        const Collection<Sale> sales = saleCollection(db);
        std::optional<Sale> sale = sales.get(saleId);
        if (!sale)
            return false;
        sale->deliveryReminderDate.reset();
        sale->isSynced = false;
        // Comes from the installed clock, so a test with a fixed clock can predict the stamp.
        sale->lastUpdated = Clock::instance().now();
        sales.put(txn, *sale);
        return true;
    });
}
