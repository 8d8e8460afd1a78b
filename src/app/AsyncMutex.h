#pragma once

#include <coroutine>
#include <deque>

// A lock for coroutines on one thread: lock() is awaited and gives a guard; waiters get the
// lock in the order they asked for it. The guard releases it when destroyed.
class AsyncMutex
{
public:
    class Guard
    {
    public:
        explicit Guard(AsyncMutex *mutex) : m_mutex(mutex) {}
        Guard(Guard &&other) noexcept : m_mutex(other.m_mutex) { other.m_mutex = nullptr; }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        Guard &operator=(Guard &&) = delete;
        ~Guard()
        {
            if (m_mutex)
                m_mutex->unlock();
        }

    private:
        AsyncMutex *m_mutex;
    };

    class Awaiter
    {
    public:
        explicit Awaiter(AsyncMutex *mutex) : m_mutex(mutex) {}
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter);
        Guard await_resume() noexcept { return Guard(m_mutex); }

    private:
        AsyncMutex *m_mutex;
    };

    Awaiter lock() { return Awaiter(this); }

private:
    void unlock();

    bool m_locked = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};
