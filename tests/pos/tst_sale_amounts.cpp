// The amounts of a sale: the discount spread over the paid lines, net and VAT split after
// it, the VAT buckets sent to ARCA, and the receipt rules of invoicing.
#include "pos/sales/SaleAmounts.h"
#include "pos/sales/SaleBuilding.h"

#include "fiscal/wsfe/CaeAmounts.h"

#include <QTest>

using Amounts = QList<double>;

namespace {

// One line of a test sale. A rate of nullopt stands for a product without a VAT rate, which the
// split treats as exempt, the same as a rate of 0.
struct PaidLine
{
    double subtotal;
    std::optional<double> rate;
};

// Builds a sale whose discount is implied: it is the sum of the subtotals less the total given.
// Lines of 1000 with a total of 850 therefore carry 150 off. Quantity 1 keeps the unit price equal
// to the subtotal. The split runs last, since it needs both the lines and the total.
Sale saleOf(const QList<PaidLine> &lines, double total)
{
    Sale sale = initSale();
    sale.total = total;
    for (const PaidLine &paid : lines) {
        SaleItem item = initSaleItem();
        item.quantity = 1;
        item.unitPrice = paid.subtotal;
        item.subtotal = paid.subtotal;
        item.vatRate = paid.rate;
        sale.items << item;
    }
    splitSaleAmounts(sale);
    return sale;
}

// Reads one optional amount from the lines, in line order, through a member pointer. An amount
// that was never set becomes -1, which no row expects, so it can't pass for a calculated 0.
Amounts field(const Sale &sale, std::optional<double> SaleItem::*member)
{
    Amounts values;
    for (const SaleItem &item : sale.items)
        values << (item.*member).value_or(-1);
    return values;
}

} // namespace

// The macro specialises a Qt template, so it must stay outside the unnamed namespace even though
// PaidLine lives inside it.
Q_DECLARE_METATYPE(QList<PaidLine>)

class SaleAmountsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsAfterTheDiscount_data()
    {
        QTest::addColumn<QList<PaidLine>>("lines");
        QTest::addColumn<double>("total");
        QTest::addColumn<Amounts>("discounts");
        QTest::addColumn<Amounts>("nets");
        QTest::addColumn<Amounts>("vats");
        QTest::addColumn<double>("exempt");

        QTest::newRow("121 at 21 %") << QList<PaidLine>{{121, 21}} << 121.0 << Amounts{0} << Amounts{100}
                                     << Amounts{21} << 0.0;
        // 100 / 1.105 is 90.4977, so the net rounds to 90.50 and the VAT is the remaining 9.50,
        // which keeps the pair at 100.
        QTest::newRow("100 at 10.5 %") << QList<PaidLine>{{100, 10.5}} << 100.0 << Amounts{0}
                                       << Amounts{90.5} << Amounts{9.5} << 0.0;
        // The 150 off is 15 % of 1000, so the lines lose 75, 45 and 30 and are left with 425, 255
        // and 170. Net is 425 / 1.21 = 351.24 and 255 / 1.105 = 230.77; VAT is what remains, 73.76
        // and 24.23. The 0 % line is exempt for its whole 170.
        QTest::newRow("21, 10.5 and 0 % with 150 off")
            << QList<PaidLine>{{500, 21}, {300, 10.5}, {200, 0}} << 850.0 << Amounts{75, 45, 30}
            << Amounts{351.24, 230.77, 170} << Amounts{73.76, 24.23, 0} << 170.0;
        QTest::newRow("a rate absent is exempt") << QList<PaidLine>{{50, std::nullopt}} << 50.0
                                                 << Amounts{0} << Amounts{50} << Amounts{0} << 50.0;
        // Ten off 31 gives shares of 3.23, 3.55 and 3.23, which add up to 10.01. The line of 11
        // gives up the extra cent and takes 3.54, so the discounts come to exactly 10.
        QTest::newRow("the rounding cent goes to the largest line")
            << QList<PaidLine>{{10, 0}, {11, 0}, {10, 0}} << 21.0 << Amounts{3.23, 3.54, 3.23}
            << Amounts{6.77, 7.46, 6.77} << Amounts{0, 0, 0} << 21.0;
        QTest::newRow("a discount above the subtotal leaves 0")
            << QList<PaidLine>{{100, 21}, {50, 0}} << 0.0 << Amounts{100, 50} << Amounts{0, 0}
            << Amounts{0, 0} << 0.0;
        // A line with subtotal 0 must come out with 0 in its amounts, without disturbing the
        // shares of the others.
        QTest::newRow("a bonus line pays nothing") << QList<PaidLine>{{121, 21}, {0, 21}} << 121.0
                                                   << Amounts{0, 0} << Amounts{100, 0} << Amounts{21, 0}
                                                   << 0.0;
        // The lines already add up to -151, so there is no discount, and net, VAT and exempt keep
        // the minus sign: -121 splits into -100 and -21.
        QTest::newRow("a credit note's negative lines")
            << QList<PaidLine>{{-121, 21}, {-30, 0}} << -151.0 << Amounts{0, 0}
            << Amounts{-100, -30} << Amounts{-21, 0} << -30.0;
    }
    void splitsAfterTheDiscount()
    {
        QFETCH(QList<PaidLine>, lines);
        QFETCH(double, total);
        QFETCH(Amounts, discounts);
        QFETCH(Amounts, nets);
        QFETCH(Amounts, vats);
        QFETCH(double, exempt);

        const Sale sale = saleOf(lines, total);
        QCOMPARE(field(sale, &SaleItem::discountAmount), discounts);
        QCOMPARE(field(sale, &SaleItem::netAmount), nets);
        QCOMPARE(field(sale, &SaleItem::vatAmount), vats);
        // The exempt amount is expected to be present even when it is 0, not left absent.
        QCOMPARE(sale.exemptAmount, std::optional<double>(exempt));
        // The sums come from the expected columns, not from the sale's lines, so the sale's own
        // totals are checked against independent figures.
        double net = 0;
        double vat = 0;
        for (int i = 0; i < nets.size(); ++i) {
            net += nets[i];
            vat += vats[i];
        }
        // An exempt line's net is its base, which the sale keeps apart from its taxed net.
        QCOMPARE(*sale.netAmount + *sale.exemptAmount, net);
        QCOMPARE(*sale.vatAmount, vat);
        // Compared in whole cents, so binary fractions don't matter but a lost cent does. In the
        // 850 row: 582.01 net + 97.99 VAT + 170 exempt.
        QCOMPARE(qRound64((*sale.netAmount + *sale.vatAmount + *sale.exemptAmount) * 100), qRound64(total * 100));
    }

    // The discount is 1000 - 850 = 150. Without one the field stays absent instead of holding 0.
    void totalDiscountIsTheDiscountTaken()
    {
        QCOMPARE(saleOf({{500, 21}, {500, 0}}, 850).totalDiscount, std::optional<double>(150));
        QVERIFY(!saleOf({{500, 21}}, 500).totalDiscount);
    }

    void caeAmountsMoveNoResidue_data()
    {
        QTest::addColumn<int>("receiptType");
        QTest::newRow("Factura A") << 1;
        QTest::newRow("Factura B") << 6;
    }
    void caeAmountsMoveNoResidue()
    {
        QFETCH(int, receiptType);
        const Sale sale = saleOf({{500, 21}, {300, 10.5}, {200, 0}}, 850);
        // The sale's figures reach ARCA through its VAT buckets. Since the buckets already add up
        // to the total, the calculation must hand back the same net, VAT and exempt amounts, with
        // no cent shifted into exempt.
        const CaeAmounts amounts = computeCaeAmounts(receiptType, sale.total, saleVatBuckets(sale));
        QCOMPARE(amounts.total, 850.0);
        QCOMPARE(amounts.net, *sale.netAmount);
        QCOMPARE(amounts.vat, *sale.vatAmount);
        QCOMPARE(amounts.exempt, *sale.exemptAmount);
        // Three lines give two VAT lines, because the 0 % line counts as exempt.
        QCOMPARE(amounts.vatLines.size(), 2);
        QCOMPARE(amounts.vatLines[0].base, 351.24);
        QCOMPARE(amounts.vatLines[1].base, 230.77);
    }

    // Net and VAT are fixed at 121, and exempt takes the rest of the total: 130 leaves 9,
    // replacing the old 10, and 121.01 leaves 0.01. A total of 100 would leave -21, so the old
    // value stands, and an absent one comes out as 0.
    void balanceSaleAmounts_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<std::optional<double>>("exempt");
        QTest::addColumn<double>("balanced");
        QTest::newRow("residue into exempt") << 130.0 << std::optional<double>(10) << 9.0;
        QTest::newRow("absent exempt") << 121.01 << std::optional<double>() << 0.01;
        QTest::newRow("a negative result keeps the old value") << 100.0 << std::optional<double>() << 0.0;
    }
    // This slot has the same name as the function it tests, which hides it inside the class. The
    // call needs its leading :: to reach the free function.
    void balanceSaleAmounts()
    {
        QFETCH(double, total);
        QFETCH(std::optional<double>, exempt);
        QFETCH(double, balanced);
        Sale sale = initSale();
        sale.total = total;
        sale.netAmount = 100;
        sale.vatAmount = 21;
        sale.exemptAmount = exempt;
        ::balanceSaleAmounts(sale);
        QCOMPARE(sale.exemptAmount, std::optional<double>(balanced));
    }

    void negatedLineCreditsWhatWasPaid()
    {
        SaleItem sold = initSaleItem();
        sold.productId = 4;
        sold.productName = QStringLiteral("Yerba (Suave)");
        sold.selectedVariantSku = QStringLiteral("SUAVE");
        sold.unitPrice = 100;
        sold.quantity = 4;
        sold.subtotal = 400;
        sold.discountAmount = 40;
        sold.vatRate = 21;
        sold.syncId = QStringLiteral("vendida");
        // Four units at 100 less 40 were paid at 360, or 90 a unit, so crediting three gives -270
        // and not -300. The unit price stays at the list price of 100.
        const SaleItem credit = negateSaleItem(sold, 3);
        QCOMPARE(credit.quantity, std::optional<double>(-3));
        QCOMPARE(credit.subtotal, std::optional<double>(-270));
        QCOMPARE(credit.unitPrice, sold.unitPrice);
        QCOMPARE(credit.selectedVariantSku, sold.selectedVariantSku);
        QCOMPARE(credit.vatRate, sold.vatRate);
        // The credit is a record of its own, so it must not share the sync id of the line it was
        // made from.
        QVERIFY(credit.syncId && *credit.syncId != *sold.syncId);
        QCOMPARE(credit.returnedQuantity, 0.0);
        QVERIFY(!credit.isBonus);
    }

    // The type follows from the count of digits once punctuation is gone: 11 give 80, the 8 and 12
    // digit rows give 96, and 3 or none give 99 with the number "0".
    void receiverDocuments_data()
    {
        QTest::addColumn<std::optional<QString>>("document");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::newRow("CUIT with hyphens") << std::optional<QString>("20-12345678-6") << 80 << "20123456786";
        QTest::newRow("DNI with points") << std::optional<QString>("30.123.456") << 96 << "30123456";
        QTest::newRow("12 digits") << std::optional<QString>("201234567861") << 96 << "201234567861";
        QTest::newRow("3 digits") << std::optional<QString>("123") << 99 << "0";
        QTest::newRow("none") << std::optional<QString>() << 99 << "0";
    }
    void receiverDocuments()
    {
        QFETCH(std::optional<QString>, document);
        QFETCH(int, type);
        QFETCH(QString, number);
        const ReceiverDocument receiver = receiverDocumentFor(document.value_or(QString()));
        QCOMPARE(receiver.type, type);
        QCOMPARE(receiver.number, number);
    }

    void invoiceKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("arcaOn");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("type");
        QTest::newRow("A") << "Factura A" << true << "A" << 1;
        QTest::newRow("B") << "Factura B" << true << "B" << 6;
        QTest::newRow("C") << "Factura C" << true << "C" << 11;
        QTest::newRow("M") << "Factura M" << true << "M" << 51;
        // A kind that holds "Factura" without a known letter falls back to C, type 11.
        QTest::newRow("other kind holding Factura") << "Factura Electrónica" << true << "C" << 11;
        QTest::newRow("ARCA billing off") << "Factura B" << false << "" << 0;
        QTest::newRow("X receipt") << "Comprobante X (Uso Interno)" << true << "" << 0;
    }
    void invoiceKinds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, arcaOn);
        QFETCH(QString, letter);
        QFETCH(int, type);
        BusinessProfile settings = initBusinessProfile();
        settings.enableArcaBilling = arcaOn;
        const std::optional<InvoiceKind> invoice = electronicInvoiceKind(kind, settings);
        // No invoice kind is written as an empty letter and type 0, which lets the refusals share
        // the columns of the valid kinds.
        QCOMPARE(invoice ? invoice->letter : QString(), letter);
        QCOMPARE(invoice ? invoice->invoiceType : 0, type);
    }
};

// Runs without a GUI application, so no display is needed. The .moc include below must stay,
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(SaleAmountsTest)
#include "tst_sale_amounts.moc"
