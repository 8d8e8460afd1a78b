#include "CounterProducts.h"

CounterProducts::CounterProducts(StateHolderBase &source, Read read, QObject *parent)
    : StateHolderBase(parent), m_read(std::move(read))
{
    connect(&source, &StateHolderBase::changed, this, &CounterProducts::invalidate);
}

std::shared_ptr<const PreparedProducts> CounterProducts::value()
{
    if (!m_prepared) {
        QList<Product> products;
        try {
            products = m_read();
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
