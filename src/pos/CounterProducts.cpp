#include "CounterProducts.h"

#include "catalog/LiveProducts.h"

CounterProducts::CounterProducts(LiveProducts &live, QObject *parent)
    : StateHolderBase(parent), m_live(live)
{
    connect(&live, &StateHolderBase::changed, this, &CounterProducts::invalidate);
}

std::shared_ptr<const PreparedProducts> CounterProducts::value()
{
    if (!m_prepared) {
        QList<Product> products;
        try {
            products = m_live.value();
        } catch (const DatabaseError &) {
        }
        m_prepared = std::make_shared<const PreparedProducts>(std::move(products));
    }
    return m_prepared;
}

void CounterProducts::invalidate()
{
    m_prepared.reset();
    Q_EMIT changed();
}
