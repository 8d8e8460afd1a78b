/*
 * Passes each push to a PushQueue keyed by product id, whose results are failure texts. sendOnce
 * turns an exception into such a text, and push turns the text back into an exception.
 */
#include "WooProductPushQueue.h"

#include "data/MessageError.h"

#include <exception>

WooProductPushQueue::WooProductPushQueue(Send send)
    : m_send(std::move(send)),
      m_queue([this](qint64 productId, Request request) { return sendOnce(productId, request); },
              [](Request &gathered, const Request &asked) {
                  // Merging only ever widens a request: a gathered unforced stock push joined by a
                  // forced product push becomes a forced product push.
                  if (asked.kind == Kind::Product)
                      gathered.kind = Kind::Product;
                  gathered.force = gathered.force || asked.force;
              })
{
}

QCoro::Task<> WooProductPushQueue::push(qint64 productId, Kind kind, bool force)
{
    const Request request{kind, force};
    QCoro::Task<QString> pushing = m_queue.push(productId, request);
    const QString failure = co_await pushing;
    if (!failure.isEmpty())
        throw MessageError(failure);
}

QCoro::Task<QString> WooProductPushQueue::sendOnce(qint64 productId, Request request)
{
    try {
        co_await m_send(productId, request.kind, request.force);
        co_return QString();
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        // An empty text means success to push, so a failure without a message needs wording of its
        // own.
        co_return text.isEmpty() ? QStringLiteral("Error desconocido.") : text;
    }
}
