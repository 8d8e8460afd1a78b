/*
 * Renders sample sales to PDF and checks what a reader of the finished receipt gets: page sizes,
 * texts, file names, fonts and QR codes. Most cases start from a full fiscal sale and sample
 * settings, apply a small change to one or both, and build the roll or A4 page through receipt().
 * The resulting bytes go into PdfReader, which gives back text, page sizes or a rendered image.
 * Table-driven slots keep their changes and expected texts in a matching _data slot. The font
 * folders are state shared by the whole process, so the case that replaces them has to put them
 * back.
 */
#include "support/PdfReader.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptFacts.h"
#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "support/ReceiptSamples.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using SaleChange = std::function<void(Sale &)>;
using SettingsChange = std::function<void(BusinessProfile &)>;

// Takes its arguments in a different order from buildReceiptPdf(): here thermal comes before
// exchangeTicket, there it comes after. Both are bool, so swapping them still compiles and quietly
// builds another document.
QByteArray receipt(const Sale &sale, bool thermal = true, bool exchangeTicket = false,
                   const BusinessProfile &settings = sampleSettings())
{
    return renderPdf(buildReceiptPdf(exchangeTicket, thermal, settings, sale));
}

// Joins the text of all pages, so a match tells that a text is printed somewhere but not on which
// page. Cases that care about the page use PdfReader directly.
QString receiptText(const Sale &sale, bool thermal = true, bool exchangeTicket = false,
                    const BusinessProfile &settings = sampleSettings())
{
    return PdfReader(receipt(sale, thermal, exchangeTicket, settings)).allText();
}

// "Producto 1" and not as the start of "Producto 10".
bool containsItem(const QString &text, int number)
{
    // The negative lookahead rejects a further digit: for number 1 it matches "Producto 1"
    // followed by a space or the end of the text, but not "Producto 10" or "Producto 12".
    return text.contains(QRegularExpression(QStringLiteral("Producto %1(?!\\d)").arg(number)));
}

// Encodes a plain 120 x 60 image in memory and returns the bytes, so the logo cases need no image
// file beside the program.
QByteArray pngLogo()
{
    QImage image(120, 60, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so it is filled before it is saved.
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device that is open for writing; the buffer then writes straight into
    // bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace closes here and opens again below. It must also come before the first addColumn() or
// QFETCH that uses these types.
Q_DECLARE_METATYPE(SaleChange)
Q_DECLARE_METATYPE(SettingsChange)

namespace {

// The columns of a table of texts that a receipt shows or leaves out.
void addReceiptTextColumns()
{
    // Rows stream their values in exactly this order, and QFETCH finds them by these names and
    // types. A change here has to be made in checkReceiptTexts() and in each table that uses these
    // columns.
    QTest::addColumn<SaleChange>("change");
    QTest::addColumn<SettingsChange>("settingsChange");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
}

// Builds the roll or A4 receipt of the current case's sale and settings and checks its texts.
void checkReceiptTexts(bool thermal)
{
    // QVERIFY2 leaves only the function it stands in, so a failed check returns from this helper
    // and not from the calling slot. The callers do nothing after the call; a caller with further
    // steps would still run them after a failure.
    QFETCH(SaleChange, change);
    QFETCH(SettingsChange, settingsChange);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    // Each row gets a newly made sale and settings, so a change cannot leak into the next row. The
    // change may also replace the sale as a whole, as the rows that assign internalSale() do.
    Sale sale = fiscalSale();
    change(sale);
    BusinessProfile settings = sampleSettings();
    settingsChange(settings);
    const QString text = receiptText(sale, thermal, false, settings);
    // The search is case-sensitive and finds substrings. "TOTAL:" is therefore found neither in
    // the column title "SUBTOTAL", which has no colon, nor in "TOTAL ACREDITADO:", and the tables
    // rely on that.
    for (const QString &expected : shown)
        QVERIFY2(text.contains(expected),
                 qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    for (const QString &unexpected : absent)
        QVERIFY2(!text.contains(unexpected),
                 qPrintable(unexpected + QStringLiteral(" shown in:\n") + text));
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order of declaration. A slot with
// the suffix _data fills the table for the slot without it, which is then called once per row, so
// the two names must be changed together.
class ReceiptDocumentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindHeadings_data();
    void kindHeadings();
    void documentNames_data();
    void documentNames();
    void shownAmountsWithoutNetAndVat();
    void rollPageIsSeventyTwoMillimetresAndAsLongAsItsLines();
    void a4PageHasTheA4Size();
    void rollTexts_data();
    void rollTexts();
    void a4Texts_data();
    void a4Texts();
    void paymentLinesOnBothPages_data();
    void paymentLinesOnBothPages();
    void exchangeTicketShowsNoMoney_data();
    void exchangeTicketShowsNoMoney();
    void qrCodeReadsAsTheSalesQrData_data();
    void qrCodeReadsAsTheSalesQrData();
    void missingOrBrokenLogoIsSilent();
    void receiptFontsFallBackWhenRobotoIsMissing();
    void a4InvoiceOfManyLinesKeepsEveryLine();
    void a4KindBoxKeepsItsLinesBesideALongName();
};

// The rows pin down which kind wins when several apply: exchange ticket first, then credit note,
// then X receipt, then invoice. The creditNote column is separate from the heading because the two
// can differ.
void ReceiptDocumentsTest::kindHeadings_data()
{
    QTest::addColumn<SaleChange>("change");
    QTest::addColumn<bool>("exchangeTicket");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("subheading");
    QTest::addColumn<bool>("creditNote");

    QTest::newRow("invoice") << SaleChange([](Sale &) {}) << false << "FACTURA B" << "Nº 0001-00000042" << false;
    QTest::newRow("invoice A") << SaleChange([](Sale &s) { s.invoiceLetter = QStringLiteral("A"); }) << false
                               << "FACTURA A" << "Nº 0001-00000042" << false;
    // A fiscal sale without a letter is headed as a B invoice.
    QTest::newRow("invoice without letter") << SaleChange([](Sale &s) { s.invoiceLetter.reset(); }) << false
                                            << "FACTURA B" << "Nº 0001-00000042" << false;
    // The formal number needs both the point of sale and the invoice number. When either is
    // missing the subheading falls back to "#42", which cannot come from invoiceNumber, since the
    // next row clears that and expects the same text.
    QTest::newRow("invoice without point of sale") << SaleChange([](Sale &s) { s.pointOfSale.reset(); }) << false
                                                   << "FACTURA B" << "Comprobante Nº #42" << false;
    QTest::newRow("invoice without number") << SaleChange([](Sale &s) { s.invoiceNumber.reset(); }) << false
                                            << "FACTURA B" << "Comprobante Nº #42" << false;
    // Padding to 4 and 8 digits is a minimum width: 1 and 42 give 0001-00000042, while 12345 and
    // 123456789 keep all their digits.
    QTest::newRow("long numbers are not cut")
        << SaleChange([](Sale &s) { s.pointOfSale = 12345; s.invoiceNumber = 123456789; }) << false
        << "FACTURA B" << "Nº 12345-123456789" << false;
    // A sale that is not fiscal ignores its letter, and its subheading carries the short number
    // without the word "Comprobante".
    QTest::newRow("X receipt whatever its letter")
        << SaleChange([](Sale &s) { s.isFiscal = false; s.invoiceLetter = QStringLiteral("A"); }) << false
        << "COMPROBANTE DE VENTA (X)" << "Nº #42" << false;
    // Either sign of a credit note is enough. Here it is the negative total, with no letter, and
    // the sale not being fiscal gives NC-X; in the next row it is the letter NC-B although the
    // total is positive.
    QTest::newRow("negative total without letter")
        << SaleChange([](Sale &s) { s.isFiscal = false; s.invoiceLetter.reset(); s.total = -121; }) << false
        << "NOTA DE CRÉDITO NC-X" << "Nº 0001-00000042" << true;
    QTest::newRow("NC-B with a positive total")
        << SaleChange([](Sale &s) { s.invoiceLetter = QStringLiteral("NC-B"); s.total = 121; }) << false
        << "NOTA DE CRÉDITO NC-B" << "Nº 0001-00000042" << true;
    // The credit-note check comes before the X check: isFiscal is false, yet the heading is not
    // "COMPROBANTE DE VENTA (X)", and the missing number takes the long "Comprobante Nº" form.
    QTest::newRow("credit note comes before X")
        << SaleChange([](Sale &s) { s.isFiscal = false; s.invoiceLetter = QStringLiteral("NC-X"); s.pointOfSale.reset(); })
        << false << "NOTA DE CRÉDITO NC-X" << "Comprobante Nº #42" << true;
    // The ticket's heading hides the credit note, but the facts still report isCreditNote as true.
    QTest::newRow("exchange ticket comes first")
        << SaleChange([](Sale &s) { s.invoiceLetter = QStringLiteral("NC-B"); }) << true
        << "TICKET DE CAMBIO" << "Válido para cambios de mercadería" << true;
    // Comparing NaN with 0 is false both ways, so a test for a negative total does not turn this
    // sale into a credit note.
    QTest::newRow("a total that is not a number is not negative")
        << SaleChange([](Sale &s) { s.total = qQNaN(); }) << false << "FACTURA B" << "Nº 0001-00000042" << false;
}

void ReceiptDocumentsTest::kindHeadings()
{
    QFETCH(SaleChange, change);
    QFETCH(bool, exchangeTicket);
    QFETCH(QString, heading);
    QFETCH(QString, subheading);
    QFETCH(bool, creditNote);
    Sale sale = fiscalSale();
    change(sale);
    // The facts are checked first, then the same sale is rendered on both pages, so a wrong
    // heading can be told apart from a correct one that the layout splits or drops.
    const ReceiptFacts facts = makeReceiptFacts(exchangeTicket, sampleSettings(), sale);
    QCOMPARE(facts.heading, heading);
    QCOMPARE(facts.subheading, subheading);
    QCOMPARE(facts.isCreditNote, creditNote);
    for (bool thermal : {true, false}) {
        const QString text = receiptText(sale, thermal, exchangeTicket);
        QVERIFY2(text.contains(heading) && text.contains(subheading), qPrintable(text));
    }
}

// The print name depends on the page and on the exchange ticket, the share name on the sale alone.
// An exchange ticket of a plain receipt thus prints as Ticket_Cambio_42.pdf but is shared as
// Comprobante_42.pdf.
void ReceiptDocumentsTest::documentNames_data()
{
    QTest::addColumn<SaleChange>("change");
    QTest::addColumn<bool>("exchangeTicket");
    QTest::addColumn<QString>("printName"); // the roll's
    QTest::addColumn<QString>("a4Name");
    QTest::addColumn<QString>("shareName");
    QTest::newRow("receipt") << SaleChange([](Sale &) {}) << false << "Ticket_42.pdf"
                             << "Factura_A4_42.pdf"
                             << "Comprobante_42.pdf";
    QTest::newRow("credit note") << SaleChange([](Sale &s) { s.total = -121; }) << false
                                 << "Nota_de_Credito_42.pdf"
                                 << "Nota_de_Credito_A4_42.pdf"
                                 << "Nota_de_Credito_42.pdf";
    QTest::newRow("exchange ticket") << SaleChange([](Sale &) {}) << true << "Ticket_Cambio_42.pdf"
                                     << "Ticket_Cambio_A4_42.pdf"
                                     << "Comprobante_42.pdf";
    // For printing, the exchange ticket wins over the credit note; for sharing, the credit note
    // still decides the name.
    QTest::newRow("exchange ticket of a credit note")
        << SaleChange([](Sale &s) { s.invoiceLetter = QStringLiteral("NC-B"); }) << true
        << "Ticket_Cambio_42.pdf"
        << "Ticket_Cambio_A4_42.pdf"
        << "Nota_de_Credito_42.pdf";
}

void ReceiptDocumentsTest::documentNames()
{
    QFETCH(SaleChange, change);
    QFETCH(bool, exchangeTicket);
    QFETCH(QString, printName);
    QFETCH(QString, a4Name);
    QFETCH(QString, shareName);
    Sale sale = fiscalSale();
    change(sale);
    QCOMPARE(receiptPrintName(exchangeTicket, true, sale), printName);
    QCOMPARE(receiptPrintName(exchangeTicket, false, sale), a4Name);
    QCOMPARE(receiptShareName(sale), shareName);
}

void ReceiptDocumentsTest::shownAmountsWithoutNetAndVat()
{
    Sale sale = internalSale();
    // The total of 121 is split at a rate of 21%: 121 / 1.21 = 100 net, which leaves 21 of VAT.
    ShownAmounts shown = shownAmounts(sale);
    QCOMPARE(shown.total, 121.0);
    QCOMPARE(shown.net, 100.0);
    QCOMPARE(shown.vat, 21.0);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing around 0, so the
    // exempt amount has to be exactly 0.
    QCOMPARE(shown.exempt, 0.0);

    // A credit note has a negative total but shows its amounts without the sign: -121 gives the
    // same 121, 100 and 21.
    sale.total = -121;
    shown = shownAmounts(sale);
    QCOMPARE(shown.total, 121.0);
    QCOMPARE(shown.net, 100.0);
    QCOMPARE(shown.vat, 21.0);

    sale.isFiscal = true; // only a fiscal receipt shows its net and VAT
    const QString text = receiptText(sale);
    QVERIFY(text.contains(QStringLiteral("$121.00")));
    QVERIFY(text.contains(QStringLiteral("$100.00")));
    QVERIFY(text.contains(QStringLiteral("$21.00")));
    // A minus sign after the currency sign would mean that a raw negative amount reached the page.
    QVERIFY(!text.contains(QStringLiteral("$-")));
    QCOMPARE(makeReceiptFacts(false, sampleSettings(), sale).dateText, QStringLiteral("05/03/2024 09:07"));
}

void ReceiptDocumentsTest::rollPageIsSeventyTwoMillimetresAndAsLongAsItsLines()
{
    BusinessProfile settings = sampleSettings();
    // The width stays at 72 mm whatever the settings say: 72 / 25.4 * 72 = 204.094 pt, where 58 mm
    // would give about 164.4 pt.
    settings.paperWidth = QStringLiteral("58mm");
    PdfReader one(receipt(fiscalSale(1), true, false, settings));
    PdfReader sixty(receipt(fiscalSale(60), true, false, settings));
    for (PdfReader *reader : {&one, &sixty}) {
        QCOMPARE(reader->pageCount(), 1);
        QVERIFY(qAbs(reader->pageSize().width() - 204.094) < 0.001);
    }
    // Each further line makes the roll longer by the height of one line.
    PdfReader two(receipt(fiscalSale(2), true, false, settings));
    // The height of one line is measured as the difference between a roll of two items and a roll
    // of one, so no font metric is written into the check beyond the rough range below.
    const qreal line = two.pageSize().height() - one.pageSize().height();
    QVERIFY(line > 9 && line < 16);
    // Going from 1 to 60 items adds 59 lines. The tolerance covers the whole sum, so even a small
    // error per line, repeated 59 times, would show.
    QVERIFY(qAbs(sixty.pageSize().height() - one.pageSize().height() - 59 * line) < 0.01);
    const QString text = sixty.text();
    for (int i = 1; i <= 60; ++i)
        QVERIFY(containsItem(text, i));
}

void ReceiptDocumentsTest::a4PageHasTheA4Size()
{
    // A4 is 210 x 297 mm, and 210 / 25.4 * 72 = 595.276 pt by 297 / 25.4 * 72 = 841.890 pt. Unlike
    // the roll, this page keeps its height whatever the number of items.
    PdfReader reader(receipt(fiscalSale(3), false));
    QCOMPARE(reader.pageCount(), 1);
    QVERIFY(qAbs(reader.pageSize().width() - 595.276) < 0.001);
    QVERIFY(qAbs(reader.pageSize().height() - 841.890) < 0.001);
}

void ReceiptDocumentsTest::rollTexts_data()
{
    addReceiptTextColumns();
    const SettingsChange sameSettings = [](BusinessProfile &) {};

    // The amounts belong together: 200 net plus 42 VAT gives the 242 total. The absent texts show
    // that optional lines leave no empty label behind, and that a sale without client data has no
    // client line on the roll.
    QTest::newRow("fiscal invoice")
        << SaleChange([](Sale &) {}) << sameSettings
        << QStringList{"ALMACÉN DON PEPE", "CUIT: 30-71234567-8", "IVA: Responsable Inscripto", "Fecha: 05/03/2024 09:07",
                       "Pago: Efectivo", "DESCRIPCIÓN", "CANT", "SUBTOTAL", "Neto Gravado:", "$200.00", "IVA Débito:",
                       "$42.00", "TOTAL:", "$242.00", "COMPROBANTE AUTORIZADO AFIP/ARCA", "CAE: 74123456789012",
                       "Vencimiento CAE: 15/03/2024", "¡Gracias por su compra!", "Sistema Brenvol Local"}
        << QStringList{"Cliente:", "Descuento Promos:", "Exento / No Grav:", "TOTAL ACREDITADO:"};
    QTest::newRow("X receipt has no tax block")
        << SaleChange([](Sale &s) { s = internalSale(); }) << sameSettings
        << QStringList{"COMPROBANTE DE VENTA (X)", "TOTAL:", "$121.00"}
        << QStringList{"Neto Gravado:", "IVA Débito:", "CAE:"};
    QTest::newRow("credit note of an X receipt has none")
        << SaleChange([](Sale &s) {
               s = internalSale();
               s.total = -121;
               s.invoiceLetter = QStringLiteral("NC-X");
           })
        << sameSettings << QStringList{"NOTA DE CRÉDITO NC-X", "TOTAL ACREDITADO:"}
        << QStringList{"TOTAL:", "Neto Gravado:", "IVA Débito:"};
    // The roll drops the VAT line when the amount is 0, while the A4 page prints it as $0.00; the
    // A4 table has the matching row.
    QTest::newRow("no VAT line when the VAT is 0")
        << SaleChange([](Sale &s) { s.vatAmount = 0.0; s.exemptAmount = 10.0; }) << sameSettings
        << QStringList{"Neto Gravado:", "Exento / No Grav:", "$10.00"} << QStringList{"IVA Débito:"};
    QTest::newRow("taxes switched off")
        << SaleChange([](Sale &) {}) << SettingsChange([](BusinessProfile &p) { p.receiptShowTaxes = false; })
        << QStringList{"TOTAL:"} << QStringList{"Neto Gravado:", "IVA Débito:"};
    // A bonus item prints $0.00 even though its subtotal is 121. The second item is moved to 0.75
    // x 121 = 90.75 so that $121.00 appears nowhere else and its absence proves the point. An item
    // without a quantity keeps its subtotal, and one without a name prints as "Ítem".
    QTest::newRow("bonus, fractional and missing quantities")
        << SaleChange([](Sale &s) {
               s.items[0].isBonus = true;
               s.items[0].subtotal = 121.0;
               s.items[1].quantity = 0.75;
               s.items[1].subtotal = 90.75;
               s.items << sampleItem(QStringLiteral("Pan"), 2, 10);
               s.items.last().quantity.reset();
               s.items << sampleItem(QString(), 2, 10);
               s.items.last().productName.reset();
           })
        << sameSettings << QStringList{"Producto 1 [BONIFICADO]", "$0.00", "0.75", "Pan", "Ítem", "$20.00"}
        << QStringList{"$121.00"};
    // The roll prints the business name in capitals, so finding it in mixed case would mean that
    // the legal name got a line of its own.
    QTest::newRow("legal name equal to the business name is not repeated")
        << SaleChange([](Sale &) {}) << SettingsChange([](BusinessProfile &p) { p.legalName = p.businessName; })
        << QStringList{"ALMACÉN DON PEPE"} << QStringList{"Almacén Don Pepe"};
    // An empty tax number removes its line. "CUIT:" is also part of "Doc/CUIT:", so this row
    // depends on a sale without a client document.
    QTest::newRow("business lines that are set")
        << SaleChange([](Sale &) {})
        << SettingsChange([](BusinessProfile &p) {
               p.legalName = QStringLiteral("Pepe S.R.L.");
               p.grossIncomeNumber = QStringLiteral("901-1");
               p.address = QStringLiteral("Av. Siempreviva 742");
               p.phone = QStringLiteral("341 555");
               p.taxId = QString();
           })
        << QStringList{"Pepe S.R.L.", "IIBB: 901-1", "Av. Siempreviva 742", "Tel: 341 555"} << QStringList{"CUIT:"};
    // Any client data brings up the client block, and a missing name is then filled in as
    // "Consumidor Final".
    QTest::newRow("client with only a document")
        << SaleChange([](Sale &s) { s.clientDocument = QStringLiteral("20-12345678-9"); }) << sameSettings
        << QStringList{"Cliente: Consumidor Final", "Doc/CUIT: 20-12345678-9"} << QStringList{"Cond. IVA:"};
    QTest::newRow("client with name and condition")
        << SaleChange([](Sale &s) {
               s.clientName = QStringLiteral("Juan Pérez");
               s.clientVatCondition = QStringLiteral("Monotributista");
           })
        << sameSettings << QStringList{"Cliente: Juan Pérez", "Cond. IVA: Monotributista"} << QStringList{"Doc/CUIT:"};
    QTest::newRow("discount with promotion names")
        << SaleChange([](Sale &s) {
               s.totalDiscount = 150.0;
               s.appliedPromoNames = QStringList{"2x1 Gaseosas", "10% Lácteos"};
           })
        << sameSettings << QStringList{"Descuento Promos:", "-$150.00", "(2x1 Gaseosas, 10% Lácteos)"} << QStringList{};
    // With a discount of 0 the promotion names vanish too, although the sale still has them.
    QTest::newRow("discount of 0")
        << SaleChange([](Sale &s) { s.totalDiscount = 0.0; s.appliedPromoNames = QStringList{"2x1"}; }) << sameSettings
        << QStringList{} << QStringList{"Descuento Promos:", "2x1"};
    QTest::newRow("discounts switched off")
        << SaleChange([](Sale &s) { s.totalDiscount = 150.0; })
        << SettingsChange([](BusinessProfile &p) { p.receiptShowDiscounts = false; }) << QStringList{}
        << QStringList{"Descuento Promos:"};
    // An empty CAE counts as none: the whole authorisation block goes, but the sale keeps its
    // invoice heading because it is still fiscal.
    QTest::newRow("fiscal sale with an empty CAE")
        << SaleChange([](Sale &s) { s.cae = QString(); }) << sameSettings << QStringList{"FACTURA B"}
        << QStringList{"CAE:", "AFIP/ARCA"};
    QTest::newRow("CAE without due date")
        << SaleChange([](Sale &s) { s.caeVoidDate.reset(); }) << sameSettings << QStringList{"CAE: 74123456789012"}
        << QStringList{"Vencimiento CAE:"};
}

void ReceiptDocumentsTest::rollTexts()
{
    checkReceiptTexts(true);
}

void ReceiptDocumentsTest::a4Texts_data()
{
    addReceiptTextColumns();
    const SettingsChange sameSettings = [](BusinessProfile &) {};

    // In contrast to the roll, the A4 page names a default client and condition when the sale has
    // neither, and titles its columns in mixed case. A document of one page carries no page
    // number.
    QTest::newRow("fiscal invoice")
        << SaleChange([](Sale &) {}) << sameSettings
        << QStringList{"Almacén Don Pepe", "CUIT: 30-71234567-8", "Condición IVA: Responsable Inscripto",
                       "Fecha: 05/03/2024 09:07", "Cliente: Consumidor Final", "Cond. IVA: CF", "Pago: Efectivo",
                       "Descripción", "Alícuota IVA", "Cantidad", "Precio Unit.", "Subtotal", "21.0%", "$121.00",
                       "Neto Gravado:", "IVA Débito:", "TOTAL FINAL:", "$242.00",
                       "Comprobante Autorizado por AFIP / ARCA", "CAE: 74123456789012",
                       "Fecha de Vencimiento de CAE: 15/03/2024"}
        << QStringList{"Doc/CUIT:", "Razón Social:", "¡Gracias por su compra!", "Sistema Brenvol Local", "Página"};
    // Without tax details the page has to hide the rate column as well as the totals, since either
    // would reveal the split of 121 into 100 and 21.
    QTest::newRow("X receipt discriminates no VAT")
        << SaleChange([](Sale &s) { s = internalSale(); }) << sameSettings
        << QStringList{"COMPROBANTE DE VENTA (X)", "TOTAL FINAL:", "$121.00"}
        << QStringList{
               "CAE:", "Neto Gravado:", "$100.00", "IVA Débito:", "$21.00", "Alícuota IVA", "21%"};
    QTest::newRow("credit note of an X receipt discriminates no VAT")
        << SaleChange([](Sale &s) {
               s = internalSale();
               s.total = -121;
               s.invoiceLetter = QStringLiteral("NC-X");
           })
        << sameSettings << QStringList{"NOTA DE CRÉDITO NC-X", "TOTAL ACREDITADO:"}
        << QStringList{"Neto Gravado:", "IVA Débito:", "Alícuota IVA"};
    QTest::newRow("VAT of 0 is still shown")
        << SaleChange([](Sale &s) { s.vatAmount = 0.0; }) << sameSettings << QStringList{"IVA Débito:", "$0.00"}
        << QStringList{"Exento:"};
    QTest::newRow("taxes switched off")
        << SaleChange([](Sale &) {}) << SettingsChange([](BusinessProfile &p) { p.receiptShowTaxes = false; })
        << QStringList{"TOTAL FINAL:"} << QStringList{"Alícuota IVA", "Neto Gravado:", "IVA Débito:"};
    // An item without a rate prints "21%", while a rate that is set keeps one decimal, as in
    // "10.5%" here and "21.0%" in the first row. The bonus item's price of 50 must not appear at
    // all, and a returned item carries its minus sign before the currency sign.
    QTest::newRow("rates, bonus and credit-note prices") << SaleChange([](Sale &s) {
        s.items[0].vatRate.reset();
        s.items[1].vatRate = 10.5;
        s.items << sampleItem(QStringLiteral("Regalo"), 1, 50);
        s.items.last().isBonus = true;
        s.items << sampleItem(QStringLiteral("Devuelto"), -1, -80);
        s.items.last().unitPrice = -80.0;
        s.items.last().subtotal = -80.0;
    }) << sameSettings << QStringList{"21%", "10.5%", "Regalo [BONIFICADO]", "-$80.00", "$80.00"}
                                                         << QStringList{"$50.00"};
    // An empty string differs from a value that is not set: the first row of this table, with
    // neither field set, expects both labels to be absent.
    QTest::newRow("an empty legal name still prints its label")
        << SaleChange([](Sale &s) { s.clientDocument = QString(); })
        << SettingsChange([](BusinessProfile &p) { p.legalName = QString(); }) << QStringList{"Razón Social:", "Doc/CUIT:"}
        << QStringList{};
    QTest::newRow("credit note")
        << SaleChange([](Sale &s) { s.total = -242; s.invoiceLetter = QStringLiteral("NC-B"); }) << sameSettings
        << QStringList{"NOTA DE CRÉDITO NC-B", "TOTAL ACREDITADO:", "$242.00"} << QStringList{"TOTAL FINAL:"};
    QTest::newRow("CAE without due date")
        << SaleChange([](Sale &s) { s.caeVoidDate.reset(); }) << sameSettings << QStringList{"CAE: 74123456789012"}
        << QStringList{"Fecha de Vencimiento de CAE:"};
}

void ReceiptDocumentsTest::a4Texts()
{
    checkReceiptTexts(false);
}

void ReceiptDocumentsTest::paymentLinesOnBothPages_data()
{
    addReceiptTextColumns();
    const SettingsChange sameSettings = [](BusinessProfile &) {};
    const QString first = QStringLiteral("VCH-1A2B3C4D");
    const QString second = QStringLiteral("VCH-00FF00FF");
    // Captures by value because the row is stored and its change runs later, when the locals of
    // this function are gone.
    const auto vouchers = [](QStringList codes, std::optional<QList<double>> amounts, double sum) {
        return SaleChange([=](Sale &s) {
            s.appliedVoucherCodes = codes;
            s.appliedVoucherAmounts = amounts;
            s.appliedVouchersAmount = sum;
        });
    };
    // Both pages share the same expected texts. The row name has to start with "roll" or "A4",
    // since paymentLinesOnBothPages() reads the page from it.
    for (const bool thermal : {true, false}) {
        const char *page = thermal ? "roll" : "A4";
        // A single voucher needs no list of amounts, as the sum of 42 is its own amount. The rest,
        // 242 - 42 = 200, is what the other payment method covers.
        QTest::addRow("%s: one voucher", page)
            << vouchers({first}, std::nullopt, 42) << sameSettings
            << QStringList{"Vale VCH-1A2B3C4D:", "-$42.00", "Pagado con Efectivo:", "$200.00"}
            << QStringList{"Vales:"};
        // With an amount for each code, every voucher gets its own line (30 + 12 = 42) and the
        // line for the sum is left out.
        QTest::addRow("%s: two vouchers with their amounts", page)
            << vouchers({first, second}, QList<double>{30, 12}, 42) << sameSettings
            << QStringList{"Vale VCH-1A2B3C4D:",   "-$30.00", "Vale VCH-00FF00FF:", "-$12.00",
                           "Pagado con Efectivo:", "$200.00"}
            << QStringList{"Vales:"};
        // Two codes with only a sum cannot be split, so the codes stand without amounts and
        // "Vales:" carries the 42. The colon after the code is what tells this form from the one
        // above.
        QTest::addRow("%s: two vouchers without their amounts", page)
            << vouchers({first, second}, std::nullopt, 42) << sameSettings
            << QStringList{"Vale VCH-1A2B3C4D", "Vale VCH-00FF00FF",    "Vales:",
                           "-$42.00",           "Pagado con Efectivo:", "$200.00"}
            << QStringList{"Vale VCH-1A2B3C4D:"};
        QTest::addRow("%s: no vouchers", page)
            << SaleChange([](Sale &) {}) << sameSettings << QStringList{"Pago: Efectivo"}
            << QStringList{"Vale ", "Pagado con"};
        QTest::addRow("%s: credit card instalments", page) << SaleChange([](Sale &s) {
            s.paymentMethod = QStringLiteral("Tarjeta Crédito");
            s.cardInstallments = 3;
        }) << sameSettings << QStringList{"Pago: Tarjeta Crédito (3 cuotas)"}
                                                           << QStringList{};
        // The closing bracket in the expected text matters: "(1 cuota)" would not match a plural
        // "(1 cuotas)".
        QTest::addRow("%s: one instalment", page) << SaleChange([](Sale &s) {
            s.paymentMethod = QStringLiteral("Tarjeta Crédito");
            s.cardInstallments = 1;
        }) << sameSettings << QStringList{"Pago: Tarjeta Crédito (1 cuota)"}
                                                  << QStringList{};
    }
}

void ReceiptDocumentsTest::paymentLinesOnBothPages()
{
    checkReceiptTexts(QString::fromUtf8(QTest::currentDataTag()).startsWith(QLatin1String("roll")));
}

void ReceiptDocumentsTest::exchangeTicketShowsNoMoney_data()
{
    QTest::addColumn<bool>("thermal");
    QTest::newRow("roll") << true;
    QTest::newRow("A4") << false;
}

void ReceiptDocumentsTest::exchangeTicketShowsNoMoney()
{
    QFETCH(bool, thermal);
    Sale sale = fiscalSale();
    // The discount gives the page one more amount to leave out, and the client name shows that
    // data without money is kept.
    sale.totalDiscount = 20.0;
    sale.clientName = QStringLiteral("Juan Pérez");
    PdfReader reader(receipt(sale, thermal, true));
    QCOMPARE(reader.pageCount(), 1);
    const QString text = reader.allText();
    QVERIFY(text.contains(QStringLiteral("TICKET DE CAMBIO")));
    QVERIFY(text.contains(QStringLiteral("Producto 1")));
    QVERIFY(text.contains(QStringLiteral("Juan Pérez")));
    QVERIFY(text.contains(QStringLiteral("CAE: 74123456789012")));
    // One search for the currency sign covers all amounts; the words after it catch labels that
    // were left without an amount. Both spellings of the subtotal are needed, since the roll and
    // the A4 page differ in case.
    QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(text));
    for (const char *word : {"SUBTOTAL", "Subtotal", "TOTAL", "Neto Gravado", "Descuento", "Precio Unit.", "Alícuota IVA"})
        QVERIFY2(!text.contains(QLatin1String(word)), word);
    // The QR code belongs to the fiscal receipt itself, not to its exchange copy.
    QVERIFY(decodeBarcodes(reader.render(0, 200), QStringLiteral("QRCode")).isEmpty());
}

void ReceiptDocumentsTest::qrCodeReadsAsTheSalesQrData_data()
{
    QTest::addColumn<bool>("thermal");
    QTest::newRow("roll") << true;
    QTest::newRow("A4") << false;
}

void ReceiptDocumentsTest::qrCodeReadsAsTheSalesQrData()
{
    QFETCH(bool, thermal);
    PdfReader reader(receipt(fiscalSale(), thermal));
    // Decodes the code from the rendered page, so its size, contrast and margin count as well as
    // its data. Comparing with a list of one also fails if a second code is found.
    QCOMPARE(decodeBarcodes(reader.render(0, 200), QStringLiteral("QRCode")), QStringList{kQrDataUrl});

    // The QR code depends on its own field: without it the code goes, but the CAE text stays.
    Sale withoutQr = fiscalSale();
    withoutQr.qrDataUrl.reset();
    PdfReader plain(receipt(withoutQr, thermal));
    QVERIFY(decodeBarcodes(plain.render(0, 200), QStringLiteral("QRCode")).isEmpty());
    QVERIFY(plain.allText().contains(QStringLiteral("CAE: 74123456789012")));
}

void ReceiptDocumentsTest::missingOrBrokenLogoIsSilent()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("roto.png"));
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("esto no es una imagen");
    // Closing writes out the buffered bytes, so the file is complete before the receipt code opens
    // it by its path.
    brokenFile.close();
    const QString good = dir.filePath(QStringLiteral("logo.bin"));
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(pngLogo());
    goodFile.close();

    // Uses the height of the roll as a measure, because a roll grows with its content: any space
    // reserved for a logo would show. A document of several pages gives -1, which the check of the
    // first height rejects.
    const auto rollHeight = [](const std::optional<QString> &logoPath) {
        BusinessProfile settings = sampleSettings();
        settings.logoPath = logoPath;
        PdfReader reader(receipt(fiscalSale(), true, false, settings));
        return reader.pageCount() == 1 ? reader.pageSize().height() : -1;
    };
    const qreal without = rollHeight(std::nullopt);
    QVERIFY(without > 0);
    // A path that is empty, missing or not an image has to give the very same height as no logo,
    // so not even a gap is left.
    QCOMPARE(rollHeight(QString()), without);
    QCOMPARE(rollHeight(dir.filePath(QStringLiteral("no-existe.png"))), without);
    QCOMPARE(rollHeight(broken), without);
    // A logo whose format is known only from its bytes takes its 60 pt box and 8 pt below it.
    QVERIFY(qAbs(rollHeight(good) - without - 68) < 0.01);

    // The A4 page has a fixed height that would reveal nothing, so here it is enough that the
    // document is still built on one page.
    BusinessProfile settings = sampleSettings();
    settings.logoPath = broken;
    QCOMPARE(PdfReader(receipt(fiscalSale(), false, false, settings)).pageCount(), 1);
}

void ReceiptDocumentsTest::receiptFontsFallBackWhenRobotoIsMissing()
{
    const QByteArray roboto = receipt(fiscalSale());
    // Searches the raw PDF bytes, not the page text, so it relies on the font names being stored
    // uncompressed in the file.
    QVERIFY(roboto.contains("Roboto-Regular"));
    QVERIFY(roboto.contains("Roboto-Bold"));

    ReceiptFonts::setFolders({QStringLiteral("/no/such/folder")});
    const QByteArray fallback = receipt(fiscalSale(), false);
    // The folders are restored before the first check on the fallback, because a failed QVERIFY
    // returns at once and would leave the later cases without Roboto. The bytes are complete by
    // then, so restoring does not affect them.
    ReceiptFonts::setFolders(ReceiptFonts::defaultFolders());
    QVERIFY(!fallback.contains("Roboto"));
    QVERIFY(fallback.contains("DejaVuSans"));
    PdfReader reader(fallback);
    QCOMPARE(reader.pageCount(), 1);
    QVERIFY(reader.allText().contains(QStringLiteral("FACTURA B")));
}

void ReceiptDocumentsTest::a4InvoiceOfManyLinesKeepsEveryLine()
{
    PdfReader reader(receipt(fiscalSale(80), false));
    QVERIFY(reader.pageCount() > 1);
    const QString all = reader.allText();
    for (int i = 1; i <= 80; ++i)
        QVERIFY(containsItem(all, i));
    // The heading, the column titles and the page number are repeated on each page, so a loose
    // sheet can still be placed.
    for (int page = 0; page < reader.pageCount(); ++page) {
        QVERIFY(reader.text(page).contains(QStringLiteral("FACTURA B")));
        QVERIFY(reader.text(page).contains(QStringLiteral("Precio Unit.")));
        QVERIFY(reader.text(page).contains(QStringLiteral("Página %1 de %2").arg(page + 1).arg(reader.pageCount())));
    }
    // The totals and the CAE come at the end of the document; the last check makes sure that the
    // CAE is not repeated from the first page on.
    QVERIFY(reader.text(reader.pageCount() - 1).contains(QStringLiteral("TOTAL FINAL:")));
    QVERIFY(reader.text(reader.pageCount() - 1).contains(QStringLiteral("CAE: 74123456789012")));
    QVERIFY(!reader.text(0).contains(QStringLiteral("CAE: 74123456789012")));
}

void ReceiptDocumentsTest::a4KindBoxKeepsItsLinesBesideALongName()
{
    QTemporaryDir dir;
    const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
    QFile logo(logoPath);
    QVERIFY(logo.open(QIODevice::WriteOnly));
    logo.write(pngLogo());
    logo.close();
    BusinessProfile settings = sampleSettings();
    settings.logoPath = logoPath;
    settings.businessName
        = QStringLiteral("Distribuidora Mayorista de Almacén y Limpieza Don Pepe e Hno");
    // Guards the sample itself: an edit that shortens the name could make it fit on one line, and
    // the wrapping would no longer be exercised.
    QCOMPARE(settings.businessName.size(), 60);
    Sale sale = fiscalSale();
    sale.pointOfSale = 3;
    sale.invoiceNumber = 1287;

    PdfReader reader(receipt(sale, false, false, settings));
    QCOMPARE(reader.pageCount(), 1);
    const QString text = reader.text();
    // The kind box keeps each of its lines whole; the business name wraps beside it.
    for (const QString &expected : {QStringLiteral("FACTURA B"), QStringLiteral("Nº 0003-00001287"),
                                    QStringLiteral("Fecha: 05/03/2024 09:07")}) {
        // contains() would not tell a broken line from a missing one, so the text has to be found
        // within a single line. The number also shows the padding: 3 and 1287 become
        // 0003-00001287.
        QVERIFY2(onOneLine(text, expected),
                 qPrintable(expected + QStringLiteral(" broken in:\n") + text));
    }
    // simplified() turns line breaks into single spaces. The words are looked up one by one,
    // because wrapped lines of the name may have text of the kind box between them.
    const QString words = text.simplified();
    for (const QString &word : settings.businessName.split(QLatin1Char(' ')))
        QVERIFY2(words.contains(word), qPrintable(word));
    // Confirms that the name did wrap, without which the checks above would say nothing about a
    // long name.
    QVERIFY(!onOneLine(text, settings.businessName));
}

// Creates the application object that fonts and images need, then runs the slots. The class is
// declared in a .cpp file, so its moc output has to be included below, after the class definition.
QTEST_MAIN(ReceiptDocumentsTest)
#include "tst_receipt_documents.moc"
