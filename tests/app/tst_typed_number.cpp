#include "app/TypedNumber.h"

#include <QtTest>

#include <optional>

using OptionalNumber = std::optional<double>;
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

    QTest::newRow("decimal comma") << "1500,50" << OptionalNumber(1500.5);
    QTest::newRow("decimal point") << "1500.50" << OptionalNumber(1500.5);
    QTest::newRow("whole") << "700" << OptionalNumber(700.0);
    QTest::newRow("blanks around") << "  12,5 " << OptionalNumber(12.5);
    QTest::newRow("negative") << "-3" << OptionalNumber(-3.0);
    QTest::newRow("plus sign") << "+3" << OptionalNumber(3.0);
    QTest::newRow("mark first") << ",5" << OptionalNumber(0.5);
    QTest::newRow("mark last") << "5." << OptionalNumber(5.0);
    QTest::newRow("zero") << "0" << OptionalNumber(0.0);
    QTest::newRow("grouping and comma") << "1.234,5" << OptionalNumber();
    QTest::newRow("two points") << "1.500.50" << OptionalNumber();
    QTest::newRow("two commas") << "1,500,50" << OptionalNumber();
    QTest::newRow("letters") << "abc" << OptionalNumber();
    QTest::newRow("digits and letters") << "12abc" << OptionalNumber();
    QTest::newRow("nan") << "nan" << OptionalNumber();
    QTest::newRow("inf") << "inf" << OptionalNumber();
    QTest::newRow("exponent") << "1e3" << OptionalNumber();
    QTest::newRow("too large") << QString(400, QLatin1Char('9')) << OptionalNumber();
    QTest::newRow("empty") << "" << OptionalNumber();
    QTest::newRow("blank") << "   " << OptionalNumber();
    QTest::newRow("sign alone") << "-" << OptionalNumber();
    QTest::newRow("mark alone") << "," << OptionalNumber();
    QTest::newRow("sign inside") << "3-4" << OptionalNumber();
    QTest::newRow("inner blank") << "1 500" << OptionalNumber();
}

void TypedNumberTest::reading()
{
    QFETCH(QString, text);
    QFETCH(OptionalNumber, number);
    QCOMPARE(parseTypedNumber(text), number);
}

void TypedNumberTest::message()
{
    QCOMPARE(notANumberMessage(QStringLiteral(" 1.500.50 ")),
             QStringLiteral("\"1.500.50\" no es un número: usá una sola coma o punto decimal, "
                            "sin separador de miles."));
}

QTEST_GUILESS_MAIN(TypedNumberTest)
#include "tst_typed_number.moc"
