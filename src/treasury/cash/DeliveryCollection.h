#pragma once

#include <QtGlobal>

class Database;
class WriteTxn;
struct Sale;

// Money collected on delivery is a payment record of the sale (saleId set, no client), dated
// when it was taken and under the sale's payment method, so the shift open then counts it; the
// sale itself keeps its date for reports. A collection given back (the stop reopened, the
// dispatch no longer "Cobrado") is a record of the opposite amount, dated then: a closed shift
// keeps what it counted.

// A cash-on-delivery sale in the state "Cobrado".
bool isCollectedOnDelivery(const Sale &sale);

// Inside the caller's write transaction, with the sale as just stored: writes the records that
// bring the sale's collections, method by method, to what its state says (its amount not paid
// by vouchers under its method when collected, nothing otherwise). True when it wrote any.
bool settleDeliveryCollection(WriteTxn &txn, const Sale &sale);

// Whether a collection record names the sale; a sale marked "Cobrado" before collections were
// recorded has none and counts by its own date.
bool hasDeliveryCollection(Database &db, qint64 saleId);
