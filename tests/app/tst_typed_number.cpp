/*
 * Checks how text typed by a user becomes a number, or an empty optional when it has no accepted
 * reading. The table fixes how commas and points are told apart as decimal or grouping marks, and
 * reading() runs the parser on one row at a time. message() checks the Spanish text shown for a
 * refused entry.
 */
#include "app/TypedNumber.h"

#include <QtTest>

#include <optional>

using OptionalNumber = std::optional<double>;
// Qt Test stores table cells as metatypes, so the optional is declared as one at global scope,
// ahead of its use in addColumn and QFETCH.
Q_DECLARE_METATYPE(OptionalNumber)

class TypedNumberTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void message();
};

void TypedNumberTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalNumber>("number");

    // A lone comma is the decimal mark.
    QTest::newRow("decimal comma") << "1500,50" << OptionalNumber(1500.5);
    QTest::newRow("comma below one") << "0,5" << OptionalNumber(0.5);
    // A lone comma does not group, even before three digits: "10,000" is ten, while "10.000" below
    // is ten thousand.
    QTest::newRow("comma and three digits") << "10,000" << OptionalNumber(10.0);
    QTest::newRow("mark first") << ",5" << OptionalNumber(0.5);
    // Both marks: the last is the decimal mark, the other groups thousands.
    QTest::newRow("points group, comma decimal") << "10.000,50" << OptionalNumber(10000.5);
    QTest::newRow("commas group, point decimal") << "10,000.50" << OptionalNumber(10000.5);
    QTest::newRow("millions and decimals") << "1.250.000,75" << OptionalNumber(1250000.75);
    QTest::newRow("grouping and comma") << "1.234,5" << OptionalNumber(1234.5);
    QTest::newRow("grouped, no decimals after the mark") << "10.000," << OptionalNumber(10000.0);
    // With the comma as decimal mark, "1.23" must be a grouped whole part, and 23 is one digit
    // short of a group.
    QTest::newRow("short group before the decimal") << "1.23,5" << OptionalNumber();
    QTest::newRow("long first group") << "1000.000,5" << OptionalNumber();
    // The last mark is a comma, so it is the decimal one, but a comma also stands earlier; the
    // text is refused, not repaired.
    QTest::newRow("decimal mark twice") << "1,000.000,5" << OptionalNumber();
    QTest::newRow("grouping after the decimal") << "1,5.000" << OptionalNumber();
    // Only points: groups of three after a first group of 1-3 digits not starting with 0.
    QTest::newRow("ten thousand") << "10.000" << OptionalNumber(10000.0);
    QTest::newRow("one thousand") << "1.000" << OptionalNumber(1000.0);
    QTest::newRow("millions") << "1.250.000" << OptionalNumber(1250000.0);
    QTest::newRow("negative grouped") << "-10.000" << OptionalNumber(-10000.0);
    QTest::newRow("decimal point") << "4500.00" << OptionalNumber(4500.0);
    QTest::newRow("point, one decimal") << "1.5" << OptionalNumber(1.5);
    QTest::newRow("leading zero, three decimals") << "0.500" << OptionalNumber(0.5);
    // Four digits cannot be a first group, so the point is read as a decimal mark although three
    // digits follow it.
    QTest::newRow("four digits before the point") << "1234.567" << OptionalNumber(1234.567);
    QTest::newRow("four decimals") << "1.2345" << OptionalNumber(1.2345);
    QTest::newRow("mark last") << "5." << OptionalNumber(5.0);
    QTest::newRow("two points, broken groups") << "1.500.50" << OptionalNumber();
    // Two points rule out a decimal reading and the leading zero rules out grouping, which leaves
    // no number.
    QTest::newRow("two points, leading zero") << "0.500.000" << OptionalNumber();
    // Everything else.
    QTest::newRow("whole") << "700" << OptionalNumber(700.0);
    QTest::newRow("blanks around") << "  12,5 " << OptionalNumber(12.5);
    QTest::newRow("negative") << "-3" << OptionalNumber(-3.0);
    QTest::newRow("plus sign") << "+3" << OptionalNumber(3.0);
    QTest::newRow("zero") << "0" << OptionalNumber(0.0);
    QTest::newRow("two commas") << "1,500,50" << OptionalNumber();
    QTest::newRow("commas grouping only") << "1,000,000" << OptionalNumber();
    QTest::newRow("letters") << "abc" << OptionalNumber();
    QTest::newRow("digits and letters") << "12abc" << OptionalNumber();
    QTest::newRow("nan") << "nan" << OptionalNumber();
    QTest::newRow("inf") << "inf" << OptionalNumber();
    QTest::newRow("exponent") << "1e3" << OptionalNumber();
    // 400 nines exceed the largest double, about 1.8e308; the overflow must give a refusal and not
    // infinity.
    QTest::newRow("too large") << QString(400, QLatin1Char('9')) << OptionalNumber();
    QTest::newRow("empty") << "" << OptionalNumber();
    QTest::newRow("blank") << "   " << OptionalNumber();
    QTest::newRow("sign alone") << "-" << OptionalNumber();
    QTest::newRow("mark alone") << "," << OptionalNumber();
    QTest::newRow("sign inside") << "3-4" << OptionalNumber();
    QTest::newRow("two signs") << "--3" << OptionalNumber();
    QTest::newRow("inner blank") << "1 500" << OptionalNumber();
    QTest::newRow("currency sign") << "$100" << OptionalNumber();
}

void TypedNumberTest::reading()
{
    QFETCH(QString, text);
    QFETCH(OptionalNumber, number);
    // An empty optional differs from one holding 0.0, so a refusal cannot pass for a typed zero.
    QCOMPARE(parseTypedNumber(text), number);
}

void TypedNumberTest::message()
{
    // The entry is quoted without its outer blanks. It is one that the table above refuses, with a
    // last group of two digits.
    QCOMPARE(notANumberMessage(QStringLiteral(" 1.500.50 ")),
             QStringLiteral("\"1.500.50\" no es un número: escribilo como 10000, 10.000,50 o "
                            "4500.50."));
}

QTEST_GUILESS_MAIN(TypedNumberTest)
#include "tst_typed_number.moc"
