#pragma once

#include <QtGlobal>

class Database;

// Dismisses a sale's delivery reminder in one write transaction. The sale is read again inside
// it and only deliveryReminderDate is cleared (isSynced false, lastUpdated now), so an
// annulment or a shipping status written since the caller read the sale stays. False, with
// nothing written, when the sale is no longer stored. The caller then asks for a sync run
// ("envío externo"), which the data layer cannot reach.
bool clearDeliveryReminder(Database &db, qint64 saleId);
