// Long reports and exports under the progress window: the analytics of a period that runs past
// half a second, and the exports (profitability CSV, report PDF, VAT book), whose "Cancelar"
// writes nothing.
#include "ReportsFixture.h"

#include "support/ProgressWindowWatcher.h"
#include "support/PdfReader.h"
#include "support/RecordingFileDialogs.h"
#include "support/RecordingShareSink.h"

#include "reports/ProfitabilityCsv.h"
#include "reports/ReportPdf.h"
#include "reports/VatSalesBook.h"
#include "reports/ReportPeriodState.h"
#include "reports/screens/HistoricalSections.h"
#include "reports/screens/ReportActions.h"
#include "reports/screens/ReportKpiTile.h"
#include "reports/screens/ReportsScreen.h"
#include "reports/screens/ReportsState.h"
#include "ui/SnackBar.h"
#include "ui/SteppedWork.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <thread>

namespace {

// The fixture's clock is fixed here, and the expected files are built with the same value, so any
// time written into them agrees.
const DateTime kNow = DateTime::fromLocal(2026, 3, 20, 12, 0, 0);

// A file that can't be opened reads as empty. The tests compare with bytes that aren't empty, so a
// missing file still fails them.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, which is why this one returns void. The QFile
// closes at the end of the scope, so the bytes are written out before the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Analytics that take their whole step every time, complete after a number of steps.
class SlowAnalytics final : public AnalyticsSteps
{
public:
    // The counter belongs to the test, which can still read it after the computation was dropped,
    // so it must outlive this object. The steps must not be zero, as progress divides by them.
    SlowAnalytics(int steps, int *taken) : m_steps(steps), m_taken(taken)
    {
        // A revenue that is easy to recognise: the first tile shows $77.00 only once this result
        // has reached the screen.
        m_result = emptySalesAnalytics();
        m_result.revenue = 77;
    }
    // Sleeping up to the deadline makes the total time the number of steps times the step's
    // length. The count goes up first, so with 4 steps the fourth call returns true.
    bool advance(ReportDeadline until) override
    {
        std::this_thread::sleep_until(until);
        return ++*m_taken >= m_steps;
    }
    // Rises by equal parts, 10 of 40 steps being 0.25, so the values the window shows can be
    // checked for never going back.
    double progress() const override { return double(*m_taken) / m_steps; }
    const SalesAnalytics &result() const override { return m_result; }

private:
    int m_steps;
    int *m_taken;
    SalesAnalytics m_result;
};

// A sale of this month.
Sale marchSale(double total)
{
    // Dated ten days before kNow, in the same month; only the total differs between sales.
    Sale s = initSale();
    s.date = DateTime::fromLocal(2026, 3, 10, 10, 0, 0);
    s.total = total;
    s.paymentMethod = QStringLiteral("Efectivo");
    return s;
}

// A period's analytics with many products, for a file of many rows.
SalesAnalytics manyProducts(int count)
{
    // Name and amount follow the row's number, so no two rows are alike and a row lost or repeated
    // between steps can be noticed. Only the rows are filled; the totals stay those of empty
    // analytics.
    SalesAnalytics a = emptySalesAnalytics();
    for (int i = 1; i <= count; ++i)
        a.productRows.append(
            {i, i, QStringLiteral("Producto %1").arg(i), 2, 100.0 + i, 40, 40, true});
    return a;
}

} // namespace

class ReportProgressTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ReportsFixture> m_f;

private Q_SLOTS:
    // Runs before each row of each test, so no row sees the sales, files or results of another.
    void init() { m_f = std::make_unique<ReportsFixture>(kNow); }
    void cleanup()
    {
        // Runs even when a check ended the test early, so the zero step of the export test doesn't
        // leak into the next row. The fixture must go here and not on the assignment in init: the
        // new one would be built first, and the old one's destructor would then clear the period
        // just installed.
        setWorkStep(kWorkStep);
        m_f.reset();
    }

    // At 25 ms a step, 4 steps take 100 ms, below the half second; 40 take about one second. The
    // 400 would take ten, so the cancel surely comes before the end.
    void analyticsProgressWindow_data()
    {
        QTest::addColumn<int>("steps"); // of 25 ms each
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("shown");
        QTest::newRow("short: no window") << 4 << false << false;
        QTest::newRow("long: to the end") << 40 << false << true;
        QTest::newRow("long: cancelled") << 400 << true << true;
    }

    // A computation still running after half a second shows the window over the screen; its
    // bar follows the computation, and "Cancelar" drops it: the screen says so and offers to
    // calculate again.
    void analyticsProgressWindow()
    {
        QFETCH(int, steps);
        QFETCH(bool, cancel);
        QFETCH(bool, shown);
        // Both variables are captured by reference: the source restarts the count for each
        // computation and reads the length at that moment, so changing the length later affects
        // the next computation only.
        int taken = 0;
        int length = steps;
        m_f->reports->analytics().setStepsSource(
            [&](const ReportPeriod &, const std::optional<User> &, bool) {
                taken = 0;
                return std::make_unique<SlowAnalytics>(length, &taken);
            });
        using Answer = ProgressWindowWatcher::Answer;
        // Created before the screen so that it's already watching when the computation starts. In
        // the cancel row it answers the window by itself.
        ProgressWindowWatcher watcher(cancel ? Answer::cancel : Answer::none, nullptr,
                                      QStringLiteral("analyticsProgress"));
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        screen.resize(1200, 800);
        screen.show();
        // Loading ends by completion as well as by cancelling. The limit of 20 seconds is twice
        // what the longest row could take.
        QTRY_VERIFY_WITH_TIMEOUT(!m_f->reports->analytics().isLoading(), 20000);

        // A negative shownAfter means that no window was seen; otherwise it holds the milliseconds
        // until it appeared, which must not be less than the delay.
        QCOMPARE(watcher.shownAfter >= 0, shown);
        if (shown) {
            QVERIFY2(watcher.shownAfter >= kProgressDelay.count(),
                     qPrintable(QString::number(watcher.shownAfter)));
            QVERIFY2(watcher.values.size() >= 2,
                     qPrintable(QString::number(watcher.values.size())));
            // Equal neighbours pass, since the bar may be read twice between two steps.
            QVERIFY(std::is_sorted(watcher.values.begin(), watcher.values.end()));
        }
        QTRY_VERIFY(!screen.findChild<WorkProgressDialog *>());
        auto *again = screen.findChild<QPushButton *>(QStringLiteral("reportsCalculateAgain"));
        if (!cancel) {
            // No step may be taken once advance has returned true.
            QCOMPARE(taken, steps);
            QCOMPARE(screen.sections()->findChildren<ReportKpiTile *>().at(0)->value(),
                     QStringLiteral("$77.00"));
            QVERIFY(!again->isVisible());
            return;
        }
        QVERIFY(taken < steps);
        // Waiting 60 ms covers more than two steps of 25 ms, so an unchanged count shows that the
        // computation itself stopped and not just its window.
        const int stopped = taken;
        QTest::qWait(60);
        QCOMPARE(taken, stopped);
        QVERIFY(again->isVisible());
        // Without a result there is nothing to export, so the CSV button is hidden too.
        QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("reportsCsv"))->isVisible());
        // Calculating again computes the period anew.
        length = 1;
        QTest::mouseClick(again, Qt::LeftButton);
        // With a length of 1 the first step completes the computation. The result is held first
        // and the tiles may follow later, so both are waited for.
        QTRY_VERIFY(m_f->reports->analytics().held());
        QTRY_COMPARE(screen.sections()->findChildren<ReportKpiTile *>().at(0)->value(),
                     QStringLiteral("$77.00"));
    }

    // Each of the three exports runs once to the end and once cancelled.
    void exportUnderProgress_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("profitability CSV to the end") << "csv" << false;
        QTest::newRow("profitability CSV cancelled") << "csv" << true;
        QTest::newRow("ranking PDF to the end") << "pdf" << false;
        QTest::newRow("ranking PDF cancelled") << "pdf" << true;
        QTest::newRow("VAT book to the end") << "book" << false;
        QTest::newRow("VAT book cancelled") << "book" << true;
    }

    // An export built over many steps writes the file the one-go writer gives, over the file
    // that was there. "Cancelar" meanwhile writes nothing: the file at the chosen place keeps
    // its bytes, no other file appears and no PDF is handed on; the cancel is told in orange.
    void exportUnderProgress()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cancel);
        setWorkStep(std::chrono::milliseconds(0)); // a step every few rows
        // Only the VAT book reads its sales from the database; the other two work on the analytics
        // built below. With 300 sales it needs more than one step.
        if (kind == QLatin1String("book")) {
            for (int i = 0; i < 300; ++i)
                m_f->shell.profile().store(marchSale(100 + i));
        }
        // The file dialog's answer has to be in place before the export starts, as the export asks
        // for the path. The sink keeps the files handed on, so the PDF can be read back.
        RecordingFileDialogs dialogs;
        RecordingShareSink sink;
        const QString path = m_f->home.documentsFile(QStringLiteral("informe.csv"));
        // These bytes match no export, so they tell an untouched file from an overwritten one.
        writeFile(path, "antes");
        dialogs.answer(path);
        QWidget screen;
        screen.show();
        const SalesAnalytics analytics = manyProducts(2000);
        const QString ranking = QStringLiteral("Ranking de Productos");
        // The task runs at the call up to its first suspension, so the window can be looked up on
        // the next statement. The task is kept so that its end can be polled while QTRY turns the
        // event loop.
        QCoro::Task<> exporting =
            kind == QLatin1String("csv")
                ? exportProfitabilityFromScreen(&screen, ReportPeriod(), analytics)
            : kind == QLatin1String("book")
                ? exportVatSalesBookFromScreen(&screen, *m_f->reports, ReportPeriod())
                : printReportPdf(&screen, ReportPeriod(), ranking, analytics);
        auto *window = screen.findChild<WorkProgressDialog *>();
        QVERIFY(window); // it went through steps
        // No event has been processed since the start, so the cancel arrives while the export is
        // still suspended.
        if (cancel)
            window->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(exporting.isReady(), 20000);

        // Hidden files are listed too, so a temporary file left behind would show. The PDF goes to
        // the sink, so in its rows the folder also holds just the earlier file.
        QCOMPARE(QDir(m_f->home.documents()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("informe.csv")});
        QVERIFY(!screen.findChild<WorkProgressDialog *>());
        if (cancel) {
            QCOMPARE(fileBytes(path), QByteArray("antes"));
            QVERIFY(sink.files().isEmpty());
            QCOMPARE(currentSnackBar(&screen)->text(), kExportCancelledText);
            QCOMPARE(currentSnackBar(&screen)->kind(), SnackKind::Warning);
        } else if (kind == QLatin1String("csv")) {
            // The expected bytes come from the writer that works in one go, with the same data and
            // time; a difference would mean that the steps lost, repeated or reordered something.
            QCOMPARE(fileBytes(path), profitabilityCsv(ReportPeriod(), analytics, kNow));
            QCOMPARE(currentSnackBar(&screen)->text(),
                     QStringLiteral("Reporte guardado exitosamente en: ") + path);
        } else if (kind == QLatin1String("book")) {
            QCOMPARE(fileBytes(path),
                     vatSalesBookCsv(m_f->shell.db(), ReportPeriod(), std::nullopt, kNow));
            QCOMPARE(currentSnackBar(&screen)->text(),
                     QStringLiteral("Libro IVA Ventas guardado en: ") + path);
        } else {
            QCOMPARE(sink.files().size(), 1);
            QCOMPARE(sink.files()[0].name, reportPdfName(ranking, kNow));
            // The two PDFs are compared by pages and text, not by bytes. More than 20 pages make
            // sure that the 2000 rows really crossed many page breaks.
            const PdfReader stepped(sink.files()[0].bytes);
            const PdfReader once(reportPdf(ReportPeriod(), ranking, analytics, kNow).bytes);
            QVERIFY(stepped.pageCount() > 20);
            QCOMPARE(stepped.pageCount(), once.pageCount());
            QCOMPARE(stepped.allText(), once.allText());
        }
    }
};

// Each row of the two tests runs between its own init and cleanup.
QTEST_MAIN(ReportProgressTest)
#include "tst_report_progress.moc"
