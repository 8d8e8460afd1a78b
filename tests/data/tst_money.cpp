/*
 * Runs the rounding functions over tables of amounts. Each rounding row goes through both
 * roundHalfAwayFromZero() and formatFixed(), which holds the number and its text to the same
 * result. shortestDecimalText() has its own table.
 */
#include "data/Money.h"

#include <QtTest>

class MoneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rounding_data();
    void rounding();
    void shortestDecimals_data();
    void shortestDecimals();
};

void MoneyTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<QString>("text");

    QTest::newRow("exact half up") << 0.125 << 2 << 0.13 << "0.13";
    QTest::newRow("exact half of a negative") << -0.125 << 2 << -0.13 << "-0.13";
    // Rounding follows the stored binary value: 1.005 is held as about 1.00499999999999989, below
    // the half, so it goes down. The 9.995 row does the same.
    QTest::newRow("stored below the half") << 1.005 << 2 << 1.0 << "1.00";
    QTest::newRow("whole number half") << 10.5 << 0 << 11.0 << "11";
    QTest::newRow("carry through nines") << 9.995 << 2 << 9.99 << "9.99";
    QTest::newRow("carry into a new digit") << 99.9999 << 2 << 100.0 << "100.00";
    QTest::newRow("four decimals") << 0.00005 << 4 << 0.0001 << "0.0001";
    // The text drops the sign of a negative amount that rounds to zero. The number may be either
    // zero, as -0.0 equals 0.0.
    QTest::newRow("minus zero") << -0.001 << 2 << -0.0 << "0.00";
    QTest::newRow("large amount") << 123456789.125 << 2 << 123456789.13 << "123456789.13";
}

void MoneyTest::rounding()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QFETCH(QString, text);
    QCOMPARE(roundHalfAwayFromZero(value, decimals), rounded);
    QCOMPARE(formatFixed(value, decimals), text);
}

void MoneyTest::shortestDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A whole number keeps one decimal.
    QTest::newRow("whole") << 150.0 << "150.0";
    QTest::newRow("fraction") << 2.5 << "2.5";
    QTest::newRow("no exponent") << 1000000.0 << "1000000.0";
    QTest::newRow("cents") << 121.03 << "121.03";
}

void MoneyTest::shortestDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(shortestDecimalText(value), text);
}

QTEST_GUILESS_MAIN(MoneyTest)
#include "tst_money.moc"
