/*
 * Renders receipts to PDF in memory and reads the text back, to check that wide money amounts stay
 * whole on narrow rolls. Two builders supply the documents: one fills a ReceiptData, the other a
 * Sale, and both give their lines the same long description. A data row holds the closure that
 * makes the PDF, not its bytes, so nothing is rendered until the test body calls it for that row.
 */
#include "support/PdfReader.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "printing/templates/EditedReceiptPdf.h"
#include "support/ReceiptSamples.h"

#include <QTest>

#include <functional>

namespace {

using RollPdf = std::function<QByteArray()>;

// Single spaces between the words matter: the test splits on them, and an empty piece would be
// found in any text and so check nothing.
const QString kLongDescription
    = QStringLiteral("Yerba mate orgánica con palo suave en paquete de un kilogramo");

// An edited roll receipt of one line per subtotal, with the given total.
RollPdf editedRoll(ReceiptFormat format, ReceiptKind kind, QList<double> subtotals, double total)
{
    // Captured by copy because the closure outlives this call: it waits in the data table until
    // its row runs, when references to the parameters would dangle.
    return [=] {
        ReceiptData receipt;
        receipt.date = DateTime::fromLocal(2024, 3, 5, 9, 7);
        receipt.kind = kind;
        receipt.title = kind == ReceiptKind::Refund ? QStringLiteral("NOTA DE CRÉDITO")
                                                    : QStringLiteral("FACTURA B");
        receipt.businessName = QStringLiteral("Almacén Don Pepe");
        for (double subtotal : subtotals)
            receipt.lines << ReceiptLine{kLongDescription, 1, subtotal, 0, subtotal};
        // The total is taken to include 21% tax, so 99.99 gives a net of about 82.64 and a tax of
        // about 17.35. Taking the tax as the remainder keeps the two adding up to the total.
        receipt.netAmount = total / 1.21;
        receipt.taxAmount = total - receipt.netAmount;
        receipt.total = total;
        receipt.showTaxes = true;
        receipt.format = format;
        return renderPdf(buildEditedReceiptPdf(receipt));
    };
}

// The 72 mm roll of a sale (a credit note when the total is negative) with one line per subtotal.
RollPdf saleRoll(QList<double> subtotals, double total)
{
    return [=] {
        Sale sale = fiscalSale(0);
        for (double subtotal : subtotals)
            sale.items << sampleItem(kLongDescription, 1, subtotal);
        sale.total = total;
        sale.netAmount = total / 1.21;
        // The net amount is an optional, so it must be set before it is dereferenced here.
        sale.vatAmount = total - *sale.netAmount;
        if (total < 0)
            sale.invoiceLetter = QStringLiteral("NC-B");
        return renderPdf(buildReceiptPdf(false, true, sampleSettings(), sale));
    };
}

} // namespace

// Lets a test data column hold the closure. The macro has to stand outside any namespace, hence
// its place after the anonymous one closes.
Q_DECLARE_METATYPE(RollPdf)

// Amounts on roll pages are never broken across lines: their column takes the widest amount,
// descriptions wrap, and a total that does not fit beside its label goes under it.
class RollAmountsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyAmountStaysOnOneLine_data();
    void everyAmountStaysOnOneLine();
};

void RollAmountsTest::everyAmountStaysOnOneLine_data()
{
    QTest::addColumn<RollPdf>("pdf");
    QTest::addColumn<QStringList>("amounts");

    // Label and amount are separate entries, so each must be whole on a line but they need not
    // share one.
    QTest::newRow("58 mm refund total")
        << editedRoll(ReceiptFormat::Thermal58, ReceiptKind::Refund, {99.99}, 99.99)
        << QStringList{"TOTAL ACREDITADO:", "$99.99"};
    QTest::newRow("58 mm 7-digit amounts")
        << editedRoll(ReceiptFormat::Thermal58, ReceiptKind::SaleTicket, {1000000, 9999999.99},
                      10999999.99)
        << QStringList{"$1000000.00", "$9999999.99", "$10999999.99"};
    // A narrow $5.00 sits in the same column as an eight-digit amount. The total is their sum,
    // 12345683.9, and is expected padded to two decimals.
    QTest::newRow("58 mm 8-digit refund")
        << editedRoll(ReceiptFormat::Thermal58, ReceiptKind::Refund, {12345678.9, 5}, 12345683.9)
        << QStringList{"$12345678.90", "$5.00", "$12345683.90"};
    QTest::newRow("80 mm 8-digit refund")
        << editedRoll(ReceiptFormat::Thermal80, ReceiptKind::Refund, {87654321.01}, 87654321.01)
        << QStringList{"$87654321.01"};
    // The sale carries negative figures, but the roll is expected to print them without the sign.
    QTest::newRow("72 mm credit note of 8 digits")
        << saleRoll({-12345678.9}, -12345678.9) << QStringList{"TOTAL ACREDITADO:", "$12345678.90"};
    QTest::newRow("72 mm 7- and 8-digit lines")
        << saleRoll({1234567.89, 98765432.1}, 99999999.99)
        << QStringList{"$1234567.89", "$98765432.10", "$99999999.99"};
}

void RollAmountsTest::everyAmountStaysOnOneLine()
{
    QFETCH(RollPdf, pdf);
    QFETCH(QStringList, amounts);
    PdfReader reader(pdf());
    QCOMPARE(reader.pageCount(), 1);
    const QString text = reader.text();
    for (const QString &amount : amounts)
        QVERIFY2(onOneLine(text, amount),
                 qPrintable(amount + QStringLiteral(" broken in:\n") + text));
    // The long description wraps instead, every word kept.
    const QString words = text.simplified();
    // Words are looked up one at a time, since amounts may come between the parts of a wrapped
    // description. A word cut in two would still fail, because simplified() leaves a space where
    // the line broke.
    for (const QString &word : kLongDescription.split(QLatin1Char(' ')))
        QVERIFY2(words.contains(word), qPrintable(word));
}

QTEST_MAIN(RollAmountsTest)
#include "tst_roll_amounts.moc"
