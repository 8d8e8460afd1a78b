// The helpdesk schedule texts and the test whether people answer now.
#include "app/HumanHours.h"

#include <QDateTime>
#include <QTest>

using DayList = QList<int>;

// Checks the three helpers behind the schedule: clock text to minutes, days to text, and whether a
// moment lies within hours. All take their input as arguments, so no row depends on the current
// time.
class TestHumanHours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        // Minutes since midnight: 9 × 60 + 30 = 570.
        QTest::newRow("hours and minutes") << "09:30" << 570;
        // Only text with exactly two parts is read, so "9" is midnight and not nine o'clock.
        QTest::newRow("one part") << "9" << 0;
        QTest::newRow("three parts") << "1:2:3" << 0;
        // A part that is not a number counts as 0 and the other is kept: 0 × 60 + 30 = 30, and
        // below 10 × 60 + 0 = 600.
        QTest::newRow("hours not a number") << "a:30" << 30;
        QTest::newRow("minutes not a number") << "10:xx" << 600;
    }
    void clockMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(parseClockMinutes(text), minutes);
    }

    void daysText_data()
    {
        QTest::addColumn<DayList>("days");
        QTest::addColumn<QString>("text");
        // The days are given out of order and must be sorted before they can be recognised as a
        // range.
        QTest::newRow("weekdays") << DayList{5, 1, 2, 3, 4} << "Lun a Vie 09:00 a 18:00";
        QTest::newRow("with saturday") << DayList{1, 2, 3, 4, 5, 6} << "Lun a Sáb 09:00 a 18:00";
        QTest::newRow("every day, repeats dropped") << DayList{0, 1, 2, 3, 4, 5, 6, 6} << "Todos los días 09:00 a 18:00";
        // Day 0 is Sunday and comes first; 9 is no day and is dropped.
        QTest::newRow("some days, out of range left out") << DayList{3, 0, 9} << "Dom, Mié 09:00 a 18:00";
        QTest::newRow("none") << DayList{} << "09:00 a 18:00";
    }
    void daysText()
    {
        QFETCH(DayList, days);
        QFETCH(QString, text);
        HumanHoursSettings settings;
        // Only the days are set, so the 09:00 and 18:00 in the expected texts are the defaults of
        // the settings.
        settings.days = days;
        QCOMPARE(humanHoursDaysText(settings), text);
    }

    void withinHours_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<bool>("within");
        // A start later than the end means the range wraps: 23:30 is after 22:00 and 5:59 is
        // before 06:00, so either side is enough.
        QTest::newRow("across midnight, late") << "22:00" << "06:00" << QTime(23, 30) << true;
        QTest::newRow("across midnight, early") << "22:00" << "06:00" << QTime(5, 59) << true;
        QTest::newRow("across midnight, end") << "22:00" << "06:00" << QTime(6, 0) << false;
        // The start is included and the end is not, also across midnight.
        QTest::newRow("day, start counts") << "09:00" << "18:00" << QTime(9, 0) << true;
        QTest::newRow("day, end does not") << "09:00" << "18:00" << QTime(18, 0) << false;
    }
    void withinHours()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QTime, at);
        QFETCH(bool, within);
        HumanHoursSettings settings;
        settings.humanHoursEnabled = true;
        settings.startTime = start;
        settings.endTime = end;
        // With all seven days on, only the time can decide.
        settings.days = {0, 1, 2, 3, 4, 5, 6};
        QCOMPARE(isWithinHumanHours(settings, QDateTime(QDate(2025, 3, 5), at)), within);
    }

    void scheduleDaysAndSwitch()
    {
        HumanHoursSettings settings;
        settings.days = {1, 2, 3, 4, 5};
        const QDateTime sundayNoon(QDate(2025, 3, 9), QTime(12, 0));
        // With the switch off the answer is yes, even on a day that is not listed.
        QVERIFY(isWithinHumanHours(settings, sundayNoon)); // schedule off
        settings.humanHoursEnabled = true;
        QVERIFY(!isWithinHumanHours(settings, sundayNoon));
        // A Monday at noon, inside the default hours, so only the day differs from the refusal
        // above.
        QVERIFY(isWithinHumanHours(settings, QDateTime(QDate(2025, 3, 10), QTime(12, 0))));
    }
};

QTEST_MAIN(TestHumanHours)
#include "tst_human_hours.moc"
