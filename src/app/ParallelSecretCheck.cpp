#include "ParallelSecretCheck.h"

#include "SecretHashing.h"

#include <QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// A pool of its own, so that other background work never queues ahead of a login.
QThreadPool &verificationPool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

QCoro::Task<QList<bool>> verifySecretsInParallel(QString typed, QList<std::optional<QString>> stored)
{
    if (stored.isEmpty())
        co_return QList<bool>();
    QFuture<bool> checks = QtConcurrent::mapped(&verificationPool(), std::move(stored),
                                                [typed](const std::optional<QString> &value) {
                                                    return verifySecret(typed, value);
                                                });
    co_await qCoro(checks).waitForFinished();
    co_return checks.results();
}
