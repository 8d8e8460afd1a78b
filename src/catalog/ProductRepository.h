#pragma once

#include "data/MessageError.h"
#include "data/Product.h"

#include <QList>
#include <QString>

#include <functional>

class Database;
class PermissionSet;
class WriteTxn;

// Why a stock change of a product sold through variants was not applied to the product itself.
inline const QString kVariantStockRefusal =
    QStringLiteral("El producto tiene variantes: ajustá el stock de cada variante.");

// A save of a product that was soft-deleted since it was read: nothing is written.
class DeletedProductError : public MessageError
{
public:
    DeletedProductError()
        : MessageError(QStringLiteral("El producto fue eliminado mientras lo editabas."))
    {
    }
};

// The write side of the catalogue. Each operation is one write transaction; once it has
// committed, the change is announced with notifyLocalChange and the ids of the products it
// wrote are handed to the written hook (which refreshes the live product list). A failed
// transaction stores, announces and hands over nothing, and its error reaches the caller.
// Every write needs "inventory.manage".
class ProductRepository
{
public:
    using WrittenHook = std::function<void(const QList<qint64> &ids)>;

    ProductRepository(Database &db, const PermissionSet &permissions);

    void setWrittenHook(WrittenHook hook) { m_written = std::move(hook); }
    Database &database() const { return m_db; }

    // Stores a new or edited product: a new one (automatic id, or an id no longer stored)
    // gets "Carga Inicial de Inventario", a stock change "Ajuste Manual de Stock" (after the
    // "Stock base" of the stock before it when no movement names the product yet). A product
    // stored as deleted is refused with DeletedProductError. An empty
    // wooCommerceId keeps the stored one. The product receives its id, syncId and marks.
    // Before the write, keepStored may take values from the stored record (read in the
    // same transaction) into the product to store.
    using StoredAdjust = std::function<void(Product &toStore, const Product &stored)>;
    void saveProduct(Product &product, const StoredAdjust &keepStored = {});
    // Stores the products as saveProduct does, all in one write transaction: all or none.
    void saveProducts(QList<Product> &products);
    // Adds the quantity to the stored product's stock through recordStockMovement; the reason
    // is the movement's description. With a variant's sku the quantity goes to that variant of
    // a product sold through variants, the product's stock becomes their sum and the movement
    // names the sku. A missing or deleted product, or a sku it has no variant of, is left alone
    // and answers false; a quantity of 0 writes nothing.
    bool adjustProductStock(qint64 id, const QString &reason, double quantity,
                            const QString &variantSku = QString());
    // Soft-deletes.
    void deleteProduct(qint64 id);
    void deleteProducts(const QList<qint64> &ids);
    // Every product not marked deleted, in id order.
    QList<Product> allLiveProducts() const;

    // Runs fn in one write transaction, then announces reason and hands over the ids fn
    // returns: the frame of the catalogue's larger writes (import, bulk edit).
    void writeProducts(const QString &reason,
                       const std::function<QList<qint64>(WriteTxn &)> &fn);
    // What writeProducts does after its transaction, for a write committed otherwise (the
    // import's stepped write): the change told with reason, the written ids to the holders.
    void announce(const QString &reason, const QList<qint64> &ids);

    const PermissionSet &permissions() const { return m_permissions; }

private:
    Database &m_db;
    const PermissionSet &m_permissions;
    WrittenHook m_written;
};

// A new random syncId (UUID version 4 text) when the product has none.
void ensureProductSyncId(Product &product);
