// Long work in steps under the shared progress window: it appears only once the work has run
// half a second, its bar follows the work, and "Cancelar" or a closed screen stops the work.
#include "support/ProgressWindowWatcher.h"

#include "ui/SteppedWork.h"

#include <QTest>

#include <thread>

namespace {

// Work that takes its whole step every time and is done after a number of steps.
struct SlowWork
{
    int steps = 0;
    int done = 0;

    SteppedWork work()
    {
        return {[this](std::chrono::steady_clock::time_point until) {
                    std::this_thread::sleep_until(until);
                    return ++done >= steps;
                },
                [this] { return double(done) / steps; }};
    }
};

} // namespace

class SteppedWorkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressWindow_data()
    {
        QTest::addColumn<int>("steps"); // of 25 ms each
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("done");
        using Answer = ProgressWindowWatcher::Answer;
        QTest::newRow("short work shows nothing") << 4 << int(Answer::none) << false << true;
        QTest::newRow("long work") << 40 << int(Answer::none) << true << true;
        QTest::newRow("cancelled") << 400 << int(Answer::cancel) << true << false;
        QTest::newRow("screen closed") << 400 << int(Answer::closeScreen) << true << false;
    }

    void progressWindow()
    {
        QFETCH(int, steps);
        QFETCH(int, answer);
        QFETCH(bool, shown);
        QFETCH(bool, done);
        auto *screen = new QWidget;
        screen->resize(600, 400);
        screen->show();
        QPointer<QWidget> guard(screen);
        SlowWork slow{steps};
        ProgressWindowWatcher watcher(ProgressWindowWatcher::Answer(answer), screen);
        const bool finished = QCoro::waitFor(runSteppedWork(
            screen, QStringLiteral("Exportar"), QStringLiteral("Leyendo…"), slow.work()));

        QCOMPARE(finished, done);
        QCOMPARE(watcher.shownAfter >= 0, shown);
        if (shown) {
            QVERIFY2(watcher.shownAfter >= kProgressDelay.count(),
                     qPrintable(QString::number(watcher.shownAfter)));
            QCOMPARE(watcher.title, QStringLiteral("Exportar"));
            QCOMPARE(watcher.text, QStringLiteral("Leyendo…"));
            QCOMPARE(watcher.button, QStringLiteral("Cancelar"));
            QVERIFY(watcher.barMoved());
        }
        if (done)
            QCOMPARE(slow.done, steps);
        else
            QVERIFY(slow.done < steps);
        // The work stops at once: no step follows the answer.
        const int stopped = slow.done;
        QTest::qWait(50);
        QCOMPARE(slow.done, stopped);
        if (guard) {
            QVERIFY(!guard->findChild<WorkProgressDialog *>());
            QVERIFY(!steppedWorkRunning(guard));
        }
        delete guard.data();
    }

    // Without a screen the work runs to its end without a window.
    void withoutScreen()
    {
        SlowWork slow{3};
        QVERIFY(QCoro::waitFor(runSteppedWork(nullptr, QString(), QString(), slow.work())));
        QCOMPARE(slow.done, 3);
    }
};

QTEST_MAIN(SteppedWorkTest)
#include "tst_stepped_work.moc"
