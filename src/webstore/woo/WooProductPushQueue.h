#pragma once

#include "app/PushQueue.h"

#include <QString>
#include <QtGlobal>

#include <QCoroTask>

#include <functional>

// Keeps the shop pushes of one product from overlapping. A push asked for while one of the
// same product runs waits, together with every other one asked for meanwhile, for one more
// push after it: a stock push when all of them were stock pushes, else a product push
// (forced when any was). Each push reads the product again, so the last one sends the
// stored values. A failed push raises MessageError with its text to every caller it served.
class WooProductPushQueue
{
public:
    enum class Kind { Stock, Product };
    // The push itself, by product id.
    using Send = std::function<QCoro::Task<>(qint64 productId, Kind kind, bool force)>;

    explicit WooProductPushQueue(Send send);

    QCoro::Task<> push(qint64 productId, Kind kind, bool force = false);

private:
    struct Request
    {
        Kind kind;
        bool force;
    };
    // Runs one push; its failure's text, empty on success.
    QCoro::Task<QString> sendOnce(qint64 productId, Request request);

    Send m_send;
    PushQueue<qint64, Request, QString> m_queue;
};
