// The system process runner: a program killed at its time limit takes its children with it.
#include "support/ProcessLiveness.h"

#include "app/ProcessRunner.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTest>

// Runs small /bin/sh scripts through SystemProcessRunner, with QCoro::waitFor blocking each test
// until the coroutine has its ProcessResult. The timeout test reads a background process's pid
// from the captured output and checks that this process has gone too. The other test lets the
// script end by itself and checks its exit code and both output streams.
class TestProcessRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeLimitEndsTheProgramsChildren_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("needsTheKill");
        // The child prints its background grandchild's pid and waits for it.
        QTest::newRow("asked to end") << "sleep 30 & echo $!; wait" << false;
        // An ignored signal stays ignored in child processes, so this sleep is deaf to TERM as
        // well as the shell.
        QTest::newRow("ignores the request") << "trap '' TERM; sleep 30 & echo $!; wait" << true;
    }

    void timeLimitEndsTheProgramsChildren()
    {
        QFETCH(QString, script);
        QFETCH(bool, needsTheKill);
        SystemProcessRunner runner;
        const QStringList arguments{QStringLiteral("-c"), script};
        QElapsedTimer clock;
        clock.start();
        const ProcessResult result = QCoro::waitFor(
            runner.run(QStringLiteral("/bin/sh"), arguments, std::chrono::milliseconds(500)));
        QVERIFY(result.started);
        QVERIFY(result.timedOut);
        QVERIFY(clock.elapsed() < 10'000);
        // Elapsed time tells the two rows apart: a shell that obeys must be back in under 2 s, one
        // that ignores TERM must not.
        QCOMPARE(clock.elapsed() >= 2'000, needsTheKill);
        // The shell echoes the pid before it waits, so the text is there even though the shell is
        // ended. Unreadable text converts to 0, which the next check refuses.
        const qint64 grandchild = result.standardOutput.trimmed().toLongLong();
        QVERIFY2(grandchild > 0, result.standardOutput.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(grandchild), 3000);
    }

    void aProgramThatEndsKeepsItsOutput()
    {
        SystemProcessRunner runner;
        const QStringList arguments{QStringLiteral("-c"),
                                    QStringLiteral("echo hola; echo mal >&2; exit 3")};
        const ProcessResult result = QCoro::waitFor(
            runner.run(QStringLiteral("/bin/sh"), arguments, std::chrono::milliseconds(5000)));
        QVERIFY(result.started && !result.timedOut && !result.crashed);
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.standardOutput, QByteArray("hola\n"));
        QCOMPARE(result.standardError, QByteArray("mal\n"));
    }
};

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_process_runner.moc"
