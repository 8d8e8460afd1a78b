#pragma once

#include "cloud/CloudApiClient.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <chrono>

// Waits for the account the user authorises in the browser: every tick (3 s) asks the
// bridge's status until it lists more accounts than before the link started. A tick while
// the previous request is still out only counts; the 41st tick gives up. Failed requests are
// ignored.
class MeliLinkPolling : public QObject
{
    Q_OBJECT

public:
    explicit MeliLinkPolling(QObject *parent = nullptr);

    void setInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }
    // Starts anew (a polling in progress stops), against the accounts linked now.
    void start(CloudApiClient client, qint64 baselineUsed);
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

Q_SIGNALS:
    // The status reply that lists the new account.
    void linked(const QJsonObject &status);
    void gaveUp();

private:
    void tick();
    QCoro::Task<> ask(int generation);

    QTimer m_timer;
    CloudApiClient m_client;
    qint64 m_baselineUsed = 0;
    int m_ticks = 0;
    int m_generation = 0; // a new start makes the answers of the old one stale
    bool m_asking = false;
};
