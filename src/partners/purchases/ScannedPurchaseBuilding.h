#pragma once

#include "ScannedPurchase.h"
#include "partners/invoicereader/InvoiceReaderState.h"

// The reader's confirmed rows as a purchase: a line per row with a cost or an amount (others
// left out), an unsaved product for each row without a catalogue link (named as its line, in
// the same order, coded "AUTO-<ms>-<line>"), and the new sale prices of linked products whose
// suggested price differs. Quantities go over as read: 2.75 stays 2.75.
ScannedPurchase buildScannedPurchase(const InvoiceReaderState &state, qint64 nowMs);
