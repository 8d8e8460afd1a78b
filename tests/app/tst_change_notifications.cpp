// notifyLocalChange (the catalogue debounce) and requestSync (the sync request debounce).
#include "app/LocalChangeNotifier.h"
#include "app/SyncRequests.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

// Both debouncers are process-wide singletons, so init() puts back their intervals and hooks
// before each test; only the last test uses a notifier of its own.
class TestChangeNotifications : public QObject
{
    Q_OBJECT

private:
    QStringList m_runs;
    int m_catalogRuns = 0;

    SyncRequests &sync() { return SyncRequests::instance(); }
    LocalChangeNotifier &notifier() { return LocalChangeNotifier::instance(); }

private Q_SLOTS:
    void init()
    {
        m_runs.clear();
        m_catalogRuns = 0;
        // Leaves the service stopped, so a test that expects sync runs has to call start() first.
        sync().stop();
        sync().setDebounceInterval(100ms);
        sync().setRunner([this](const QString &reason) { m_runs.append(reason); });
        notifier().setDebounceInterval(200ms);
        notifier().setCatalogSyncHook([this] { ++m_catalogRuns; });
    }

    void requestsDoNothingWhileTheServiceIsStopped();
    void aBurstOfRequestsRunsOnceWithTheLastReason();
    void anImmediateRequestRunsAtOnce();
    void stoppingDropsAPendingRequest();
    void aBurstOfChangesPushesTheCatalogueOnce();
    void theDefaultDebounceIsTwoSeconds();
};

void TestChangeNotifications::requestsDoNothingWhileTheServiceIsStopped()
{
    requestSync(QStringLiteral("venta"));
    requestSync(QStringLiteral("venta"), true);
    QVERIFY(!sync().isPending());
    // Longer than the 100 ms debounce, so a request wrongly kept would have run by now.
    QTest::qWait(150);
    QVERIFY(m_runs.isEmpty());
    // The catalogue debounce does not depend on the sync service.
    notifyLocalChange(QStringLiteral("producto"));
    QTRY_COMPARE(m_catalogRuns, 1);
    QVERIFY(m_runs.isEmpty());
}

void TestChangeNotifications::aBurstOfRequestsRunsOnceWithTheLastReason()
{
    sync().start();
    requestSync(QStringLiteral("venta"));
    // Two pauses of 40 ms keep the whole burst inside the 100 ms interval, so nothing may have run
    // when the list is checked.
    QTest::qWait(40);
    requestSync(QStringLiteral("presupuesto"));
    QTest::qWait(40);
    requestSync(QStringLiteral("ajuste de stock"));
    QVERIFY(m_runs.isEmpty());
    QTRY_COMPARE(m_runs, QStringList{QStringLiteral("ajuste de stock")});
    // Waits past another interval to catch a second run left over from the earlier requests.
    QTest::qWait(150);
    QCOMPARE(m_runs.size(), 1);
}

void TestChangeNotifications::anImmediateRequestRunsAtOnce()
{
    sync().start();
    requestSync(QStringLiteral("venta"));
    requestSync(QStringLiteral("inicio"), true);
    // No event loop turns between the request and this check, so the runner must have been called
    // inside requestSync itself.
    QCOMPARE(m_runs, QStringList{QStringLiteral("inicio")});
    // The pending request was replaced by the immediate run.
    QTest::qWait(150);
    QCOMPARE(m_runs.size(), 1);
}

void TestChangeNotifications::stoppingDropsAPendingRequest()
{
    sync().start();
    requestSync(QStringLiteral("venta"));
    sync().stop();
    QTest::qWait(150);
    QVERIFY(m_runs.isEmpty());
}

void TestChangeNotifications::aBurstOfChangesPushesTheCatalogueOnce()
{
    sync().start();
    notifier().setDebounceInterval(300ms);
    QElapsedTimer sinceLast;
    for (const QString &reason : {QStringLiteral("venta"), QStringLiteral("producto"), QStringLiteral("ajuste de stock")}) {
        notifyLocalChange(reason);
        // Started anew on each pass, so in the end it measures from the last change.
        sinceLast.start();
        QTest::qWait(100); // closer than the debounce
    }
    QCOMPARE(m_catalogRuns, 0);
    QTRY_COMPARE(m_catalogRuns, 1);
    // The count must restart with each change: 300 ms from the first one would end only about 100
    // ms after the last.
    QVERIFY(sinceLast.elapsed() >= 300);
    QTest::qWait(350);
    QCOMPARE(m_catalogRuns, 1);
    // Every change also asked for a sync run with its reason.
    QTRY_VERIFY(!m_runs.isEmpty() && m_runs.last() == QStringLiteral("ajuste de stock"));
}

void TestChangeNotifications::theDefaultDebounceIsTwoSeconds()
{
    // A separate instance is needed, because init() has already changed the interval of the shared
    // one.
    LocalChangeNotifier fresh;
    int runs = 0;
    fresh.setCatalogSyncHook([&] { ++runs; });
    QElapsedTimer timer;
    timer.start();
    fresh.notifyLocalChange(QStringLiteral("venta"));
    QVERIFY(fresh.isCatalogSyncPending());
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 4000);
    QVERIFY(timer.elapsed() >= 2000);
}

// The debounce timers and qWait need the event loop of a QCoreApplication, but no GUI.
QTEST_GUILESS_MAIN(TestChangeNotifications)
#include "tst_change_notifications.moc"
