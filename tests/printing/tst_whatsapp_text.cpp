/*
 * Checks the plain-text receipt made for WhatsApp, character by character for whole messages and
 * by fragments for special cases. Four tests compare a complete text, so a moved, missing or extra
 * line fails them. The data-driven test instead gives each row a sale, a business profile, one
 * fragment that must appear and one that must not. Every case starts from a sample sale and
 * changes just the fields it is about.
 */
#include "support/ReceiptSamples.h"

#include "printing/receipts/WhatsAppReceiptText.h"

#include <QTest>

namespace {

const QString kRule = QString(40, QLatin1Char('-'));

// Ends the last line with a newline too, as the receipt text does, so the expected text can be
// compared whole.
QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// An internal sale turned into a credit note by its negative total alone: the letter is cleared,
// so the NC-X in the expected heading cannot come from it. The item has quantity -1 at a price of
// 121.
Sale creditNoteOf121()
{
    Sale sale = internalSale();
    sale.id = 57;
    sale.invoiceLetter.reset();
    sale.total = -121;
    sale.items = {sampleItem(QStringLiteral("Yerba"), -1, 121)};
    return sale;
}

} // namespace

// Sale and BusinessProfile travel through data columns as QVariant values, which needs them known
// to the meta-type system.
Q_DECLARE_METATYPE(Sale)
Q_DECLARE_METATYPE(BusinessProfile)

class WhatsAppTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invoiceB();
    void xReceipt();
    void creditNote();
    void exchangeTicket();
    void lines_data();
    void lines();
};

// Two sample items of $121.00 make the total of 242, split into 200 net and 42 tax at 21%. The
// business name is expected in capitals, and the address line appears because this test sets one.
void WhatsAppTextTest::invoiceB()
{
    Sale sale = fiscalSale(2);
    sale.clientName = QStringLiteral("Juan Pérez");
    sale.clientDocument = QStringLiteral("20-12345678-9");
    BusinessProfile settings = sampleSettings();
    settings.address = QStringLiteral("Av. Siempreviva 742");
    QCOMPARE(whatsAppReceiptText(false, settings, sale),
             joined({QStringLiteral("🧾 *ALMACÉN DON PEPE*"),
                     QStringLiteral("CUIT: 30-71234567-8"),
                     QStringLiteral("📍 Av. Siempreviva 742"),
                     kRule,
                     QStringLiteral("📄 *FACTURA B*"),
                     QStringLiteral("Nº 0001-00000042"),
                     QStringLiteral("📅 Fecha: 05/03/2024 09:07"),
                     QStringLiteral("👤 Cliente: Juan Pérez"),
                     QStringLiteral("💳 Doc/CUIT: 20-12345678-9"),
                     QStringLiteral("💰 Pago: Efectivo"),
                     kRule,
                     QStringLiteral("*DETALLE DE COMPRA:*"),
                     QStringLiteral("• 1x Producto 1 - $121.00 (IVA 21%)"),
                     QStringLiteral("• 1x Producto 2 - $121.00 (IVA 21%)"),
                     kRule,
                     QStringLiteral("Base Neta: $200.00 | IVA: $42.00"),
                     QStringLiteral("*TOTAL A PAGAR: $242.00*"),
                     kRule,
                     QStringLiteral("🏛️ *CAE:* 74123456789012"),
                     QStringLiteral("⏳ *Vto. CAE:* 15/03/2024"),
                     QStringLiteral("Comprobante Autorizado por AFIP/ARCA"),
                     kRule,
                     QStringLiteral("¡Gracias por su compra!")}));
}

void WhatsAppTextTest::xReceipt()
{
    // Without a tax ID the CUIT line goes away, leaving no gap. The footer is set to an empty
    // string, not reset, and the expected text then closes with a different thank-you line from
    // the sample profile's.
    BusinessProfile settings = sampleSettings();
    settings.taxId.reset();
    settings.receiptFooter = QString();
    QCOMPARE(whatsAppReceiptText(false, settings, internalSale()),
             joined({QStringLiteral("🧾 *ALMACÉN DON PEPE*"), kRule,
                     QStringLiteral("📄 *COMPROBANTE DE VENTA (X)* Nº #7"),
                     QStringLiteral("📅 Fecha: 05/03/2024 09:07"),
                     QStringLiteral("👤 Cliente: Consumidor Final"),
                     QStringLiteral("💰 Pago: Efectivo"), kRule,
                     QStringLiteral("*DETALLE DE COMPRA:*"), QStringLiteral("• 1x Yerba - $121.00"),
                     kRule, QStringLiteral("*TOTAL A PAGAR: $121.00*"), kRule,
                     QStringLiteral("¡Muchas gracias por su confianza!")}));
}

// The quantity keeps its minus sign while the line amount and the total lose theirs: -1x at
// $121.00, and $121.00 credited for a total of -121.
void WhatsAppTextTest::creditNote()
{
    QCOMPARE(
        whatsAppReceiptText(false, sampleSettings(), creditNoteOf121()),
        joined({QStringLiteral("🧾 *ALMACÉN DON PEPE*"), QStringLiteral("CUIT: 30-71234567-8"),
                kRule, QStringLiteral("🔄 *NOTA DE CRÉDITO NC-X*"),
                QStringLiteral("Comprobante Nº #57"), QStringLiteral("📅 Fecha: 05/03/2024 09:07"),
                QStringLiteral("👤 Cliente: Consumidor Final"), QStringLiteral("💰 Pago: Efectivo"),
                kRule, QStringLiteral("*ÍTEMS ANULADOS/DEVUELTOS:*"),
                QStringLiteral("• -1x Yerba - $121.00"), kRule,
                QStringLiteral("*TOTAL ACREDITADO: $121.00*"), kRule,
                QStringLiteral("¡Gracias por su compra!")}));
}

// The two rules in a row are intended: the totals that would stand between them are left out of an
// exchange ticket. The invoice number and the CAE block are gone as well, although the sale is
// fiscal, but the item prices stay.
void WhatsAppTextTest::exchangeTicket()
{
    QCOMPARE(
        whatsAppReceiptText(true, sampleSettings(), fiscalSale(1)),
        joined({QStringLiteral("🧾 *ALMACÉN DON PEPE*"), QStringLiteral("CUIT: 30-71234567-8"),
                kRule, QStringLiteral("🎁 *TICKET DE CAMBIO*"),
                QStringLiteral("Válido para cambios de mercadería"),
                QStringLiteral("📅 Fecha: 05/03/2024 09:07"),
                QStringLiteral("👤 Cliente: Consumidor Final"), QStringLiteral("💰 Pago: Efectivo"),
                kRule, QStringLiteral("*DETALLE DE COMPRA:*"),
                QStringLiteral("• 1x Producto 1 - $121.00 (IVA 21%)"), kRule, kRule,
                QStringLiteral("¡Gracias por su compra!")}));
    // A credit note's exchange text keeps the exchange heading and the returned items' title.
    const QString note = whatsAppReceiptText(true, sampleSettings(), creditNoteOf121());
    QVERIFY(note.contains(QStringLiteral("🎁 *TICKET DE CAMBIO*\n")));
    QVERIFY(note.contains(QStringLiteral("*ÍTEMS ANULADOS/DEVUELTOS:*\n")));
    // The bare word covers both headings, the amount to pay and the amount credited.
    QVERIFY(!note.contains(QStringLiteral("TOTAL")));
}

void WhatsAppTextTest::lines_data()
{
    // Both fragments are matched anywhere in the text. Those that contain a newline also prove
    // that two lines follow each other directly.
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<BusinessProfile>("settings");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");

    const BusinessProfile settings = sampleSettings();
    // With no invoice number the text falls back to the #42 form, under a longer label.
    Sale noNumber = fiscalSale(1);
    noNumber.invoiceNumber.reset();
    QTest::newRow("invoice without number")
        << noNumber << settings << QStringLiteral("📄 *FACTURA B*\nComprobante Nº #42\n")
        << QStringLiteral("Nº 0001");
    // The fragment runs across the line break, so it shows that the authorization line follows the
    // CAE at once when the due date is unset.
    Sale noDueDate = fiscalSale(1);
    noDueDate.caeVoidDate.reset();
    QTest::newRow("CAE without due date")
        << noDueDate << settings
        << QStringLiteral("🏛️ *CAE:* 74123456789012\nComprobante Autorizado por AFIP/ARCA\n")
        << QStringLiteral("Vto. CAE");
    // The CAE is present but empty, which must count as none. Looking for the bare CAE rules out
    // its due date line too.
    Sale emptyCae = fiscalSale(1);
    emptyCae.cae = QString();
    QTest::newRow("empty CAE") << emptyCae << settings
                               << QStringLiteral("*TOTAL A PAGAR: $121.00*\n")
                               << QStringLiteral("CAE");
    Sale x = internalSale();
    QTest::newRow("X receipt: no net line")
        << x << settings << QStringLiteral("*TOTAL A PAGAR: $121.00*")
        << QStringLiteral("Base Neta");
    // 1.5 units at 200 make 300. A fractional quantity prints with two decimals where a whole one
    // prints as 1x, the negative subtotal loses its sign, and 10.5% must not be rounded to 11%.
    // The sale is marked fiscal so that the rate is shown at all.
    Sale half = creditNoteOf121();
    half.isFiscal = true;
    SaleItem item = sampleItem(QStringLiteral("Queso"), 1.5, 200);
    item.subtotal = -300;
    item.vatRate = 10.5;
    half.items = {item};
    QTest::newRow("fractional quantity and 10.5%")
        << half << settings << QStringLiteral("• 1.50x Queso - $300.00 (IVA 10.5%)\n")
        << QStringLiteral("11%");
    // The same item on a non-fiscal note: its rate is still 10.5, yet nothing about it is printed.
    Sale internal = creditNoteOf121();
    internal.items = {item};
    QTest::newRow("internal note: no rate")
        << internal << settings << QStringLiteral("• 1.50x Queso - $300.00\n")
        << QStringLiteral("(IVA");
    // An item left at its initial values exercises the fallbacks: a quantity of 1, a generic name
    // and a zero amount.
    Sale bare = internalSale();
    SaleItem unnamed = initSaleItem();
    bare.items = {unnamed};
    QTest::newRow("item without name, quantity, amount or rate")
        << bare << settings << QStringLiteral("• 1x Ítem - $0.00\n") << QStringLiteral("(IVA");
    // The name holds ñ and ú to show that accented letters are capitalized as well. Here the
    // footer is reset, unlike the empty string in xReceipt.
    BusinessProfile lower = settings;
    lower.businessName = QStringLiteral("kiosco ñandú");
    lower.receiptFooter.reset();
    QTest::newRow("name in capitals, no footer")
        << internalSale() << lower << QStringLiteral("🧾 *KIOSCO ÑANDÚ*\n")
        << QStringLiteral("¡Gracias por su compra!");
    // The counterpart of creditNoteOf121: here the letter alone makes the credit note, as the
    // total is positive. The fiscal number is kept.
    Sale noteB = fiscalSale(1);
    noteB.invoiceLetter = QStringLiteral("NC-B");
    QTest::newRow("letter NC-B with a positive total")
        << noteB << settings << QStringLiteral("🔄 *NOTA DE CRÉDITO NC-B*\nNº 0001-00000042\n")
        << QStringLiteral("FACTURA");
    // Codes and amounts pair up by position, so both lists need the same order. 50 and 20 add up
    // to the 70 applied, which leaves 121 - 70 = 51 for the payment method. The summary line must
    // not appear when the single amounts are known.
    Sale vouchers = internalSale();
    vouchers.appliedVoucherCodes = QStringList{QStringLiteral("VCH-1A2B3C4D"),
                                               QStringLiteral("VCH-00FF00FF")};
    vouchers.appliedVoucherAmounts = QList<double>{50, 20};
    vouchers.appliedVouchersAmount = 70;
    QTest::newRow("vouchers and what the method paid")
        << vouchers << settings
        << QStringLiteral("*TOTAL A PAGAR: $121.00*\nVale VCH-1A2B3C4D: -$50.00\n"
                          "Vale VCH-00FF00FF: -$20.00\nPagado con Efectivo: $51.00\n")
        << QStringLiteral("Vales:");
    // Starts from the previous row's sale and drops only the list of amounts. The codes are then
    // printed bare, followed by one line with the sum of 70; the 51 paid in cash does not change.
    Sale unknownAmounts = vouchers;
    unknownAmounts.appliedVoucherAmounts.reset();
    QTest::newRow("vouchers without their amounts")
        << unknownAmounts << settings
        << QStringLiteral("Vale VCH-1A2B3C4D\nVale VCH-00FF00FF\nVales: -$70.00\n"
                          "Pagado con Efectivo: $51.00\n")
        << QStringLiteral("Vale VCH-1A2B3C4D:");
}

void WhatsAppTextTest::lines()
{
    QFETCH(Sale, sale);
    QFETCH(BusinessProfile, settings);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    const QString text = whatsAppReceiptText(false, settings, sale);
    // A failure prints the whole receipt text, since the fragment alone would not show what went
    // wrong.
    QVERIFY2(text.contains(present), qPrintable(text));
    QVERIFY2(!text.contains(absent), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
}

// No window or font is needed for plain text, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(WhatsAppTextTest)
#include "tst_whatsapp_text.moc"
