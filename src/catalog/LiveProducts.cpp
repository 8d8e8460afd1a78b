#include "LiveProducts.h"

#include "data/ProductQueries.h"

#include <algorithm>

namespace {

// The first product of the id-ordered list whose id is not below the given one.
template<typename List>
auto firstFrom(List &products, qint64 id)
{
    return std::lower_bound(products.begin(), products.end(), id,
                            [](const Product &p, qint64 wanted) { return p.id < wanted; });
}

} // namespace

LiveProducts::LiveProducts(Database &db, QObject *parent) : StateHolderBase(parent), m_db(db)
{
}

const QList<Product> &LiveProducts::value()
{
    if (m_error)
        throw DatabaseError(*m_error);
    if (!m_loaded) {
        try {
            m_products = filterProductsNotDeleted(productCollection(m_db).query()).all();
        } catch (const DatabaseError &e) {
            m_error = e.message();
            throw;
        }
        m_loaded = true;
    }
    return m_products;
}

void LiveProducts::invalidate()
{
    m_loaded = false;
    m_error.reset();
    Q_EMIT reloadRequested();
    Q_EMIT changed();
}

void LiveProducts::refreshProducts(const QList<qint64> &ids)
{
    if (m_loaded) {
        const Collection<Product> products = productCollection(m_db);
        for (qint64 id : ids) {
            std::optional<Product> stored = products.get(id);
            const auto at = firstFrom(m_products, id);
            const bool listed = at != m_products.end() && at->id == id;
            if (stored && !stored->isDeleted) {
                if (listed)
                    *at = std::move(*stored);
                else
                    m_products.insert(at, std::move(*stored));
            } else if (listed) {
                m_products.erase(at);
            }
        }
    }
    Q_EMIT productsRefreshed(ids);
    Q_EMIT changed();
}

std::optional<qsizetype> LiveProducts::positionOf(qint64 id) const
{
    if (!m_loaded)
        return std::nullopt;
    const QList<Product> &products = m_products;
    const auto at = firstFrom(products, id);
    if (at == products.end() || at->id != id)
        return std::nullopt;
    return at - products.begin();
}
