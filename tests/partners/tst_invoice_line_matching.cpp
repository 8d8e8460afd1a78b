/*
 * Checks which product of a small fixed shop an invoice line links to and which sale price it then
 * suggests. Each data function fills a table, and the slot it is named after runs once per row
 * with a fresh line and catalogue, so rows share no state. Free-text lines are matched from their
 * raw text and description, structured ones from a description and a separate optional code.
 * Expected results depend on the shop list, including its order, which settles ties.
 */
#include "partners/invoicereader/InvoiceLineMatching.h"

#include <QtTest>

#include <optional>

using OptionalNumber = std::optional<double>;
using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(OptionalNumber)
Q_DECLARE_METATYPE(OptionalText)

namespace {

// "name;code;cost;price" per product, cost empty when the product has none.
QList<Product> catalogue(const QStringList &rows)
{
    QList<Product> products;
    qint64 id = 1;
    for (const QString &row : rows) {
        // Four fields are needed in each row because fields[3] is read unchecked; a product
        // without a cost still keeps its semicolon, as in "Oliva;7790011;;1800".
        const QStringList fields = row.split(QLatin1Char(';'));
        Product product = initProduct();
        product.id = id++;
        product.name = fields[0];
        product.barcode = fields[1];
        if (!fields[2].isEmpty())
            product.costPrice = fields[2].toDouble();
        product.price = fields[3].toDouble();
        products.append(product);
    }
    return products;
}

// Raw text and description are separate because a code may stand only in the raw text, as 7790003
// does in "7790003 PRODUCTO RARO 100". With quantity 1 the subtotal equals the unit cost.
ParsedInvoiceLine lineOf(const QString &raw, const QString &description, double unitCost)
{
    ParsedInvoiceLine line;
    line.rawText = raw;
    line.description = description;
    line.quantity = 1;
    line.unitCost = unitCost;
    line.subtotal = unitCost;
    return line;
}

// Several entries compete on purpose: two share the words aceite and girasol, and the codes 1 and
// 850 look like a quantity and a price. Moving a row can change which product wins a tie.
const QStringList kShop = {
    "Galletitas Dulces Vainilla;7790001;800;1200",
    "Aceite de girasol 900ml;7790002;;2000",
    "Girasol aceite;7790003;1000;1500",
    "Pan;1;100;150",
    "Fideos;850;400;600",
    "Yerba;AB-12;900;1400",
    "Queso cremoso;QC10;5000;7000",
    "AZUCAR 1KG;7790009;400;520",
    "Aceite Oliva Extra Botella Chica;7790010;;900",
    "Oliva;7790011;;1800",
};

} // namespace

class InvoiceLineMatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textLines_data();
    void textLines();
    void structuredLines_data();
    void structuredLines();
};

void InvoiceLineMatchingTest::textLines_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("unitCost");
    QTest::addColumn<QString>("linked"); // product name, empty: none
    QTest::addColumn<double>("suggested");

    // The stored margin is 1200 / 800 = 1.5, so a new cost of 1000 suggests 1500.
    QTest::newRow("containment and overlap keep the margin")
        << "3 GALLETITAS DULCES 1000 3000" << "GALLETITAS DULCES" << 1000.0 << "Galletitas Dulces Vainilla" << 1500.0;
    QTest::newRow("code in the line links at once")
        << "7790003 PRODUCTO RARO 100" << "PRODUCTO RARO" << 1000.0 << "Girasol aceite" << 1500.0;
    // Two products share both words and the earlier one wins. It has no cost, so 500 × 1.3 = 650;
    // the later one would have given 500 × 1.5 = 750.
    QTest::newRow("first of equal overlaps")
        << "ACEITE GIRASOL 500" << "ACEITE GIRASOL" << 500.0 << "Aceite de girasol 900ml" << 650.0;
    // Without a stored cost there is no margin to keep, so the product's price of 2000 plays no
    // part.
    QTest::newRow("no cost: plus 30 %, link kept")
        << "ACEITE DE GIRASOL 900ML 100" << "ACEITE DE GIRASOL 900ML" << 1000.0 << "Aceite de girasol 900ml" << 1300.0;
    // Pan has code 1 and the line holds 1 twice as a whole word, so a code this short must not
    // link on its own.
    QTest::newRow("code 1 does not link")
        << "1 HARINA LEUDANTE 1 300" << "HARINA LEUDANTE" << 300.0 << "" << 390.0;
    QTest::newRow("code 850 does not link")
        << "2 MERMELADA 850 1700" << "MERMELADA" << 850.0 << "" << 1105.0;
    QTest::newRow("four-character code as a word")
        << "QC10 HORMA 5500" << "HORMA" << 5500.0 << "Queso cremoso" << 7700.0;
    QTest::newRow("four-character code inside a word does not link")
        << "XQC10 HORMA 5500" << "HORMA" << 5500.0 << "" << 7150.0;
    QTest::newRow("exact name") << "QUESO CREMOSO 5000" << "QUESO CREMOSO" << 5000.0 << "Queso cremoso" << 7000.0;
    QTest::newRow("a name inside the description")
        << "YERBA SUAVE 900" << "YERBA SUAVE" << 900.0 << "Yerba" << 1400.0;
    // Four of the five words are shared, 4 / 5 = 0.8, while Oliva lies whole inside the
    // description; the earlier row wins. Both products lack a cost and would suggest 1300, so only
    // the linked name tells them apart.
    QTest::newRow("an overlap of 0.8 ties a later name inside")
        << "ACEITE OLIVA EXTRA BOTELLA GRANDE 1000"
        << "ACEITE OLIVA EXTRA BOTELLA GRANDE" << 1000.0 << "Aceite Oliva Extra Botella Chica"
        << 1300.0;
    // BOT is merely the start of BOTELLA, so the longer name does not count as holding the
    // description and Oliva links instead.
    QTest::newRow("names hold whole words only")
        << "ACEITE OLIVA EXTRA BOT 1000"
        << "ACEITE OLIVA EXTRA BOT" << 1000.0 << "Oliva" << 1300.0;
}

void InvoiceLineMatchingTest::textLines()
{
    QFETCH(QString, raw);
    QFETCH(QString, description);
    QFETCH(double, unitCost);
    QFETCH(QString, linked);
    QFETCH(double, suggested);

    ParsedInvoiceLine line = lineOf(raw, description, unitCost);
    matchParsedLine(line, InvoiceCatalogue(catalogue(kShop)));
    // An unlinked line yields a null QString, which compares equal to the empty name in the table.
    QCOMPARE(line.product ? line.product->name : QString(), linked);
    QVERIFY(line.suggestedPrice);
    QCOMPARE(*line.suggestedPrice, suggested);

    // The same line against an empty catalogue: nothing links, and the plain 30 % markup still
    // gives a price.
    ParsedInvoiceLine alone = lineOf(raw, description, unitCost);
    matchParsedLine(alone, InvoiceCatalogue());
    QVERIFY(!alone.product);
    QCOMPARE(*alone.suggestedPrice, unitCost * 1.3);
}

void InvoiceLineMatchingTest::structuredLines_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<OptionalText>("code");
    QTest::addColumn<double>("unitCost");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<double>("suggested");

    QTest::newRow("code between blanks") << "Yerba Mate" << OptionalText(" AB-12 ") << 900.0 << "Yerba" << 1400.0;
    // Linking to AZUCAR 1KG would also give 500 × 520 / 400 = 650, so the empty name is what
    // proves the accent matters.
    QTest::newRow("accent differs") << "Azúcar 1kg" << OptionalText() << 500.0 << "" << 650.0;
    // A cost below the stored one does not lower the price: 300 × 600 / 400 would be 450, yet 600
    // stays. The Pan row shows the same, with 150 instead of 135.
    QTest::newRow("unknown code, exact name") << "fideos" << OptionalText("ZZ") << 300.0 << "Fideos" << 600.0;
    QTest::newRow("name inside the description") << "Pan francés x kg" << OptionalText() << 90.0 << "Pan" << 150.0;
    QTest::newRow("nothing, no cost") << "Servicio" << OptionalText() << 0.0 << "" << 0.0;
}

void InvoiceLineMatchingTest::structuredLines()
{
    QFETCH(QString, description);
    QFETCH(OptionalText, code);
    QFETCH(double, unitCost);
    QFETCH(QString, linked);
    QFETCH(double, suggested);

    ParsedInvoiceLine line = lineOf(description, description, unitCost);
    matchStructuredLine(line, InvoiceCatalogue(catalogue(kShop)), code);
    QCOMPARE(line.product ? line.product->name : QString(), linked);
    // The fallback of -1 keeps a missing suggestion distinct from the 0 expected for a line
    // without cost.
    QCOMPARE(line.suggestedPrice.value_or(-1), suggested);
}

// No application object is created, so the matching code exercised here has to work without one.
QTEST_APPLESS_MAIN(InvoiceLineMatchingTest)
#include "tst_invoice_line_matching.moc"
