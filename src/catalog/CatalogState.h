#pragma once

#include "LiveProducts.h"
#include "ProductRepository.h"
#include "TaxonomyRepository.h"

#include "app/HolderFamily.h"
#include "app/StateHolder.h"
#include "data/PurchaseOrder.h"
#include "data/StockMovement.h"
#include "data/TaxonomyItem.h"

#include <QList>

class Database;
class ShellState;

// One kind's live taxonomy items, by name, after the taxonomy is seeded from the products.
using TaxonomyListState = StateHolder<QList<TaxonomyItem>>;
using CategoryListState = TaxonomyListState;
using BrandListState = TaxonomyListState;
using AttributeListState = TaxonomyListState;
using TagListState = TaxonomyListState;
// A product's stock movements, newest first, by product id.
using ProductStockMovements = HolderFamily<QList<StockMovement>>;
// The purchases from suppliers with a line of the product, newest first, by product id.
using ProductPurchaseHistory = HolderFamily<QList<PurchaseOrder>>;

// The catalogue's shared state over one profile database: its repositories and the holders
// screens watch. A product write re-reads the products it changed into the live list and
// seeds the taxonomy from those products only (a write of many products invalidates the list
// and the seed instead); the item lists are read again when a seed or a taxonomy write
// changed them. The live list's changes invalidate the stock movements of the products they
// name (all of them when the list is read again whole); a booked purchase invalidates the
// purchase history of its products (SupplierState).
class CatalogState
{
public:
    explicit CatalogState(ShellState &shell);
    CatalogState(const CatalogState &) = delete;
    CatalogState &operator=(const CatalogState &) = delete;

    // The installed state, else the process's own over ShellState::instance(), made on first
    // use; throws DatabaseError while the profile's database is not open.
    static CatalogState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(CatalogState *state);

    ShellState &shell() { return m_shell; }
    Database &database() const { return m_db; }
    ProductRepository &products() { return m_products; }
    TaxonomyRepository &taxonomy() { return m_taxonomy; }
    LiveProducts &liveProducts() { return m_liveProducts; }
    TaxonomyListState &categoryItems() { return m_categoryItems; }
    TaxonomyListState &brandItems() { return m_brandItems; }
    TaxonomyListState &attributeItems() { return m_attributeItems; }
    TaxonomyListState &tagItems() { return m_tagItems; }
    TaxonomyListState &itemsOf(const QString &type);
    ProductStockMovements &productStockMovements() { return m_stockMovements; }
    ProductPurchaseHistory &productPurchaseHistory() { return m_purchaseHistory; }

    // Reads every item list again at its next use.
    void invalidateTaxonomyLists();

private:
    void productsWritten(const QList<qint64> &ids);

    ShellState &m_shell;
    Database &m_db;
    ProductRepository m_products;
    TaxonomyRepository m_taxonomy;
    LiveProducts m_liveProducts;
    TaxonomyListState m_categoryItems;
    TaxonomyListState m_brandItems;
    TaxonomyListState m_attributeItems;
    TaxonomyListState m_tagItems;
    ProductStockMovements m_stockMovements;
    ProductPurchaseHistory m_purchaseHistory;
};
