#include "LiveProducts.h"

#include "data/ProductQueries.h"

#include <algorithm>

LiveProducts::LiveProducts(Database &db, QObject *parent) : StateHolderBase(parent), m_db(db) {}

const QList<Product> &LiveProducts::value()
{
    if (m_error)
        throw DatabaseError(*m_error);
    if (!m_products) {
        try {
            m_products = filterProductsNotDeleted(productCollection(m_db).query()).all();
        } catch (const DatabaseError &e) {
            m_error = e.message();
            throw;
        }
    }
    return *m_products;
}

void LiveProducts::invalidate()
{
    m_products.reset();
    m_error.reset();
    Q_EMIT reloadRequested();
    Q_EMIT changed();
}

void LiveProducts::refreshProducts(const QList<qint64> &ids)
{
    if (m_products) {
        const Collection<Product> products = productCollection(m_db);
        for (qint64 id : ids) {
            const std::optional<Product> stored = products.get(id);
            auto at = std::lower_bound(m_products->begin(), m_products->end(), id,
                                       [](const Product &p, qint64 wanted) { return p.id < wanted; });
            const bool listed = at != m_products->end() && at->id == id;
            if (stored && !stored->isDeleted) {
                if (listed)
                    *at = *stored;
                else
                    m_products->insert(at, *stored);
            } else if (listed) {
                m_products->erase(at);
            }
        }
    }
    Q_EMIT changed();
}
