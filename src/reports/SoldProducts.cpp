/*
 * Reads a product with one query at its first request and answers from memory afterwards, so a
 * later change to the product does not show here.
 */
#include "SoldProducts.h"

#include "data/storage/Database.h"

const SoldProduct &SoldProducts::of(qint64 productId)
{
    const auto known = m_known.find(productId);
    if (known != m_known.end())
        return known->second;
    SoldProduct product;
    StatementHandle row = m_db.statement(
        QStringLiteral("SELECT coalesce(costPrice, 0), category FROM \"Product\" WHERE id = ?1"));
    row->bindInt(1, productId);
    if (row->step()) {
        product.cost = row->doubleValue(0);
        product.category = row->textValue(1).trimmed();
    }
    // Also reached without a row; that answer is remembered too.
    if (product.category.isEmpty())
        product.category = QStringLiteral("Sin Categoría");
    return m_known.emplace(productId, std::move(product)).first->second;
}
