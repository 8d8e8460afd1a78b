/*
 * Checks how a report period becomes a start and an end, how the held period tells its changes,
 * and how a custom range is chosen. Tests with a data function run once for each of its rows, and
 * those that depend on today put a FixedClock on the stack before asking for dates, so the
 * expected days stay put. The plain start and end are given to the second, while the window
 * reaches the last microsecond of its day and yields the window before it.
 */
#include "reports/screens/CustomReportPeriod.h"
#include "reports/ReportPeriodState.h"
#include "reports/screens/ReportDateRangeDialog.h"

#include "support/FixedClock.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class ReportPeriodTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startAndEnd_data();
    void startAndEnd();
    void stateTellsOnlyChanges();
    void rangeDialogPicksStartThenEnd();
    void windowAndPreviousWindow_data();
    void windowAndPreviousWindow();
    void customChoiceOpensOnTheHeldPeriod();
};

Q_DECLARE_METATYPE(DateTime)
Q_DECLARE_METATYPE(ReportPeriod)

namespace {

ReportPeriod preset(ReportPeriodKind kind)
{
    // The dates are left as ReportPeriod sets them up, which for the custom kind means a period
    // without dates.
    ReportPeriod period;
    period.kind = kind;
    return period;
}

DateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return DateTime::fromLocal(y, m, d, h, min, s);
}

} // namespace

void ReportPeriodTest::startAndEnd_data()
{
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<ReportPeriod>("period");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");

    const ReportPeriod today = preset(ReportPeriodKind::today);
    const ReportPeriod week = preset(ReportPeriodKind::thisWeek);
    const ReportPeriod month = preset(ReportPeriodKind::thisMonth);
    const ReportPeriod year = preset(ReportPeriodKind::thisYear);
    // 2025-03-10 is a Monday, 2025-03-16 a Sunday.
    QTest::newRow("today") << local(2025, 3, 12, 15) << today << local(2025, 3, 12)
                           << local(2025, 3, 12, 23, 59, 59);
    // Weeks run from Monday to Sunday: on Monday the 10th the week is one day long, on Sunday the
    // 16th it still starts on the 10th.
    QTest::newRow("week on Monday")
        << local(2025, 3, 10, 8) << week << local(2025, 3, 10) << local(2025, 3, 10, 23, 59, 59);
    QTest::newRow("week on Sunday")
        << local(2025, 3, 16, 8) << week << local(2025, 3, 10) << local(2025, 3, 16, 23, 59, 59);
    QTest::newRow("month on day 1")
        << local(2025, 3, 1, 8) << month << local(2025, 3, 1) << local(2025, 3, 1, 23, 59, 59);
    QTest::newRow("year") << local(2025, 3, 12, 8) << year << local(2025, 1, 1)
                          << local(2025, 3, 12, 23, 59, 59);
    // The end of a custom period is the midnight that begins its last day, here 5 February
    // 00:00:00, unlike the 23:59:59 of the other kinds. Reaching the end of that day is left to
    // reportPeriodWindow().
    QTest::newRow("custom") << local(2025, 3, 12)
                            << customReportPeriod(QDate(2025, 2, 3), QDate(2025, 2, 5))
                            << local(2025, 2, 3) << local(2025, 2, 5);
    // Without dates a custom period behaves like the current month: from the 1st to the end of
    // today.
    QTest::newRow("custom without dates")
        << local(2025, 3, 12, 8) << preset(ReportPeriodKind::custom) << local(2025, 3, 1)
        << local(2025, 3, 12, 23, 59, 59);
}

void ReportPeriodTest::startAndEnd()
{
    QFETCH(DateTime, now);
    QFETCH(ReportPeriod, period);
    // The two functions under test take no instant, so the clock has to be fixed before they are
    // called.
    FixedClock clock(now);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QCOMPARE(reportPeriodStart(period), start);
    QCOMPARE(reportPeriodEnd(period), end);
}

void ReportPeriodTest::stateTellsOnlyChanges()
{
    ReportPeriodState state;
    QCOMPARE(state.value().kind, ReportPeriodKind::thisMonth);
    QSignalSpy changed(&state, &StateHolderBase::changed);
    // Setting a value equal to the held one must stay silent, or listeners would compute their
    // reports again for nothing.
    state.set(preset(ReportPeriodKind::thisMonth));
    QCOMPARE(changed.size(), 0);
    state.set(customReportPeriod(QDate(2025, 2, 3), QDate(2025, 2, 5)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(state.value().to, QDate(2025, 2, 5));
}

void ReportPeriodTest::rangeDialogPicksStartThenEnd()
{
    ReportDateRangeDialog dialog(nullptr, QDate(2020, 1, 1),
                                 {QDate(2025, 3, 1), QDate(2025, 3, 12)}, QDate(2026, 3, 12));
    QCOMPARE(dialog.range(), (ReportDateRange{QDate(2025, 3, 1), QDate(2025, 3, 12)}));
    // The dialog opens with a complete range, so the first pick starts a new one of a single day,
    // and the next pick on a later day moves its end: the 10th, then the 10th to the 14th.
    dialog.pickDay(QDate(2025, 2, 10));
    QCOMPARE(dialog.range(), (ReportDateRange{QDate(2025, 2, 10), QDate(2025, 2, 10)}));
    dialog.pickDay(QDate(2025, 2, 14));
    QCOMPARE(dialog.range(), (ReportDateRange{QDate(2025, 2, 10), QDate(2025, 2, 14)}));
    // A day before the start begins a new range.
    dialog.pickDay(QDate(2025, 2, 20));
    // The 20th has just begun a new range, because the one before was complete, so this pick falls
    // before an open start.
    dialog.pickDay(QDate(2025, 2, 1));
    QCOMPARE(dialog.range(), (ReportDateRange{QDate(2025, 2, 1), QDate(2025, 2, 1)}));
    // The label is found by its object name and shows day before month: 1 February reads
    // 01/02/2025.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("rangeLabel"))->text(),
             QStringLiteral("01/02/2025 - 01/02/2025"));
}

void ReportPeriodTest::windowAndPreviousWindow_data()
{
    QTest::addColumn<ReportPeriod>("period");
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<DateTime>("end");
    QTest::addColumn<DateTime>("previousStart");
    const DateTime lastInstant = DateTime::fromLocal(2025, 3, 16).addMicroseconds(-1);
    // The previous start lies the window's length in whole seconds before its start: 1 March less
    // 14 days 23:59:59 is 14 February 00:00:01.
    QTest::newRow("Mes on 15 March") << preset(ReportPeriodKind::thisMonth) << DateTime::fromLocal(2025, 3, 1)
                                     << lastInstant << DateTime::fromLocal(2025, 2, 14, 0, 0, 1);
    QTest::newRow("Hoy") << preset(ReportPeriodKind::today) << DateTime::fromLocal(2025, 3, 15) << lastInstant
                         << DateTime::fromLocal(2025, 3, 14, 0, 0, 1);
    QTest::newRow("one custom day") << customReportPeriod(QDate(2025, 1, 7), QDate(2025, 1, 7))
                                    << DateTime::fromLocal(2025, 1, 7)
                                    << DateTime::fromLocal(2025, 1, 8).addMicroseconds(-1)
                                    << DateTime::fromLocal(2025, 1, 6, 0, 0, 1);
}

void ReportPeriodTest::windowAndPreviousWindow()
{
    QFETCH(ReportPeriod, period);
    QFETCH(DateTime, start);
    QFETCH(DateTime, end);
    QFETCH(DateTime, previousStart);
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 10));
    const ReportWindow window = reportPeriodWindow(period);
    QCOMPARE(window.start, start);
    QCOMPARE(window.end, end);
    // 23:59:59.5 lies inside its day: no receipt falls between two periods.
    QVERIFY(window.end > end.addMicroseconds(-500000));
    const ReportWindow previous = previousReportWindow(window);
    QCOMPARE(previous.start, previousStart);
    QCOMPARE(previous.end, start.addMicroseconds(-1));
}

void ReportPeriodTest::customChoiceOpensOnTheHeldPeriod()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 10));
    ReportPeriodState state;
    // An empty answer stands for a dismissed dialog. The picker captures it by reference, so
    // assigning it later changes what the next call returns.
    std::optional<ReportDateRange> answer;
    QList<std::tuple<QDate, ReportDateRange, QDate>> asked;
    const ReportRangePicker pick = [&](QWidget *, QDate first, ReportDateRange initial, QDate last) {
        asked.append({first, initial, last});
        return answer;
    };
    chooseCustomReportPeriod(nullptr, state, pick);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(std::get<0>(asked[0]), QDate(2020, 1, 1));
    QCOMPARE(std::get<1>(asked[0]), (ReportDateRange{QDate(2025, 3, 1), QDate(2025, 3, 15)}));
    // Days can be picked up to one year after today.
    QCOMPARE(std::get<2>(asked[0]), QDate(2026, 3, 15));
    QCOMPARE(state.value(), preset(ReportPeriodKind::thisMonth)); // dismissed
    answer = ReportDateRange{QDate(2025, 2, 3), QDate(2025, 2, 9)};
    chooseCustomReportPeriod(nullptr, state, pick);
    QCOMPARE(state.value(), customReportPeriod(QDate(2025, 2, 3), QDate(2025, 2, 9)));
    // The third call must offer the custom range held since the second one.
    chooseCustomReportPeriod(nullptr, state, pick);
    QCOMPARE(std::get<1>(asked[2]), *answer);
    // Back on a preset, the dialog opens on that preset's days again and not on the last custom
    // range.
    state.set(preset(ReportPeriodKind::thisMonth));
    chooseCustomReportPeriod(nullptr, state, pick);
    QCOMPARE(std::get<1>(asked[3]), (ReportDateRange{QDate(2025, 3, 1), QDate(2025, 3, 15)}));
}

// The range dialog and its label are widgets, so this test needs a full QApplication.
QTEST_MAIN(ReportPeriodTest)
#include "tst_report_period.moc"
