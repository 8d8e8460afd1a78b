#include "AsyncMutex.h"

#include <QTimer>

bool AsyncMutex::Awaiter::await_ready() const noexcept
{
    if (m_mutex->m_locked)
        return false;
    m_mutex->m_locked = true;
    return true;
}

void AsyncMutex::Awaiter::await_suspend(std::coroutine_handle<> waiter)
{
    m_mutex->m_waiters.push_back(waiter);
}

void AsyncMutex::unlock()
{
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    // The lock passes straight to the next waiter, resumed from the event loop so that the
    // releasing coroutine finishes first.
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    QTimer::singleShot(0, [next] { next.resume(); });
}
