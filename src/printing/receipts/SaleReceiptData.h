#pragma once

#include "ReceiptData.h"
#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QString>

class Database;

// The receipt editor's record of a saved sale, with the amounts the receipt dialog shows.
// A line's unit price is its subtotal over its quantity (0 for a quantity of 0).
ReceiptData saleReceiptData(const BusinessProfile &settings, const Sale &sale);

// The editor's format for the settings: "a4" and "digital" as named, else the 80 mm roll
// for a paperWidth of exactly "80mm" and the 58 mm roll for any other.
ReceiptFormat receiptFormatFor(const QString &printFormat, const QString &paperWidth);

// The phone of the sale's client, empty when the sale has no client, the client is gone or
// has none. The WhatsApp number starts from it, never from the client's document.
QString saleClientPhone(Database &db, const Sale &sale);
// The same over the process's profile database; empty while none is open.
QString saleClientPhone(const Sale &sale);
