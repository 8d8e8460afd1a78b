#pragma once

#include "ProductSearch.h"

#include "app/StateHolder.h"

#include <QCoroTask>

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
    // Reads the live list (LiveProducts::loadInSteps) and prepares it a few thousand products
    // a step, returning to the event loop after each, so the window keeps answering while a
    // large catalogue gets ready; value() asked meanwhile finishes at once. A change of the
    // list leaves the rest to the next value(). Nothing is told when it is done.
    QCoro::Task<> prepareInSteps();

private:
    void followLive();
    // Replaces the prepared products of these ids, when each stands at the same place in the
    // prepared and the live list; false when the list gained or lost some.
    bool prepareRefreshed(const QList<qint64> &ids);

    LiveProducts &m_live;
    std::shared_ptr<const PreparedProducts> m_prepared;
    std::optional<QList<qint64>> m_refreshedIds;
    // A preparation begun by prepareInSteps over the list held then.
    std::optional<PreparedProducts> m_begun;
    bool m_preparing = false;
    // Raised at every change of the list, so a preparation in steps knows it is stale.
    quint64 m_generation = 0;
};

// The one CounterProducts of the live list, made at the first call and deleted with the list:
// every counter screen shares its preparation.
CounterProducts &sharedCounterProducts(LiveProducts &live);
