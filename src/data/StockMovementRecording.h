#pragma once

#include "data/storage/DateTime.h"

#include <QSet>
#include <QString>

#include <optional>

class Database;
class WriteTxn;
struct Product;

// What caused a stock change, beyond its reason text.
struct StockMovementOrigin
{
    std::optional<QString> originSaleSyncId; // the sale or credit note that caused it
    std::optional<QString> variantSku;       // the variant whose stock changed
    // The movement's own syncId when the caller derives it (an import that two computers may
    // both take in); none: a new one.
    std::optional<QString> movementSyncId = std::nullopt;
};

// The products that stored movements name, by syncId or by id, read once for a write that
// records the stock of many products (an import), in place of one look-up per product. It must
// be read inside that write transaction; recordStockMovement adds the products it records, and
// a caller that stores a movement of its own adds that product.
class ProductsWithMovements
{
public:
    explicit ProductsWithMovements(Database &db);
    bool contains(const Product &product) const;
    void add(const Product &product);

private:
    QSet<QString> m_syncIds;
    QSet<qint64> m_ids;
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
// computers, which add up the movements they receive, arrive at the same stock. Whether a
// movement names the product is asked of known when given, else of the database.
void recordStockMovement(WriteTxn &txn, double change, const QString &reason, Product &product,
                         const StockMovementOrigin &origin = {},
                         ProductsWithMovements *known = nullptr);

// The movements of recordStockMovement alone, dated `at`, for a writer that has stored the
// product itself, marked unsynced, in the same transaction (an import that compares it with the
// row it read): the "Stock base" when due, then the change's movement. A change of 0 does nothing.
void recordStockChangeMovements(WriteTxn &txn, double change, const QString &reason,
                                const Product &product, DateTime at,
                                const StockMovementOrigin &origin = {},
                                ProductsWithMovements *known = nullptr);

// The "Stock base" of recordStockMovement alone, for a writer that stores the movement of a
// stock change itself (the product editor): when the stored product has a syncId and no stored
// movement names it yet, a movement of stockBefore (none when it is 0), dated `at` (the
// change's date, so that it never sorts after the change). Call it before storing that
// change's movement, inside the same write transaction.
void recordStockBase(WriteTxn &txn, const Product &product, double stockBefore, DateTime at,
                     ProductsWithMovements *known = nullptr);
