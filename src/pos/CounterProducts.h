#pragma once

#include "ProductSearch.h"

#include "app/StateHolder.h"

#include <memory>

class LiveProducts;

// The live products as the counter uses them: prepared for search and scanning once per
// value of the list, at the first read after it changed. An empty list while the products
// cannot be read.
class CounterProducts final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit CounterProducts(LiveProducts &live, QObject *parent = nullptr);

    std::shared_ptr<const PreparedProducts> value();
    void invalidate() override;

private:
    LiveProducts &m_live;
    std::shared_ptr<const PreparedProducts> m_prepared;
};
