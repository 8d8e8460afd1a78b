#pragma once

#include "app/StateHolder.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

// One state holder per key (a supplier's purchases, its payments), made on first use and
// kept for the life of the family.
template<typename T>
class HolderFamily
{
public:
    using Compute = std::function<T(qint64 key)>;

    explicit HolderFamily(Compute compute) : m_compute(std::move(compute)) {}

    StateHolder<T> &of(qint64 key)
    {
        std::unique_ptr<StateHolder<T>> &holder = m_holders[key];
        if (!holder)
            holder = std::make_unique<StateHolder<T>>([this, key] { return m_compute(key); });
        return *holder;
    }
    // Invalidates the key's holder, if one was made.
    void invalidate(qint64 key)
    {
        if (const auto it = m_holders.find(key); it != m_holders.end())
            it->second->invalidate();
    }
    void invalidateAll()
    {
        for (const auto &[key, holder] : m_holders)
            holder->invalidate();
    }

private:
    Compute m_compute;
    std::map<qint64, std::unique_ptr<StateHolder<T>>> m_holders;
};
