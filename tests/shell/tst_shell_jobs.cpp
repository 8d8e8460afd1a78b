// The single-flight runner of the main shell's periodic jobs.
#include "app/ShellJobs.h"

#include <QCoroSignal>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Holds every run of a job until released.
class Gate final : public QObject
{
    Q_OBJECT

public:
    int started = 0;
    int finished = 0;
    bool fail = false;

    // The one-hour default keeps the timer out of the tests that call tick() by hand. The
    // coroutine uses this gate through the captured pointer, so the gate has to outlive the runs
    // it holds.
    PeriodicJob job(std::chrono::milliseconds period = std::chrono::hours(1))
    {
        return {period, QStringLiteral("Error in test job: "), [this]() -> QCoro::Task<> {
                    ++started;
                    // One release() wakes a run already waiting here; a signal emitted while no
                    // run waits is lost.
                    co_await qCoro(this, &Gate::released);
                    // Counted before the throw, so a failed run also counts as finished.
                    ++finished;
                    if (fail)
                        throw std::runtime_error("falló");
                }};
    }
    void release() { Q_EMIT released(); }

Q_SIGNALS:
    void released();
};

} // namespace

class TestShellJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTickDuringARunDoesNothing()
    {
        Gate gate;
        SingleFlightJob runner(gate.job());
        runner.tick();
        QVERIFY(runner.isRunning());
        runner.tick();
        runner.tick();
        QCOMPARE(gate.started, 1);

        gate.release();
        QTRY_COMPARE(gate.finished, 1);
        QVERIFY(!runner.isRunning());
        runner.tick();
        QCOMPARE(gate.started, 2);
        gate.release();
    }

    void aFailedRunLetsTheNextTickRun()
    {
        Gate gate;
        gate.fail = true;
        SingleFlightJob runner(gate.job());
        runner.tick();
        gate.release();
        QTRY_VERIFY(!runner.isRunning());
        runner.tick();
        QCOMPARE(gate.started, 2);
        gate.release();
    }

    void theTimerSkipsTicksWhileARunLasts()
    {
        Gate gate;
        SingleFlightJob runner(gate.job(std::chrono::milliseconds(10)));
        runner.start();
        QVERIFY(runner.isActive());
        QCOMPARE(gate.started, 0); // the first tick comes one period later
        QTRY_COMPARE(gate.started, 1);
        // Eighty milliseconds cover about eight periods of 10 ms, so overlapping runs would push
        // the count past 1.
        QTest::qWait(80);
        QCOMPARE(gate.started, 1);
        gate.release();
        QTRY_COMPARE(gate.started, 2);
        runner.stop();
        // The second run ends after stop(), and four more periods pass without a third one.
        gate.release();
        QTest::qWait(40);
        QCOMPARE(gate.started, 2);
    }

    void aRunOutlivesItsRunner()
    {
        Gate gate;
        auto runner = std::make_unique<SingleFlightJob>(gate.job());
        runner->tick();
        // The runner goes while its run is still suspended; the gate, declared earlier, stays
        // alive for the run to finish.
        runner.reset();
        gate.release();
        QTRY_COMPARE(gate.finished, 1);
    }
};

QTEST_MAIN(TestShellJobs)
#include "tst_shell_jobs.moc"
