#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>

#include <optional>

// One quoted cart line, with its variant and whether a promotion gave it free; an item stored
// without them reads back as a plain line.
struct QuoteItem
{
    bool isBonus = false;
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> promotionName;
    std::optional<double> quantity;
    std::optional<QString> selectedVariantName;
    std::optional<QString> selectedVariantSku;
    std::optional<double> subtotal;
    std::optional<double> unitPrice;
};

// A saved quotation ("Presupuesto"); its number for users is its id. Member defaults are
// the values a stored record reads back when a property is missing; initQuote() gives the
// values of a new quote.
struct Quote
{
    qint64 id = kAutoId;
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    DateTime date;
    bool isConvertedToSale = false;
    bool isDeleted = false;
    bool isSynced = false;
    QList<QuoteItem> items; // a quote stored without items reads back an empty list
    DateTime lastUpdated;
    std::optional<QString> notes;
    std::optional<QString> syncId;
    double total = kAbsentReal; // sum of the items' subtotal, no promotion deducted
};

// A new quote: automatic id, not converted, not synced, not deleted, lastUpdated now. The
// creator sets date, items, total and a new syncId; a quote without date or total is refused.
Quote initQuote();
// A new item: every property absent until the creator sets it.
QuoteItem initQuoteItem();
