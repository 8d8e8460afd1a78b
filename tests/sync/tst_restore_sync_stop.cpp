// Before a restore replaces the database the sync service stops, and a run in progress is
// awaited.
#include "support/SyncSamples.h"

#include "app/WhenReady.h"
#include "sync/SyncStopping.h"

#include <QTest>

using namespace samples;

class TestRestoreSyncStop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRunInProgressIsAwaited()
    {
        TempHome home;
        FakeCloudSync cloud;
        SyncComputer computer(home, cloud, QStringLiteral("prueba"), QStringLiteral("pc-1"));
        computer.store(client(QStringLiteral("20111111112")));
        // Queued before the service starts, so the first request gets it. The delay of 300 ms
        // keeps the run in progress long enough to be observed.
        ScriptedAnswer slow = ScriptedAnswer::withStatus(503);
        slow.delayMs = 300;
        cloud.http().enqueue(slow);
        computer.service().start();
        QTRY_COMPARE(computer.service().status().phase, SyncPhase::syncing);

        ServiceSyncStopping stopping(computer.service());
        bool stopped = false;
        // Waiting here with waitFor would hide the middle of the stop, so a callback sets the flag
        // instead.
        whenReady(this, stopping.stopAndAwait(), [&] { stopped = true; });
        // 100 ms is well inside the 300 ms of the answer, so a stop reported by now did not wait
        // for the run.
        QTest::qWait(100);
        QVERIFY(!stopped);
        QTRY_VERIFY(stopped);
        QVERIFY(computer.service().status().phase != SyncPhase::syncing);
        QVERIFY(!computer.service().isEnabled());

        stopping.resume();
        QVERIFY(computer.service().isEnabled());
    }

    void anIdleServiceStopsAtOnceAndStaysStopped()
    {
        TempHome home;
        FakeCloudSync cloud;
        SyncComputer computer(home, cloud, QStringLiteral("prueba"), QStringLiteral("pc-1"));
        ServiceSyncStopping stopping(computer.service());
        QCoro::waitFor(stopping.stopAndAwait());
        // The service was never started, so resuming must not enable it: resume() brings back the
        // earlier state.
        stopping.resume();
        QVERIFY(!computer.service().isEnabled());
    }
};

QTEST_GUILESS_MAIN(TestRestoreSyncStop)
#include "tst_restore_sync_stop.moc"
