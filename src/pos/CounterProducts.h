#pragma once

#include "ProductSearch.h"

#include "app/StateHolder.h"

#include <memory>
#include <optional>

class LiveProducts;

// The live products as the counter uses them: the catalogue's one live list, prepared for
// search and scanning once per value of the list, at the first read after it changed. A
// re-read of a few products prepares only those again. An empty list while the products
// cannot be read. A preparation read before the last changed() is no longer valid: its
// positions may name other products.
class CounterProducts final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit CounterProducts(LiveProducts &live, QObject *parent = nullptr);

    std::shared_ptr<const PreparedProducts> value();
    void invalidate() override;

private:
    void followLive();
    // Replaces the prepared products of these ids, when each stands at the same place in the
    // prepared and the live list; false when the list gained or lost some.
    bool prepareRefreshed(const QList<qint64> &ids);

    LiveProducts &m_live;
    std::shared_ptr<const PreparedProducts> m_prepared;
    std::optional<QList<qint64>> m_refreshedIds;
};
