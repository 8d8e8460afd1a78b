// Waiting for a linked account against the fake bridge: one status request out at a time,
// the end when the account appears, and giving up after 40 ticks.

#include "support/FakeMeliBridge.h"

#include "marketplace/MeliLinkPolling.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

class MeliLinkPollingTest : public QObject
{
    Q_OBJECT

private:
    FakeMeliBridge m_bridge;

    CloudApiClient client() const
    {
        return {m_bridge.installation().cloudApiBaseUrl, m_bridge.accountKey(), "PC-1",
                std::chrono::milliseconds(5000)};
    }
    // Counts since the last init(), which clears the recorded requests.
    int statusRequests() const { return m_bridge.requestsTo("/meli/status").size(); }

private Q_SLOTS:
    void init()
    {
        m_bridge.http().clearRequests();
        // The tests leave their delays set on the shared fake, so the delay is taken back before
        // each one.
        m_bridge.setDelay("/meli/status", 0);
        m_bridge.setConnections({QJsonObject{{"id", 1}, {"nickname", "TIENDA1"}}});
    }

    void endsWhenTheAccountAppears()
    {
        MeliLinkPolling polling;
        polling.setInterval(std::chrono::milliseconds(20));
        QSignalSpy linked(&polling, &MeliLinkPolling::linked);
        // The 1 is the number of accounts already linked. Only a reply with more than that ends
        // the waiting.
        polling.start(client(), 1);
        // Two requests have gone out with the account count unchanged, and the signal must still
        // be silent.
        QTRY_VERIFY(statusRequests() >= 2);
        QVERIFY(linked.isEmpty());
        m_bridge.setConnections(
            {QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"nickname", "TIENDA2"}}});
        QTRY_COMPARE(linked.size(), 1);
        QVERIFY(!polling.isActive());
        // The signal carries the status reply that ended the waiting, so the receiver need not ask
        // again.
        QCOMPARE(linked.first().first().toJsonObject().value("used").toInt(), 2);
    }

    void aSlowBridgeHasOneRequestOut()
    {
        m_bridge.setDelay("/meli/status", 150);
        MeliLinkPolling polling;
        polling.setInterval(std::chrono::milliseconds(20));
        polling.start(client(), 1);
        // With 20 ms ticks and answers after 150 ms, requests go out at roughly 20, 170, 320 and
        // 470 ms, hence four at most. One request per tick would make about 25.
        QTest::qWait(500);
        // About 25 ticks, one request each 150 ms at most.
        QVERIFY2(statusRequests() <= 4, qPrintable(QString::number(statusRequests())));
        QVERIFY(statusRequests() >= 1);
    }

    void givesUpAfterFortyTicks()
    {
        // The bridge never answers, so the first request stays out for the whole test.
        m_bridge.setDelay("/meli/status", -1);
        MeliLinkPolling polling;
        // Forty ticks of 5 ms take about 200 ms, well within the time QTRY_COMPARE waits.
        polling.setInterval(std::chrono::milliseconds(5));
        QSignalSpy gaveUp(&polling, &MeliLinkPolling::gaveUp);
        polling.start(client(), 1);
        QTRY_COMPARE(gaveUp.size(), 1);
        QVERIFY(!polling.isActive());
        // Ticks count towards giving up even while a request is out; otherwise a silent bridge
        // would keep the polling going forever.
        QCOMPARE(statusRequests(), 1);
    }
};

QTEST_MAIN(MeliLinkPollingTest)
#include "tst_meli_link_polling.moc"
