/*
 * Checks the PDFs built from edited receipt data by reading them back and looking at what a
 * customer would see: page size, text, colours and QR codes. Most checks start from one filled
 * sample receipt, change the few fields under test and render again; the fiscal checks start from
 * a sample sale instead. Building and rendering are one step shared by the checks, so a failure
 * can come from the layout, the renderer or the reader. Each check makes its own receipt and none
 * relies on another having run. Expected texts are the printed Spanish wording, so rewording a
 * layout means changing them here too.
 */
#include "support/PdfReader.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/templates/EditedReceiptPdf.h"
#include "support/ReceiptSamples.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills nearly all the fields the layouts print, so a check can clear or change one and see the
// effect of that alone. Items are named from "Artículo 1" upwards, which lets checks look for a
// given line by its number; zero lines gives an empty item list.
ReceiptData sampleReceipt(ReceiptFormat format, int lines = 3)
{
    ReceiptData receipt;
    receipt.number = QStringLiteral("0001-00000042");
    // Day, month, hour and minute are single digits so that zero padding shows: numbersAndMoney
    // expects 05/03/2024 and 09:07.
    receipt.date = DateTime::fromLocal(2024, 3, 5, 9, 7);
    receipt.title = QStringLiteral("FACTURA B");
    receipt.subtitle = QStringLiteral("Nº 0001-00000042");
    receipt.businessName = QStringLiteral("Almacén Don Pepe");
    receipt.businessTaxId = QStringLiteral("30-71234567-8");
    receipt.businessAddress = QStringLiteral("Av. Siempreviva 742");
    receipt.businessPhone = QStringLiteral("341 555-1234");
    receipt.clientName = QStringLiteral("Juan Pérez");
    receipt.clientDocument = QStringLiteral("20-12345678-9");
    receipt.clientAddress = QStringLiteral("Calle Falsa 123");
    for (int i = 1; i <= lines; ++i)
        receipt.lines << ReceiptLine{QStringLiteral("Artículo %1").arg(i), 3, 100, 0, 300};
    // Net and tax add up to the total, 826.45 + 173.55 = 1000, but none of them follows the item
    // lines, which are 300 each. The totals therefore stay the same for any line count, and
    // receipts of different lengths differ just in their items.
    receipt.netAmount = 826.45;
    receipt.taxAmount = 173.55;
    receipt.discountAmount = 0;
    receipt.total = 1000;
    receipt.showTaxes = true;
    receipt.showDiscounts = true;
    receipt.sellerName = QStringLiteral("Ana");
    receipt.paymentCondition = QStringLiteral("Efectivo");
    receipt.policies = QStringLiteral("Cambios dentro de los 30 días.");
    receipt.footer = QStringLiteral("¡Gracias por elegirnos!");
    receipt.format = format;
    return receipt;
}

// Every check goes through here, so they all see the bytes of a finished PDF rather than the
// layout's intermediate result.
QByteArray pdfOf(const ReceiptData &receipt)
{
    return renderPdf(buildEditedReceiptPdf(receipt));
}

QString textOf(const ReceiptData &receipt)
{
    return PdfReader(pdfOf(receipt)).allText();
}

} // namespace

// QTest::addColumn and QFETCH store the format in a QVariant, which needs the enum known to the
// meta-type system. The macro specialises a global template, so it has to stand outside the
// anonymous namespace and before the first use.
Q_DECLARE_METATYPE(ReceiptFormat)

class EditedReceiptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data, runs that first to fill
    // the table, then runs the check once for each row. Renaming one without the other breaks the
    // pairing.
    void pageOfEachFormat_data();
    void pageOfEachFormat();
    void rollGrowsWithItsLines_data();
    void rollGrowsWithItsLines();
    void logoTakesItsBox_data();
    void logoTakesItsBox();
    void numbersAndMoney();
    void giftReceiptPrintsNoMoney_data();
    void giftReceiptPrintsNoMoney();
    void refundReadsAsCredited();
    void taxAndDiscountRows();
    void emptyClientAndPayment();
    void a4NotesStandAtTheFoot();
    void voucherCountsLinesThatDoNotFit();
    void editedInvoiceCarriesTheSalesCae_data();
    void editedInvoiceCarriesTheSalesCae();
};

void EditedReceiptsTest::pageOfEachFormat_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height"); // 0: as tall as the content
    // Sizes are millimetres turned into points, mm × 72 / 25.4: 58 mm gives 164.409 and 80 mm
    // gives 226.772.
    QTest::newRow("58 mm roll") << ReceiptFormat::Thermal58 << 164.409 << 0.0;
    QTest::newRow("80 mm roll") << ReceiptFormat::Thermal80 << 226.772 << 0.0;
    QTest::newRow("A4") << ReceiptFormat::A4Invoice << 595.276 << 841.890;
    QTest::newRow("100 x 150 mm voucher") << ReceiptFormat::DigitalVoucher << 283.465 << 425.197;
}

void EditedReceiptsTest::pageOfEachFormat()
{
    QFETCH(ReceiptFormat, format);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    PdfReader reader(pdfOf(sampleReceipt(format)));
    QCOMPARE(reader.pageCount(), 1);
    // The expected sizes are rounded to three decimals, so they can be off by up to 0.0005 pt; the
    // tolerance leaves room for that and little more.
    QVERIFY(qAbs(reader.pageSize().width() - width) < 0.001);
    if (height > 0)
        QVERIFY(qAbs(reader.pageSize().height() - height) < 0.001);
    const QString text = reader.text();
    QVERIFY(text.contains(QStringLiteral("FACTURA B")));
    // The last of the three sample items must be there, so a format that cuts off its list early
    // fails, the fixed-height voucher included.
    QVERIFY(text.contains(QStringLiteral("Artículo 3")));
    QVERIFY(text.contains(QStringLiteral("$1000.00")));
}

void EditedReceiptsTest::rollGrowsWithItsLines_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::newRow("58 mm") << ReceiptFormat::Thermal58;
    QTest::newRow("80 mm") << ReceiptFormat::Thermal80;
}

void EditedReceiptsTest::rollGrowsWithItsLines()
{
    QFETCH(ReceiptFormat, format);
    // One and two items give the height of a single row; fifty then shows that the growth stays
    // linear and never starts a second page.
    PdfReader one(pdfOf(sampleReceipt(format, 1)));
    PdfReader two(pdfOf(sampleReceipt(format, 2)));
    PdfReader fifty(pdfOf(sampleReceipt(format, 50)));
    QCOMPARE(fifty.pageCount(), 1);
    const qreal line = two.pageSize().height() - one.pageSize().height();
    // A roll of fixed height would give a difference of 0 and pass the next check trivially, so a
    // real row height is demanded first.
    QVERIFY(line > 9);
    // Fifty items are 49 rows more than one. An error in the measured row is multiplied by 49 as
    // well, so 0.05 pt allows about 0.001 pt for each row.
    QVERIFY(qAbs(fifty.pageSize().height() - one.pageSize().height() - 49 * line) < 0.05);
    // The page ends 4 mm below the closing line.
    const QSizeF size = fifty.pageSize();
    // The 4 mm are about 11.3 pt, which leaves some 13.7 pt of the 25 pt strip for the closing
    // line. That line is the roll's own text, not the receipt's footer field, which the sample
    // sets to something else.
    QVERIFY(fifty.textIn(0, QRectF(0, size.height() - 25, size.width(), 25)).contains(QStringLiteral("GRACIAS POR SU COMPRA")));
}

void EditedReceiptsTest::logoTakesItsBox_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::addColumn<qreal>("added");
    QTest::newRow("58 mm: 38 pt and 8 pt below") << ReceiptFormat::Thermal58 << 46.0;
    QTest::newRow("80 mm: 60 pt and 8 pt below") << ReceiptFormat::Thermal80 << 68.0;
}

void EditedReceiptsTest::logoTakesItsBox()
{
    QFETCH(ReceiptFormat, format);
    QFETCH(qreal, added);
    // The directory and the logo in it are deleted when this goes out of scope, so it has to
    // outlive the renderings below.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QVERIFY(logo.save(path));

    ReceiptData receipt = sampleReceipt(format);
    const qreal without = PdfReader(pdfOf(receipt)).pageSize().height();
    receipt.logoPath = path;
    QVERIFY(qAbs(PdfReader(pdfOf(receipt)).pageSize().height() - without - added) < 0.01);
    // No file of this name was written. A logo that can't be loaded must leave no gap: the height
    // is compared with that of the receipt without any logo path.
    receipt.logoPath = dir.filePath(QStringLiteral("falta.png"));
    QCOMPARE(PdfReader(pdfOf(receipt)).pageSize().height(), without);
    // The path still names the absent file here, so this covers an A4 page whose logo can't be
    // loaded.
    receipt.format = ReceiptFormat::A4Invoice;
    QCOMPARE(PdfReader(pdfOf(receipt)).pageCount(), 1);
}

void EditedReceiptsTest::numbersAndMoney()
{
    // Starts without sample items, so the item amounts found in the text come from the two lines
    // added here.
    ReceiptData receipt = sampleReceipt(ReceiptFormat::A4Invoice, 0);
    // The values are picked for their formatting, not their arithmetic: a fractional quantity
    // prints two decimals, a negative amount puts its sign before the dollar sign, and a zero line
    // discount still prints as $0.00.
    receipt.lines << ReceiptLine{QStringLiteral("Queso"), 1.5, 987.5, 0, 987.5}
                  << ReceiptLine{QStringLiteral("Devuelto"), 3, -12, 2.5, -12};
    const QString text = textOf(receipt);
    for (const char *expected :
         {"1.50", "$987.50", "-$12.00", "$0.00", "$2.50", "Descripción", "Cantidad", "Precio Unit.",
          "Desc.", "Subtotal", "Fecha: 05/03/2024", "Hora: 09:07"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // A whole quantity prints bare. The whitespace required after the 3 makes "3.00" fail.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Devuelto\\s+3\\s"))));
}

void EditedReceiptsTest::giftReceiptPrintsNoMoney_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("58 mm") << ReceiptFormat::Thermal58
                           << QStringList{"SUBTOTAL", "Pago:", "TOTAL",
                                          "Neto Gravado:", "Descuentos:"};
    QTest::newRow("80 mm") << ReceiptFormat::Thermal80
                           << QStringList{"SUBTOTAL", "Pago:", "TOTAL", "Impuestos/IVA:"};
    QTest::newRow("A4") << ReceiptFormat::A4Invoice
                        << QStringList{"TOTAL:", "Subtotal:", "Impuestos:", "Descuentos:"};
    QTest::newRow("voucher") << ReceiptFormat::DigitalVoucher << QStringList{"TOTAL"};
}

void EditedReceiptsTest::giftReceiptPrintsNoMoney()
{
    QFETCH(ReceiptFormat, format);
    QFETCH(QStringList, absent);
    ReceiptData receipt = sampleReceipt(format);
    receipt.kind = ReceiptKind::GiftReceipt;
    // A zero discount leaves its row out on any receipt, so without an amount here the absence of
    // "Descuentos:" would prove nothing about gifts.
    receipt.discountAmount = 50;
    const QString text = textOf(receipt);
    QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(text));
    for (const QString &word : absent)
        QVERIFY2(!text.contains(word), qPrintable(word));
    QVERIFY(text.contains(QStringLiteral("Artículo 1")));
    // On A4 the money cells hold a dash instead of going blank: three items with unit price,
    // discount and subtotal make 3 × 3 = 9. The multiline option lets ^ and $ match at each line
    // of the extracted text, so just dashes standing alone are counted.
    if (format == ReceiptFormat::A4Invoice)
        QVERIFY(text.count(QRegularExpression(QStringLiteral("^-$"), QRegularExpression::MultilineOption)) >= 9);
}

void EditedReceiptsTest::refundReadsAsCredited()
{
    ReceiptData receipt = sampleReceipt(ReceiptFormat::Thermal80);
    receipt.kind = ReceiptKind::Refund;
    QVERIFY(textOf(receipt).contains(QStringLiteral("TOTAL ACREDITADO:")));
    // The kind is still a refund; A4 keeps the plain total label where the roll changes it.
    receipt.format = ReceiptFormat::A4Invoice;
    const QString a4 = textOf(receipt);
    QVERIFY(a4.contains(QStringLiteral("TOTAL:")));
    QVERIFY(!a4.contains(QStringLiteral("ACREDITADO")));

    // The credit note's colours: a red heading box on the roll, a red badge on the voucher.
    const auto hasRed = [](const QImage &image) {
        // Looking at every second pixel each way is enough for a filled area, since a block of 2 ×
        // 2 pixels or more always holds a sampled one. White paper is high in red too, so the
        // limits on green and blue are what rule it out.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                    return true;
            }
        }
        return false;
    };
    // Each format is rendered as a refund and then as a sale, so the red is shown to come from the
    // kind and not from the layout. The kind is set again on each pass because the previous one
    // left it as a sale.
    for (ReceiptFormat format : {ReceiptFormat::Thermal58, ReceiptFormat::DigitalVoucher}) {
        receipt.format = format;
        receipt.kind = ReceiptKind::Refund;
        QVERIFY(hasRed(PdfReader(pdfOf(receipt)).render(0, 100)));
        receipt.kind = ReceiptKind::SaleTicket;
        QVERIFY(!hasRed(PdfReader(pdfOf(receipt)).render(0, 100)));
    }
}

void EditedReceiptsTest::taxAndDiscountRows()
{
    ReceiptData receipt = sampleReceipt(ReceiptFormat::Thermal80);
    // With no tax and an exempt amount, the roll drops the tax row and prints the exempt one. The
    // discount is 0, so its row is missing although showDiscounts is on.
    receipt.taxAmount = 0;
    receipt.exemptAmount = 12;
    QString roll = textOf(receipt);
    QVERIFY(roll.contains(QStringLiteral("Neto Gravado:")));
    QVERIFY(!roll.contains(QStringLiteral("Impuestos/IVA:")));
    QVERIFY(roll.contains(QStringLiteral("Exento/No Grav:")));
    QVERIFY(!roll.contains(QStringLiteral("Descuentos:")));

    // A4 treats the same data differently: the tax row stays even at zero, and the exempt amount
    // gets no row.
    receipt.format = ReceiptFormat::A4Invoice;
    QString a4 = textOf(receipt);
    QVERIFY(a4.contains(QStringLiteral("Subtotal:")));
    QVERIFY(a4.contains(QStringLiteral("Impuestos:")));
    QVERIFY(!a4.contains(QStringLiteral("Exento")));
    QVERIFY(!a4.contains(QStringLiteral("Descuentos:")));

    // The field holds a positive amount, and the layout adds the minus: 25 prints as -$25.00.
    receipt.discountAmount = 25;
    QVERIFY(textOf(receipt).contains(QStringLiteral("-$25.00")));
    // The discount is still 25, so its row now disappears because of the flag and not because of a
    // zero amount.
    receipt.showDiscounts = false;
    receipt.showTaxes = false;
    a4 = textOf(receipt);
    QVERIFY(!a4.contains(QStringLiteral("Descuentos:")));
    QVERIFY(!a4.contains(QStringLiteral("Impuestos:")));
    QVERIFY(a4.contains(QStringLiteral("TOTAL:")));
}

void EditedReceiptsTest::emptyClientAndPayment()
{
    ReceiptData receipt = sampleReceipt(ReceiptFormat::A4Invoice);
    // A4 replaces a missing client name and payment condition with default wording, while the roll
    // below leaves the name blank and drops the payment line.
    receipt.clientName.clear();
    receipt.paymentCondition.clear();
    QString a4 = textOf(receipt);
    QVERIFY(a4.contains(QStringLiteral("Consumidor Final")));
    QVERIFY(a4.contains(QStringLiteral("Contado")));

    receipt.format = ReceiptFormat::Thermal80;
    QString roll = textOf(receipt);
    // The line break right after the label shows that no default name was put in. Both forms are
    // accepted because the extracted text may or may not keep the trailing space.
    QVERIFY(roll.contains(QStringLiteral("Cliente: \n")) || roll.contains(QStringLiteral("Cliente:\n")));
    QVERIFY(roll.contains(QStringLiteral("Doc: 20-12345678-9")));
    QVERIFY(!roll.contains(QStringLiteral("Pago:")));
    QVERIFY(roll.contains(QStringLiteral("Atendió: Ana")));

    // With name and document both empty the client heading goes too; the address, still set,
    // doesn't bring it back.
    receipt.clientDocument.clear();
    QVERIFY(!textOf(receipt).contains(QStringLiteral("Cliente:")));
    receipt.format = ReceiptFormat::DigitalVoucher;
    QVERIFY(!textOf(receipt).contains(QStringLiteral("Hola,")));
    // The document is still empty, so the name alone is enough for the greeting.
    receipt.clientName = QStringLiteral("Juan");
    QVERIFY(textOf(receipt).contains(QStringLiteral("Hola, Juan!")));
}

void EditedReceiptsTest::a4NotesStandAtTheFoot()
{
    // A single item keeps the list short, so notes found near the bottom are anchored there and
    // haven't merely followed the content down.
    ReceiptData receipt = sampleReceipt(ReceiptFormat::A4Invoice, 1);
    PdfReader reader(pdfOf(receipt));
    // A strip 60 pt high over the full width, from 749.89 to 809.89 pt below the top edge.
    const QRectF foot(0, 841.89 - 32 - 60, 595.276, 60);
    const QString footText = reader.textIn(0, foot);
    QVERIFY(footText.contains(QStringLiteral("Cambios dentro de los 30 días.")));
    QVERIFY(footText.contains(QStringLiteral("¡Gracias por elegirnos!")));

    receipt.policies.clear();
    receipt.footer.clear();
    PdfReader bare(pdfOf(receipt));
    // An empty strip shows that the notes are all that is printed there, so the checks above can't
    // have matched other content.
    QVERIFY(bare.textIn(0, foot).trimmed().isEmpty());
}

void EditedReceiptsTest::voucherCountsLinesThatDoNotFit()
{
    PdfReader reader(pdfOf(sampleReceipt(ReceiptFormat::DigitalVoucher, 40)));
    QCOMPARE(reader.pageCount(), 1);
    const QString text = reader.text();
    int shown = 0;
    // Counts items from 1 until the first one missing. The lookahead stops "Artículo 1" from
    // matching inside "Artículo 12".
    while (shown < 40 && text.contains(QRegularExpression(QStringLiteral("Artículo %1(?!\\d)").arg(shown + 1))))
        ++shown;
    // At least one item must be left out, or there would be no remainder to announce. If 6 are
    // shown, the next check expects "… y 34 ítems más".
    QVERIFY(shown > 3 && shown < 40);
    QVERIFY2(text.contains(QStringLiteral("… y %1 ítems más").arg(40 - shown)), qPrintable(text));
    // The total and the footer must survive a long list: it is the items that give way.
    QVERIFY(text.contains(QStringLiteral("TOTAL")));
    QVERIFY(text.contains(QStringLiteral("¡Gracias por elegirnos!")));
}

void EditedReceiptsTest::editedInvoiceCarriesTheSalesCae_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::addColumn<bool>("fiscal");
    QTest::addColumn<bool>("gift");
    // An empty list means more than nothing to look for: the check then requires that no CAE is
    // printed at all. Gift rows expect the full authorisation and lose just the QR code.
    QTest::addColumn<QStringList>(
        "lines"); // the authorisation's lines, as the sale's receipts print them
    const QStringList a4{QStringLiteral("Comprobante Autorizado por AFIP / ARCA"),
                         QStringLiteral("CAE: 74123456789012"),
                         QStringLiteral("Fecha de Vencimiento de CAE: 15/03/2024")};
    const QStringList roll{QStringLiteral("COMPROBANTE AUTORIZADO AFIP/ARCA"),
                           QStringLiteral("CAE: 74123456789012"),
                           QStringLiteral("Vencimiento CAE: 15/03/2024")};
    QTest::newRow("A4 invoice") << ReceiptFormat::A4Invoice << true << false << a4;
    QTest::newRow("80 mm roll") << ReceiptFormat::Thermal80 << true << false << roll;
    QTest::newRow("58 mm roll") << ReceiptFormat::Thermal58 << true << false << roll;
    QTest::newRow("A4 gift receipt, no QR") << ReceiptFormat::A4Invoice << true << true << a4;
    QTest::newRow("roll gift receipt, no QR") << ReceiptFormat::Thermal80 << true << true << roll;
    QTest::newRow("A4 internal receipt")
        << ReceiptFormat::A4Invoice << false << false << QStringList();
    QTest::newRow("roll internal receipt")
        << ReceiptFormat::Thermal58 << false << false << QStringList();
}

void EditedReceiptsTest::editedInvoiceCarriesTheSalesCae()
{
    QFETCH(ReceiptFormat, format);
    QFETCH(bool, fiscal);
    QFETCH(bool, gift);
    QFETCH(QStringList, lines);
    ReceiptData receipt = saleReceiptData(sampleSettings(), fiscal ? fiscalSale() : internalSale());
    // Replaces whatever format the sale's data came with, so the same sale can be laid out in each
    // of them.
    receipt.format = format;
    if (gift)
        receipt.kind = ReceiptKind::GiftReceipt;
    PdfReader reader(pdfOf(receipt));
    // The 58 mm roll wraps the heading where it can.
    const auto joined = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    // Whitespace is removed from the page text and from each expected line alike, so a heading
    // broken over two lines still matches.
    const QString text = joined(reader.allText());
    for (const QString &line : lines)
        QVERIFY2(text.contains(joined(line)), qPrintable(line));
    // The loop above checks nothing for an empty list, so the internal receipts need this test of
    // their own.
    if (lines.isEmpty())
        QVERIFY(!text.contains(QStringLiteral("CAE")));
    const QStringList codes = decodeBarcodes(reader.render(0, 200), QStringLiteral("QRCode"));
    // Comparing whole lists demands exactly one QR code with the expected content on a fiscal
    // sale, and none on gift or internal receipts.
    QCOMPARE(codes, fiscal && !gift ? QStringList{kQrDataUrl} : QStringList());
}

// Creates the application object before any slot runs, which Qt needs for working with fonts. The
// .moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(EditedReceiptsTest)
#include "tst_edited_receipts.moc"
