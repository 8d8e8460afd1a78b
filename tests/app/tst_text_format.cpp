/*
 * Checks the exact strings that the formatting functions return for money, quantities, counts,
 * dates, receipt numbers and filtered digits. Apart from the dates, the slots come in pairs: Qt
 * Test calls the one ending in _data to fill a table, then runs its partner once per row. The
 * partner fetches the cells by column name and type at run time, so a renamed column has to change
 * in both halves.
 */
#include "app/TextFormat.h"
#include "data/Money.h"
#include "data/storage/DateTime.h"

#include <QTest>

#include <cmath>
#include <limits>

class TextFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void money_data();
    void money();
    void quantity_data();
    void quantity();
    void count_data();
    void count();
    void dates();
    void receiptNumber_data();
    void receiptNumber();
    void digits_data();
    void digits();
};

void TextFormatTest::money_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half cents") << 905.5 << "$905.50";
    // 0.125 is exact in binary, so this is a real tie: rounding to even would give 0.12, while the
    // expected result moves away from zero.
    QTest::newRow("exact half rounds away") << 0.125 << "$0.13";
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00. Adding a
    // small correction before rounding would break this row.
    QTest::newRow("stored below the half") << 1.005 << "$1.00";
    QTest::newRow("negative half rounds away") << -0.125 << "-$0.13";
    QTest::newRow("negative shows its sign before $") << -39.45 << "-$39.45";
    QTest::newRow("negative whole") << -12.0 << "-$12.00";
    QTest::newRow("minus zero") << -0.0 << "$0.00";
    // The sign has to be decided after rounding: -0.004 becomes zero at two decimals and must not
    // show as "-$0.00".
    QTest::newRow("rounds to minus zero") << -0.004 << "$0.00";
    QTest::newRow("no grouping") << 1234567.891 << "$1234567.89";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "$0.00";
}

void TextFormatTest::money()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(moneyText(amount), expected);
}

void TextFormatTest::quantity_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative whole") << -2.0 << "-2";
    QTest::newRow("fraction") << 0.75 << "0.75";
    // Decimals are dropped only for whole quantities; 1.5 gets two places, not one.
    QTest::newRow("one decimal shows two") << 1.5 << "1.50";
    QTest::newRow("negative fraction") << -1.25 << "-1.25";
}

void TextFormatTest::quantity()
{
    QFETCH(double, quantity);
    QFETCH(QString, expected);
    QCOMPARE(quantityText(quantity), expected);
}

void TextFormatTest::count_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under a thousand") << qint64(999) << "999";
    // Counts group thousands with a point, whereas money has no grouping and uses the point for
    // decimals.
    QTest::newRow("thousands") << qint64(40000) << "40.000";
    QTest::newRow("millions") << qint64(1250000) << "1.250.000";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-100000) << "-100.000";
}

void TextFormatTest::count()
{
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    QCOMPARE(countText(count), expected);
}

void TextFormatTest::dates()
{
    const DateTime at = DateTime::fromLocal(2024, 3, 5, 9, 7);
    QCOMPARE(dateText(at), QStringLiteral("05/03/2024"));
    QCOMPARE(dateTimeText(at), QStringLiteral("05/03/2024 09:07"));
    QCOMPARE(timeText(DateTime::fromLocal(2024, 3, 5, 21, 30)), QStringLiteral("21:30"));
    // One minute before midnight, a conversion to UTC could move the day; the local date must
    // stay.
    QCOMPARE(unpaddedDateText(DateTime::fromLocal(2025, 3, 5, 23, 59)), QStringLiteral("5/3/2025"));
}

void TextFormatTest::receiptNumber_data()
{
    QTest::addColumn<qint64>("pointOfSale");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << qint64(1) << qint64(42) << "0001-00000042";
    // Four and eight digits are minimum widths, so five and nine digits pass whole.
    QTest::newRow("longer numbers are not cut") << qint64(12345) << qint64(123456789) << "12345-123456789";
}

void TextFormatTest::receiptNumber()
{
    QFETCH(qint64, pointOfSale);
    QFETCH(qint64, number);
    QFETCH(QString, expected);
    QCOMPARE(receiptNumberText(pointOfSale, number), expected);
}

void TextFormatTest::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CUIT with dashes") << "20-12345678-3" << "20123456783";
    QTest::newRow("phone with spaces and sign") << "+54 9 (11) 1234-5678" << "5491112345678";
    // QChar::isDigit also accepts Arabic-Indic digits, so the filter has to be limited to 0-9.
    QTest::newRow("digits of other scripts are left out") << QStringLiteral("١٢٣ 45") << "45";
    QTest::newRow("no digits") << "sin número" << "";
}

void TextFormatTest::digits()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(digitsOnly(text), expected);
}

QTEST_GUILESS_MAIN(TextFormatTest)
#include "tst_text_format.moc"
