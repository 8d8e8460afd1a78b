/*
 * Runs one push per product at a time and merges the requests that arrive meanwhile into one
 * following push. The first caller of push() registers the product in m_running, sends, and then
 * also sends the gathered pushes; the others wait for done and throw the failure they find.
 */
#include "WooProductPushQueue.h"

#include "data/MessageError.h"

#include <QCoroSignal>
#include <QObject>

#include <exception>

namespace {

// The push that follows the running one, awaited by the requests it gathers.
class FollowingPush : public QObject
{
    Q_OBJECT

public:
    WooProductPushQueue::Kind kind = WooProductPushQueue::Kind::Stock;
    bool force = false;
    QString failure;

Q_SIGNALS:
    void done();
};

} // namespace

struct WooProductPushQueue::Running
{
    std::shared_ptr<FollowingPush> next;
};

WooProductPushQueue::WooProductPushQueue(Send send) : m_send(std::move(send)) {}

WooProductPushQueue::~WooProductPushQueue() = default;

QCoro::Task<> WooProductPushQueue::push(qint64 productId, Kind kind, bool force)
{
    if (const std::shared_ptr<Running> running = m_running.value(productId)) {
        if (!running->next)
            running->next = std::make_shared<FollowingPush>();
        const std::shared_ptr<FollowingPush> next = running->next;
        // The merged push covers the widest request: Stock joined by a forced Product goes out as
        // Product with force.
        if (kind == Kind::Product)
            next->kind = Kind::Product;
        next->force = next->force || force;
        co_await qCoro(next.get(), &FollowingPush::done);
        if (!next->failure.isEmpty())
            throw MessageError(next->failure);
        co_return;
    }
    const auto running = std::make_shared<Running>();
    m_running.insert(productId, running);
    const QString failure = co_await sendOnce(productId, kind, force);
    // Taking next out first makes requests that arrive during this send gather in a new one. The
    // first push's own failure waits until the loop ends, as throwing earlier would leave the
    // waiters hanging.
    while (const std::shared_ptr<FollowingPush> next = std::exchange(running->next, nullptr)) {
        next->failure = co_await sendOnce(productId, next->kind, next->force);
        Q_EMIT next->done();
    }
    m_running.remove(productId);
    if (!failure.isEmpty())
        throw MessageError(failure);
}

QCoro::Task<QString> WooProductPushQueue::sendOnce(qint64 productId, Kind kind, bool force)
{
    try {
        co_await m_send(productId, kind, force);
        co_return QString();
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        // An empty text means success to the callers, so a failure must have one.
        co_return text.isEmpty() ? QStringLiteral("Error desconocido.") : text;
    }
}

#include "WooProductPushQueue.moc"
