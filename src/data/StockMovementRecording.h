#pragma once

#include <QString>

#include <optional>

class WriteTxn;
struct Product;

// What caused a stock change, beyond its reason text.
struct StockMovementOrigin
{
    std::optional<QString> originSaleSyncId; // the sale or credit note that caused it
    std::optional<QString> variantSku;       // the variant whose stock changed
};

// Records a stock change that the caller has already applied to product.stock (for a
// variant: to the variant, with product.stock the sum of the variants). Runs inside the
// caller's write transaction and opens none of its own, so the caller's writes and the
// movements commit or fail together.
//
// A change of 0 does nothing. Otherwise the product is stored marked unsynced (and so gets
// its id), and a movement with a new syncId is stored. When the product has a syncId and no
// stored movement names it yet, by that syncId or by its id, a "Stock base" movement holding
// the stock before the change comes first (none when that stock is 0), so that the other
// computers, which add up the movements they receive, arrive at the same stock.
void recordStockMovement(WriteTxn &txn, double change, const QString &reason, Product &product,
                         const StockMovementOrigin &origin = {});
