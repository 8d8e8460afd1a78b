#pragma once

#include <QHash>
#include <QObject>

#include <QCoroSignal>
#include <QCoroTask>

#include <functional>
#include <memory>
#include <utility>

// Tells the requests gathered into one more push that it has been sent.
class PushQueueWaiter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void sent();
};

// Keeps the pushes of one key (a product) from overlapping. A push asked for while one of the
// same key runs waits, together with every other one asked for meanwhile, for one more push
// after it: its request is the first of theirs with each later one gathered into it. Every
// caller gets the result of the push that served it, so a send reports failure in its result
// and never throws.
template<typename Key, typename Request, typename Result>
class PushQueue
{
public:
    using Send = std::function<QCoro::Task<Result>(Key key, Request request)>;
    // Folds a request asked for meanwhile into the one more push that will serve it.
    using Gather = std::function<void(Request &gathered, const Request &asked)>;

    PushQueue(Send send, Gather gather) : m_send(std::move(send)), m_gather(std::move(gather)) {}

    QCoro::Task<Result> push(Key key, Request request)
    {
        if (const std::shared_ptr<Running> running = m_running.value(key)) {
            if (running->next)
                m_gather(running->next->request, request);
            else
                running->next = std::make_shared<Following>(request);
            const std::shared_ptr<Following> next = running->next;
            co_await qCoro(&next->waiter, &PushQueueWaiter::sent);
            const Result result = next->result;
            co_return result;
        }
        const auto running = std::make_shared<Running>();
        m_running.insert(key, running);
        const Result result = co_await m_send(key, request);
        while (const std::shared_ptr<Following> next = std::exchange(running->next, nullptr)) {
            next->result = co_await m_send(key, next->request);
            Q_EMIT next->waiter.sent();
        }
        m_running.remove(key);
        co_return result;
    }

private:
    // The push that follows the running one, awaited by the requests it gathers.
    struct Following
    {
        explicit Following(Request first) : request(std::move(first)) {}
        Request request;
        Result result{};
        PushQueueWaiter waiter;
    };
    struct Running
    {
        std::shared_ptr<Following> next;
    };

    Send m_send;
    Gather m_gather;
    QHash<Key, std::shared_ptr<Running>> m_running;
};
