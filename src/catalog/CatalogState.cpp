/*
 * Joins the repositories, the live product list and the holders per type or per product, and keeps
 * the holders current through hooks and signals. A product write reaches productsWritten, which
 * refreshes the live list and seeds the taxonomy; the live list's own signals then drop the stock
 * movements that may no longer hold. The holders read through the callbacks handed to them in the
 * constructor.
 */
#include "CatalogState.h"

#include "catalog/inventory/PurchaseHistory.h"

#include "app/ShellState.h"
#include "data/ProcessInstance.h"
#include "data/ProductQueries.h"
#include "data/StockMovementQueries.h"

#include <QObject>

namespace {

ProcessInstance<CatalogState> installedState;
constexpr qsizetype kLargeWrite = 500;

// The callback keeps a reference to the repository, so the repository must outlive the holder.
// Seeding comes first, so that the list includes names taken from the products.
TaxonomyListState::Compute itemList(TaxonomyRepository &taxonomy, const QString &type)
{
    return [&taxonomy, type] {
        taxonomy.ensureTaxonomySeeded();
        return taxonomy.listTaxonomyItems(type);
    };
}

} // namespace

// Members are built in declaration order, so m_db and m_taxonomy exist before the holders that use
// them. The hooks capture this, so the object must stay where it was built.
CatalogState::CatalogState(ShellState &shell)
    : m_shell(shell), m_db(shell.database()), m_products(m_db, shell.permissions()),
      m_taxonomy(m_db, shell.permissions()), m_liveProducts(m_db),
      m_categoryItems(itemList(m_taxonomy, QStringLiteral("category"))),
      m_brandItems(itemList(m_taxonomy, QStringLiteral("brand"))),
      m_attributeItems(itemList(m_taxonomy, QStringLiteral("attribute"))),
      m_tagItems(itemList(m_taxonomy, QStringLiteral("tag"))),
      m_stockMovements([this](qint64 id) {
          return filterStockMovementsByProductId(sortStockMovementsByDateDesc(stockMovementCollection(m_db).query()), id)
              .all();
      }),
      m_purchaseHistory([this](qint64 id) { return purchasesOfProduct(m_db, id); })
{
    m_products.setWrittenHook([this](const QList<qint64> &ids) { productsWritten(ids); });
    m_taxonomy.setItemsWrittenHook([this] { invalidateTaxonomyLists(); });
    m_taxonomy.setProductsWrittenHook([this](const QList<qint64> &ids) {
        m_liveProducts.refreshProducts(ids);
    });
    // A whole reload names no ids, so everything derived from the products is dropped and the seed
    // is marked to run again.
    QObject::connect(&m_liveProducts, &LiveProducts::reloadRequested, &m_liveProducts, [this] {
        m_taxonomy.markSeedNeeded();
        invalidateTaxonomyLists();
        m_stockMovements.invalidateAll();
        m_purchaseHistory.invalidateAll();
    });
    QObject::connect(&m_liveProducts, &LiveProducts::productsRefreshed, &m_liveProducts,
                     [this](const QList<qint64> &ids) {
                         for (qint64 id : ids)
                             m_stockMovements.invalidate(id);
                     });
}

TaxonomyListState &CatalogState::itemsOf(const QString &type)
{
    if (type == QLatin1String("brand"))
        return m_brandItems;
    if (type == QLatin1String("attribute"))
        return m_attributeItems;
    if (type == QLatin1String("tag"))
        return m_tagItems;
    // Any other type, "category" included, reads as categories.
    return m_categoryItems;
}

void CatalogState::invalidateTaxonomyLists()
{
    for (const QString &type : taxonomyTypes())
        itemsOf(type).invalidate();
}

void CatalogState::productsWritten(const QList<qint64> &ids)
{
    // A large write (an import) is cheaper to read again whole, at the next use.
    if (ids.size() > kLargeWrite) {
        m_liveProducts.invalidate();
        return;
    }
    m_liveProducts.refreshProducts(ids);
    const Collection<Product> products = productCollection(m_db);
    QList<Product> written;
    // An id whose product cannot be read any more is left out of the seeding.
    for (qint64 id : ids) {
        if (std::optional<Product> product = products.get(id))
            written.append(std::move(*product));
    }
    if (m_taxonomy.seedTaxonomyFromProducts(written) > 0)
        invalidateTaxonomyLists();
}

CatalogState &CatalogState::instance()
{
    return installedState.installedOr([] { return CatalogState(ShellState::instance()); });
}

void CatalogState::setInstance(CatalogState *state)
{
    installedState.setInstance(state);
}
