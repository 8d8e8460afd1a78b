#pragma once

#include "cloud/StoreBuilderService.h"

#include <QObject>

#include <QCoroTask>

// The import of the web store's new orders as X sales of this computer, one run at a time: a
// start while a run goes on receives that run's result. Each stored or already stored order is
// confirmed to the builder; a malformed or failed order stays new and is fetched again.
class WebOrderImporter final : public QObject
{
    Q_OBJECT

public:
    static WebOrderImporter &instance();

    QCoro::Task<BuilderResult> importWebOrders();

Q_SIGNALS:
    void finished(const BuilderResult &result);

private:
    QCoro::Task<BuilderResult> importOnce();

    bool m_running = false;
};

// PATCHes the order to "confirmed"; whether the builder took it.
QCoro::Task<bool> confirmWebOrder(QString orderId);
