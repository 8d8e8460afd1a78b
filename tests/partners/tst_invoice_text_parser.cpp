/*
 * Checks the invoice text parser from its smallest step upwards: single amounts, item lines,
 * header numbers and dates, the cleaning of descriptions, and then whole invoices that bring these
 * rules together. The parser works on plain strings, so no file is needed, and the catalogue is
 * empty throughout. Items are compared as one string each, built by itemsOf(). The last test holds
 * the coroutine form, which gives way to the event loop, against the direct call: both must read
 * the same.
 */
#include "partners/invoicereader/InvoiceLineMatching.h"
#include "partners/invoicereader/InvoiceTextParser.h"

#include <QCoroTask>
#include <QtTest>

#include <optional>

using OptionalNumber = std::optional<double>;
using OptionalText = std::optional<QString>;
// Optional columns let a row expect nothing at all, which is not the same as expecting 0 or an
// empty text.
Q_DECLARE_METATYPE(OptionalNumber)
Q_DECLARE_METATYPE(OptionalText)

namespace {

// "description|quantity|unit cost|subtotal" of every item, in order.
QStringList itemsOf(const ParsedInvoice &invoice)
{
    QStringList items;
    // Numbers come out with at most six significant digits: 2.345,60 is written as 2345.6. An
    // expected value with more digits would not match.
    for (const ParsedInvoiceLine &line : invoice.lines)
        items.append(QStringLiteral("%1|%2|%3|%4").arg(line.description).arg(line.quantity).arg(line.unitCost).arg(line.subtotal));
    return items;
}

QStringList textLines(const char *text)
{
    // Each newline starts a new line, so the raw strings below begin right after their opening
    // bracket; a break there would add an empty first line.
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

} // namespace

class InvoiceTextParserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amounts_data();
    void amounts();
    void itemLines_data();
    void itemLines();
    void headerFields_data();
    void headerFields();
    void cleanDescriptions_data();
    void cleanDescriptions();
    void wholeInvoices_data();
    void wholeInvoices();
    void ownPostalCodeIsAnAddressLine();
    void returnsToTheEventLoopBetweenLines();
};

void InvoiceTextParserTest::amounts_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<OptionalNumber>("amount");
    // When both marks occur, the last one is the decimal mark, so this row and the next give the
    // same 2345.6.
    QTest::newRow("comma decimals") << "2.345,60" << OptionalNumber(2345.6);
    QTest::newRow("point decimals") << "2,345.60" << OptionalNumber(2345.6);
    QTest::newRow("decimal comma") << "12,5" << OptionalNumber(12.5);
    // A lone point with three digits after it marks thousands, so 1.500 is 1500. The next two rows
    // are the exceptions: a whole part of 0 makes it a decimal point, and so do two digits.
    QTest::newRow("thousands point") << "1.500" << OptionalNumber(1500);
    QTest::newRow("leading zero") << "0.500" << OptionalNumber(0.5);
    QTest::newRow("two decimals") << "12.50" << OptionalNumber(12.5);
    QTest::newRow("currency sign") << "$1.250" << OptionalNumber(1250);
    // The sign is dropped and the number is not divided: 21, not 0.21.
    QTest::newRow("percent") << "21%" << OptionalNumber(21);
    // A currency sign without digits is no amount, rather than an amount of 0.
    QTest::newRow("USD alone") << "USD" << OptionalNumber();
    QTest::newRow("$ alone") << "$" << OptionalNumber();
    QTest::newRow("article code") << "Art.123" << OptionalNumber();
    // Refused, not read as 2500300: only one point is accepted here as a thousands mark.
    QTest::newRow("two thousands points") << "2.500.300" << OptionalNumber();
    QTest::newRow("not a number") << "nan" << OptionalNumber();
}

void InvoiceTextParserTest::amounts()
{
    QFETCH(QString, token);
    QFETCH(OptionalNumber, amount);
    QCOMPARE(parseAmount(token), amount);
}

void InvoiceTextParserTest::itemLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item"); // empty: no item
    // The full form: quantity in front, then the description, then unit cost and subtotal at the
    // end, 3 x 1250 = 3750.
    QTest::newRow("triple") << "3 GALLETITAS DULCES 1.250,00 3.750,00" << "GALLETITAS DULCES|3|1250|3750";
    QTest::newRow("words of letters are no code") << "3 YERBA MATE 500G 1.250,00 3.750,00"
                                                  << "YERBA MATE 500G|3|1250|3750";
    QTest::newRow("three words of letters") << "2 YERBA MATE SUAVE 2.345,60 4.691,20"
                                            << "YERBA MATE SUAVE|2|2345.6|4691.2";
    // The article code between quantity and description is left out, while a size such as 500G in
    // the row above is kept.
    QTest::newRow("a code with digits") << "2 AB-12 YERBA SUAVE 1.000,00 2.000,00"
                                        << "YERBA SUAVE|2|1000|2000";
    // Measures in the description are not the price: it stands among the line's last amounts.
    QTest::newRow("amounts read at the end") << "2 TORNILLO 6 X 40 100 UN 12,50 25,00"
                                             << "TORNILLO 6 X 40 100 UN|2|12.5|25";
    // With a quantity in front and one amount at the end, that amount is the subtotal and the unit
    // cost is worked out: 4500 / 5 = 900.
    QTest::newRow("quantity and subtotal") << "5 ACEITE GIRASOL 4500" << "ACEITE GIRASOL|5|900|4500";
    // With no number in front the quantity is 1, even though 4500 / 900 would suggest 5. Both
    // amounts are kept as printed.
    QTest::newRow("price and subtotal") << "ACEITE GIRASOL 900 4500" << "ACEITE GIRASOL|1|900|4500";
    QTest::newRow("one amount at the end") << "ENVASE RETORNABLE 350" << "ENVASE RETORNABLE|1|350|350";
    QTest::newRow("fractional quantity") << "0,5 QUESO CREMOSO 6.000,00 3.000,00" << "QUESO CREMOSO|0.5|6000|3000";
    QTest::newRow("unit word dropped") << "10 U GASEOSA COLA 1.100,00 11.000,00" << "GASEOSA COLA|10|1100|11000";
    // The 2 is a quantity and no amount follows the words, so this is no item on its own. In a
    // whole invoice such a line is joined to the next one.
    QTest::newRow("amount only at the start") << "2 FIDEOS TIRABUZON" << "";
    QTest::newRow("one token") << "1.250,00" << "";
    QTest::newRow("no amounts") << "GRACIAS POR SU COMPRA" << "";
}

void InvoiceTextParserTest::itemLines()
{
    QFETCH(QString, text);
    QFETCH(QString, item);
    const std::optional<ParsedInvoiceLine> line = parseItemLine(text);
    QCOMPARE(line.has_value(), !item.isEmpty());
    if (line) {
        QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(line->description).arg(line->quantity).arg(line->unitCost).arg(line->subtotal), item);
        // The line as printed is kept next to the cleaned description, and no product is linked at
        // this stage.
        QCOMPARE(line->rawText, text);
        QVERIFY(!line->product);
    }
}

void InvoiceTextParserTest::headerFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalText>("number");
    QTest::addColumn<QDate>("date");
    QTest::newRow("factura") << "FACTURA A N° 0003-00029154" << OptionalText("0003-00029154") << QDate();
    // The second part is filled up with zeros to eight digits: 56789 becomes 00056789.
    QTest::newRow("remito with a blank") << "Remito 0001 56789" << OptionalText("0001-00056789") << QDate();
    QTest::newRow("blanks around the hyphen") << "0003 - 29154" << OptionalText("0003-00029154") << QDate();
    // A point of sale of five digits keeps all five, it is not cut to four.
    QTest::newRow("five-digit point of sale") << "Nº 00012-00000345" << OptionalText("00012-00000345") << QDate();
    // Has only four digits after the hyphen; the shortest second part accepted in these rows has
    // five.
    QTest::newRow("telephone is no number") << "4567-8901" << OptionalText() << QDate();
    // The day comes first, and a two-digit year counts from 2000.
    QTest::newRow("short year") << "Fecha: 5/3/24" << OptionalText() << QDate(2024, 3, 5);
    QTest::newRow("hyphens") << "12-03-2024" << OptionalText() << QDate(2024, 3, 12);
    // A day past the end of the month runs on instead of being refused: February 2024 has 29 days,
    // so the 31st becomes 2 March.
    QTest::newRow("rolls over") << "31/02/2024" << OptionalText() << QDate(2024, 3, 2);
}

void InvoiceTextParserTest::headerFields()
{
    QFETCH(QString, text);
    QFETCH(OptionalText, number);
    QFETCH(QDate, date);
    QCOMPARE(findInvoiceNumber(text), number);
    const std::optional<QDateTime> found = findInvoiceDate(text);
    // An invalid QDate in the table stands for no date expected.
    QCOMPARE(found.has_value(), date.isValid());
    // A date that is found is set to midnight, also when no time is printed.
    if (found)
        QCOMPARE(*found, QDateTime(date, QTime(0, 0)));
}

void InvoiceTextParserTest::cleanDescriptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("words of letters") << "YERBA MATE SUAVE" << 2.0 << "YERBA MATE SUAVE";
    // The 000 stays because a word of letters stands before it; numbers are taken for a code only
    // at the start of the text.
    QTest::newRow("a word of letters before digits")
        << "HARINA 000 X 1KG" << 1.0 << "HARINA 000 X 1KG";
    // Digits that end in a unit are a size and belong to the name.
    QTest::newRow("a size") << "GASEOSA COLA 2.25L" << 1.0 << "GASEOSA COLA 2.25L";
    QTest::newRow("two sizes") << "500G 1KG AZUCAR" << 1.0 << "500G 1KG AZUCAR";
    QTest::newRow("a hyphenated code") << "AB-12 YERBA SUAVE" << 1.0 << "YERBA SUAVE";
    QTest::newRow("a code of two numbers") << "7790001 0003 GALLETITAS" << 1.0 << "GALLETITAS";
    // The leading 2 equals the quantity, so the two numbers are not taken for a code and the text
    // stays whole.
    QTest::newRow("the quantity is no code") << "2 500 FIDEOS" << 2.0 << "2 500 FIDEOS";
    // The same text with quantity 3: now "2 500" counts as a code of two numbers and is removed.
    QTest::newRow("another number is") << "2 500 FIDEOS" << 3.0 << "FIDEOS";
    // A unit word in front is dropped, and the double blank inside the name becomes a single one.
    QTest::newRow("a unit word") << "KG PAPA  BLANCA" << 1.0 << "PAPA BLANCA";
}

void InvoiceTextParserTest::cleanDescriptions()
{
    QFETCH(QString, text);
    QFETCH(double, quantity);
    QFETCH(QString, cleaned);
    QCOMPARE(cleanItemDescription(text, quantity), cleaned);
}

void InvoiceTextParserTest::wholeInvoices_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionalText>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<OptionalNumber>("total");
    QTest::addColumn<QStringList>("items");

    // The address, the tax lines and the table header must not become items, although some end in
    // a number. The date stays 12/03/2024 despite the later 01/01/2010, and the total is the last
    // line's 9.982,50, not the subtotal above it.
    QTest::newRow("invoice A") << textLines(R"(DISTRIBUIDORA EL SOL S.A.
FACTURA A N° 0003-00029154
Fecha: 12/03/2024
C.U.I.T.: 30-71234567-8
Ingresos Brutos: 901-123456-7
Inicio de Actividades: 01/01/2010
Domicilio: Av. Rivadavia 1234
Responsable Inscripto
COD. CANT. DETALLE P.UNIT TOTAL
3 GALLETITAS DULCES 1.250,00 3.750,00
5 ACEITE GIRASOL 4500
SUBTOTAL 8.250,00
IVA 21% 1.732,50
TOTAL $ 9.982,50)")
        << OptionalText("0003-00029154") << QDate(2024, 3, 12) << OptionalNumber(9982.5)
        << QStringList{"GALLETITAS DULCES|3|1250|3750", "ACEITE GIRASOL|5|900|4500"};

    // The first item line has no amount after its words, so it waits and takes in the next line.
    // Of the two totals the later one is expected: 12.700 is read as 12700, which is 1700 + 11000.
    QTest::newRow("invoice B, wrapped description") << textLines(R"(FACTURA B
Nº 00012-00000345
Fecha 5/3/24
Señor: Kiosco Lo de Pepe
Condiciones de venta: Contado
2 FIDEOS TIRABUZON
X 500 GR 850,00 1.700,00
10 U GASEOSA COLA 1.100,00 11.000,00
TOTAL $ 15.300,50
Total a pagar 12.700)")
        << OptionalText("00012-00000345") << QDate(2024, 3, 5) << OptionalNumber(12700)
        << QStringList{"FIDEOS TIRABUZON X 500 GR|2|850|1700", "GASEOSA COLA|10|1100|11000"};

    // The word TOTAL in the table header gives no total, so the invoice has none.
    QTest::newRow("remito") << textLines(R"(REMITO R 0001 56789
Fecha: 02-01-2025
CANT. DETALLE TOTAL
ENVASE RETORNABLE 350
ACEITE GIRASOL 900 4500)")
        << OptionalText("0001-00056789") << QDate(2025, 1, 2) << OptionalNumber()
        << QStringList{"ENVASE RETORNABLE|1|350|350", "ACEITE GIRASOL|1|900|4500"};

    // The misread "1VA" line must still be recognised as tax, or it would turn into an item of
    // 2415. The telephone lines give neither an item nor the invoice number.
    QTest::newRow("ticket read by OCR")
        << textLines(R"(SUPERMERCADO LA ESQUINA
Tel: 011 4567-8901
Teléfono 4567-8901
0004 - 00001234
15/11/2024 10:32
2 YERBA MATE 500G 1.250,00 2.500,00
1,5 QUESO CREMOSO 6.000,00 9.000,00
1VA 21% 2.415,00
TOTAL 11.500,00)")
        << OptionalText("0004-00001234") << QDate(2024, 11, 15) << OptionalNumber(11500)
        << QStringList{"YERBA MATE 500G|2|1250|2500", "QUESO CREMOSO|1.5|6000|9000"};

    // Both decimal styles occur in one invoice, and each amount is read by itself. Two lines
    // without amounts are held back until the third brings 18.000,00, and all three make up the
    // description.
    QTest::newRow("point decimals, three-line description") << textLines(R"(Factura C 00002-00000077
Fecha: 31/02/2024
www.panificadora.com.ar
4 PAN LACTAL 2,345.60 9,382.40
1 ALFAJORES TRIPLES
CHOCOLATE NEGRO
CAJA X 24 18.000,00 18.000,00
Importe total 27,382.40)")
        << OptionalText("00002-00000077") << QDate(2024, 3, 2) << OptionalNumber(27382.4)
        << QStringList{"PAN LACTAL|4|2345.6|9382.4", "ALFAJORES TRIPLES CHOCOLATE NEGRO CAJA X 24|1|18000|18000"};

    // The first number found is kept. The second line is then read like any item line: 0001 is its
    // unit cost of 1 and 56789 its subtotal.
    QTest::newRow("a later number line is an ordinary line") << textLines(R"(0003-00029154
Remito 0001 56789
SUBTOTAL 12.000,00)")
        << OptionalText("0003-00029154") << QDate() << OptionalNumber() << QStringList{"Remito|1|1|56789"};

    // A line that yields no item can still give the date: 10/10/2024 comes from the CAE line.
    QTest::newRow("nothing but noise") << textLines(R"(Percepción IIBB 120,00
Retención Ganancias 50,00
CAE: 74123456789012 Vto. CAE 10/10/2024)")
        << OptionalText() << QDate(2024, 10, 10) << OptionalNumber() << QStringList{};

    // Tax ids and telephones ahead of the number are never taken for it.
    QTest::newRow("tax numbers before the invoice number")
        << textLines(R"(DISTRIBUIDORA DEL NORTE S.R.L.
C.U.I.T.: 30-70987654-3   IIBB: 901-123456-7
Ing. Brutos: 901-7654321
Tel: 0381-4221556
FACTURA A 0005-00001234
Fecha: 03/04/2025
2 YERBA MATE SUAVE 2.345,60 4.691,20
1 HARINA 000 X 1KG 950,00 950,00
6 GASEOSA COLA 2.25L 1.500,00 9.000,00
CAE: 75123456789012
TOTAL $ 14.641,20)")
        << OptionalText("0005-00001234") << QDate(2025, 4, 3) << OptionalNumber(14641.2)
        << QStringList{"YERBA MATE SUAVE|2|2345.6|4691.2", "HARINA 000 X 1KG|1|950|950",
                       "GASEOSA COLA 2.25L|6|1500|9000"};

    // A wrapped description never takes in the table header or the total below it.
    QTest::newRow("no join into a header or a total") << textLines(R"(Fecha: 02-01-2025
CANT. DETALLE TOTAL
ENVASE RETORNABLE 350
ENVASE VACIO
TOTAL 350)")
        << OptionalText() << QDate(2025, 1, 2) << OptionalNumber(350)
        << QStringList{"ENVASE RETORNABLE|1|350|350"};
}

void InvoiceTextParserTest::wholeInvoices()
{
    QFETCH(QStringList, lines);
    QFETCH(OptionalText, number);
    QFETCH(QDate, date);
    QFETCH(OptionalNumber, total);
    QFETCH(QStringList, items);
    // The postal code is left out here, so address lines have to be recognised without it.
    const ParsedInvoice invoice = parseInvoiceText(InvoiceCatalogue(), lines);
    QCOMPARE(invoice.invoiceNumber, number);
    QCOMPARE(invoice.date.has_value(), date.isValid());
    if (invoice.date)
        QCOMPARE(invoice.date->date(), date);
    QCOMPARE(invoice.total, total);
    QCOMPARE(itemsOf(invoice), items);
}

void InvoiceTextParserTest::ownPostalCodeIsAnAddressLine()
{
    const QStringList lines = textLines("Calle Falsa 123 C1405 2500\n2 HARINA 000 800,00 1.600,00");
    // With the supplier's own postal code the first line is known to be an address and is skipped.
    QCOMPARE(itemsOf(parseInvoiceText(InvoiceCatalogue(), lines, QStringLiteral("C1405"))),
             QStringList{"HARINA 000|2|800|1600"});
    // Without it the same line reads as an item, with 123 as cost and 2500 as subtotal. The outer
    // brackets are needed because the macro would split its arguments at the comma between the
    // braces.
    QCOMPARE(itemsOf(parseInvoiceText(InvoiceCatalogue(), lines)),
             (QStringList{"Calle Falsa|1|123|2500", "HARINA 000|2|800|1600"}));
}

// A long text lets the event loop run between its lines, and reads as it does at once.
void InvoiceTextParserTest::returnsToTheEventLoopBetweenLines()
{
    QStringList lines{QStringLiteral("FACTURA A N° 0003-00029154")};
    // Quantities run from 1 to 9 and start over, and each subtotal is the quantity times 1250, so
    // every line is a proper item.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("%1 GALLETITAS DULCES 1.250,00 %2")
                     .arg(i % 9 + 1)
                     .arg((i % 9 + 1) * 1250);
    int turns = 0;
    QTimer ticker;
    // A timer with interval 0 fires whenever the event loop gets a turn, so turns counts how often
    // the parser let go.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start();
    // With a time slice of 0 ms the parser should give way as often as it can. The catalogue goes
    // in as a shared pointer, which keeps it alive while the coroutine is suspended.
    const ParsedInvoice invoice =
        QCoro::waitFor(parseInvoiceTextInTurns(std::make_shared<const InvoiceCatalogue>(), lines,
                                               QString(), std::chrono::milliseconds(0)));
    ticker.stop();
    // The text has 41 lines. The bound of 20 leaves room for turns that fall together, but a
    // parser that ran straight through would miss it.
    QVERIFY2(turns >= 20, qPrintable(QString::number(turns)));
    const ParsedInvoice atOnce = parseInvoiceText(InvoiceCatalogue(), lines);
    QCOMPARE(invoice.invoiceNumber, atOnce.invoiceNumber);
    QCOMPARE(itemsOf(invoice), itemsOf(atOnce));
    // Two empty results would also be equal, so the number of items is checked by itself.
    QCOMPARE(invoice.lines.size(), 40);
}

QTEST_GUILESS_MAIN(InvoiceTextParserTest)
#include "tst_invoice_text_parser.moc"
