#pragma once

#include "ProductSearch.h"

#include "app/StateHolder.h"

#include <functional>
#include <memory>

// The live product list as the counter uses it: prepared for search and scanning once per
// value of its source, at the first read after the source changed. An empty list while the
// source cannot be read.
class CounterProducts final : public StateHolderBase
{
    Q_OBJECT

public:
    using Read = std::function<QList<Product>()>;

    // `read` answers the source's list and throws DatabaseError when it cannot.
    CounterProducts(StateHolderBase &source, Read read, QObject *parent = nullptr);

    std::shared_ptr<const PreparedProducts> value();
    void invalidate() override;

private:
    Read m_read;
    std::shared_ptr<const PreparedProducts> m_prepared;
};
