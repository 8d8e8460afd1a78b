// The checkout's rules without screens: receipt kinds, derived amounts and the sale request.
#include "support/FixedClock.h"

#include "pos/checkout/CheckoutSale.h"
#include "pos/checkout/CheckoutState.h"

#include "app/TypedNumber.h"
#include "data/Money.h"

#include <QTest>

namespace {

// Microseconds in a day, the unit addMicroseconds takes. The LL suffix makes the whole product
// 64-bit: 86,400,000,000 would overflow a 32-bit int.
constexpr qint64 kDayUs = 24LL * 3600 * 1000000;

// Just the account type varies, since the preselected receipt kind depends on it. The id 7 and the
// name are fixed because the cheque test expects them back as clientId, clientName and issuer.
Client client(const QString &accountType)
{
    Client c = initClient();
    c.id = 7;
    c.name = QStringLiteral("Carla");
    c.accountType = accountType;
    return c;
}

// Sets the product's price and the line's unit price to the same value, so a line costs price
// times quantity. The product id is fixed at 1, so two such lines in one cart would stand for the
// same product.
CartLine line(double price, double quantity = 1)
{
    CartLine l;
    l.product = initProduct();
    l.product.id = 1;
    l.product.name = QStringLiteral("Vino");
    l.product.price = price;
    l.unitPrice = price;
    l.quantity = quantity;
    return l;
}

// A cart of one line with quantity 1 and no discount, so the total equals the argument. The
// payment method is written after newCheckoutState has run, so nothing that function worked out
// follows the method; tests that need a matching card rate set it themselves.
CheckoutState state(double total, const QString &method = QStringLiteral("Efectivo"))
{
    CheckoutState s = newCheckoutState({line(total)}, 0, {}, std::nullopt, initBusinessProfile(), {});
    s.paymentMethod = method;
    return s;
}

// checkoutSaleRequest answers either a request or the text of a refusal. A refusal here ends the
// whole test program through qFatal, because QVERIFY returns without a value and so cannot stand
// in a function that returns one. Tests that expect a refusal call checkoutSaleRequest directly.
SaleRequest requestOf(const CheckoutState &s, const QString &kind = xReceiptKind())
{
    auto request = checkoutSaleRequest(s, kind);
    if (!std::holds_alternative<SaleRequest>(request))
        qFatal("refused: %s", qPrintable(std::get<QString>(request)));
    return std::get<SaleRequest>(request);
}

} // namespace

class CheckoutStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data. Columns are
    // looked up by their text, so a renamed column fails when the test runs and not when it is
    // compiled.
    void receiptKindsFollowRightsAndIssuer_data();
    void receiptKindsFollowRightsAndIssuer();
    void openingTotals();
    void derivedAmounts_data();
    void derivedAmounts();
    void commissionRateOfCardChoices_data();
    void commissionRateOfCardChoices();
    void chequeDefaultsAndAmounts();
    void cardCouponsSettleByKindAndInstalments_data();
    void cardCouponsSettleByKindAndInstalments();
    void cashAndTransferRecordNothingMore();
    void shippingTravelsOnlyWhileTicked();
    void shippingAmountsThatAreNoNumbersAreRefused_data();
    void shippingAmountsThatAreNoNumbersAreRefused();
};

// The rules behind the rows: billing.blank offers the X receipt, billing.arca the invoices of the
// issuer's VAT condition. With ARCA billing on, an invoice is preselected before X; a Responsable
// Inscripto issuer gets Factura A for a client of the same condition and Factura B otherwise.
void CheckoutStateTest::receiptKindsFollowRightsAndIssuer_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("client"); // accountType; empty: no client
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<bool>("arcaBilling");
    const QString ri = QStringLiteral("Responsable Inscripto");
    const QString x = xReceiptKind();
    const QStringList both{QStringLiteral("billing.arca"), QStringLiteral("billing.blank")};
    // Order counts, since the lists are compared element by element. X is appended after the
    // invoices even in the rows where it is the preselected kind, so preselection is not simply
    // the first entry.
    const QStringList riKinds{QStringLiteral("Factura A"), QStringLiteral("Factura B"), QStringLiteral("Factura M")};
    QTest::newRow("only blank") << QStringList{QStringLiteral("billing.blank")} << ri << ri
                                << QStringList{x} << x << true;
    QTest::newRow("neither") << QStringList{} << ri << QString() << QStringList{} << QString()
                             << true;
    QTest::newRow("both, RI, RI client")
        << both << ri << ri << (riKinds + QStringList{x}) << QStringLiteral("Factura A") << true;
    QTest::newRow("both, RI, final consumer")
        << both << ri << QStringLiteral("Consumidor Final") << (riKinds + QStringList{x})
        << QStringLiteral("Factura B") << true;
    // A sale without a client is treated like one to a final consumer: Factura B, although Factura
    // A stands first in the list.
    QTest::newRow("arca, RI, no client")
        << QStringList{QStringLiteral("billing.arca")} << ri << QString() << riKinds
        << QStringLiteral("Factura B") << true;
    QTest::newRow("arca, Monotributo, RI client")
        << QStringList{QStringLiteral("billing.arca")} << QStringLiteral("Monotributo") << ri
        << QStringList{QStringLiteral("Factura C")} << QStringLiteral("Factura C") << true;
    QTest::newRow("both, Exento") << both << QStringLiteral("Exento") << ri
                                  << QStringList{QStringLiteral("Factura C"), x}
                                  << QStringLiteral("Factura C") << true;
    // An issuer with no VAT condition set is still offered Factura C, as Monotributo and Exento
    // are, and not an empty list.
    QTest::newRow("both, no condition")
        << both << QString() << QString() << QStringList{QStringLiteral("Factura C"), x}
        << QStringLiteral("Factura C") << true;
    // Without ARCA billing the X receipt comes first whenever the user may make it.
    QTest::newRow("both, RI, RI client, billing off")
        << both << ri << ri << (riKinds + QStringList{x}) << x << false;
    QTest::newRow("both, Monotributo, billing off")
        << both << QStringLiteral("Monotributo") << QString()
        << QStringList{QStringLiteral("Factura C"), x} << x << false;
    // X can be preselected only when it is offered. Without billing.blank it is missing from the
    // list, so the choice falls back to Factura B even with billing off.
    QTest::newRow("arca only, billing off")
        << QStringList{QStringLiteral("billing.arca")} << ri << QString() << riKinds
        << QStringLiteral("Factura B") << false;
}

void CheckoutStateTest::receiptKindsFollowRightsAndIssuer()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, vat);
    QFETCH(QString, client);
    QFETCH(QStringList, offered);
    QFETCH(QString, preselected);
    QFETCH(bool, arcaBilling);
    BusinessProfile settings = initBusinessProfile();
    settings.enableArcaBilling = arcaBilling;
    // An empty cell stands for a condition that is not set, so those rows pass nullopt and not an
    // empty text.
    settings.vatCondition = vat.isEmpty() ? std::nullopt : std::optional(vat);
    // The fetched column named client hides the helper function of that name, hence the ::. Lookup
    // from the global scope still reaches into the unnamed namespace.
    const std::optional<Client> buyer = client.isEmpty() ? std::nullopt : std::optional(::client(client));
    const CheckoutState s =
        newCheckoutState({line(100)}, 0, {}, buyer, settings, QSet<QString>(keys.begin(), keys.end()));
    QCOMPARE(s.offeredKinds, offered);
    QCOMPARE(s.receiptKind, preselected);
}

void CheckoutStateTest::openingTotals()
{
    // The expected dates below come from a second call to DateTime::now(), so the clock has to
    // stand still for them to be equal.
    FixedClock clock(DateTime::fromLocal(2026, 12, 31, 10, 0));
    // Two units of 500 make 1000, less a discount of 1500: the total must stop at 0 and not become
    // -500.
    const CheckoutState discounted = newCheckoutState({line(500, 2)}, 1500, {}, client(QStringLiteral("Monotributo")),
                                                      initBusinessProfile(), {});
    QCOMPARE(discounted.total, 0.0);
    QCOMPARE(discounted.amountReceived, QStringLiteral("0.00"));
    QCOMPARE(discounted.chequeIssuer, QStringLiteral("Carla"));
    // The cheque's payment date opens 30 days ahead. From 31 December 2026 that is 30 January
    // 2027, so the sum also crosses a year's end.
    QCOMPARE(discounted.chequePaymentDate, DateTime::now().addMicroseconds(30 * kDayUs));
    const CheckoutState plain = state(1234.5);
    QCOMPARE(plain.amountReceived, QStringLiteral("1234.50"));
    QCOMPARE(plain.chequeIssuer, QString());
}

// The sums behind the rows: remaining is 1000 less the vouchers, never below 0; change is the cash
// received less remaining; tax and commission are remaining times the rate over 100. With vouchers
// of 1500 nothing remains, so the 200 received is all change and both charges are 0.
void CheckoutStateTest::derivedAmounts_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("vouchers");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("chequeRate");
    QTest::addColumn<QString>("cardRate");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<double>("change");
    QTest::addColumn<double>("chequeTax");
    QTest::addColumn<double>("cardRateRead");
    QTest::addColumn<double>("cardCommission");
    // Total 1000 in every row.
    QTest::newRow("vouchers above the total") << "Efectivo" << 1500.0 << "200" << "1.2" << "0.8" << 0.0 << 200.0
                                              << 0.0 << 0.8 << 0.0;
    // Nothing typed as received means a change of 0, not -1000, which would read as missing cash.
    QTest::newRow("empty received") << "Efectivo" << 0.0 << "" << "1.2" << "0.8" << 1000.0 << 0.0 << 12.0 << 0.8 << 8.0;
    QTest::newRow("decimal comma") << "Efectivo" << 0.0 << "1500,50" << "1.2" << "0.8" << 1000.0 << 500.5 << 12.0
                                   << 0.8 << 8.0;
    // Vouchers of 400 leave 600, and 500 in cash gives a change of -100: a shortfall stays
    // negative. The charges are taken on the 600, so 600 at 1.2 % is 7.2 and 600 at 0.8 % is 4.8.
    QTest::newRow("missing cash") << "Efectivo" << 400.0 << "500" << "1.2" << "0.8" << 600.0 << -100.0 << 7.2 << 0.8
                                  << 4.8;
    // A rate that cannot be read falls back to a default and not to 0: 1.2 for the cheque and 0.8
    // for a debit card.
    QTest::newRow("letters as rates, debit") << "Tarjeta Débito" << 0.0 << "" << "abc" << "xyz" << 1000.0 << 0.0
                                             << 12.0 << 0.8 << 8.0;
    // The fallback for the card rate depends on the method: the same unreadable text gives 1.8 for
    // credit, so 18 on 1000.
    QTest::newRow("letters as rate, credit") << "Tarjeta Crédito" << 0.0 << "" << "1.2" << "xyz" << 1000.0 << 0.0
                                             << 12.0 << 1.8 << 18.0;
    QTest::newRow("typed rates") << "Tarjeta Crédito" << 0.0 << "" << "2" << "4,5" << 1000.0 << 0.0 << 20.0 << 4.5
                                 << 45.0;
}

void CheckoutStateTest::derivedAmounts()
{
    QFETCH(QString, method);
    QFETCH(double, vouchers);
    QFETCH(QString, received);
    QFETCH(QString, chequeRate);
    QFETCH(QString, cardRate);
    CheckoutState s = state(1000, method);
    s.voucherAmount = vouchers;
    s.amountReceived = received;
    s.chequeTaxRate = chequeRate;
    s.cardCommissionRate = cardRate;
    const CheckoutAmounts a = checkoutAmounts(s);
    // QCOMPARE and QTEST compare doubles with a relative tolerance, so 7.2 need not match to the
    // last bit. Against an expected 0.0 that tolerance is nil, so the zero cases must come out as
    // exactly 0.
    QTEST(a.remaining, "remaining");
    QTEST(a.change, "change");
    QTEST(a.chequeTax, "chequeTax");
    QCOMPARE(a.chequeNet, a.remaining - a.chequeTax);
    QTEST(a.cardCommissionRate, "cardRateRead");
    QTEST(a.cardCommission, "cardCommission");
    QCOMPARE(a.cardNet, a.remaining - a.cardCommission);
}

void CheckoutStateTest::commissionRateOfCardChoices_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("instalments");
    QTest::addColumn<QString>("rate");
    // Instalments do not count for debit: six of them still give 0.8, where credit gives 7.2.
    QTest::newRow("debit") << "Tarjeta Débito" << 6 << "0.8";
    QTest::newRow("credit 1") << "Tarjeta Crédito" << 1 << "1.8";
    QTest::newRow("credit 3") << "Tarjeta Crédito" << 3 << "4.5";
    QTest::newRow("credit 6") << "Tarjeta Crédito" << 6 << "7.2";
    // The rate is compared as text, so the decimal is part of the result and "18" would fail.
    QTest::newRow("credit 18") << "Tarjeta Crédito" << 18 << "18.0";
}

void CheckoutStateTest::commissionRateOfCardChoices()
{
    QFETCH(QString, method);
    QFETCH(int, instalments);
    QTEST(cardCommissionRateText(method, instalments), "rate");
}

void CheckoutStateTest::chequeDefaultsAndAmounts()
{
    FixedClock clock(DateTime::fromLocal(2026, 12, 31, 10, 0));
    CheckoutState s = state(1000, QStringLiteral("Cheque"));
    // Vouchers of 400 on a total of 1000 leave a cheque of 600, the amount that tax and net are
    // taken from.
    s.voucherAmount = 400;
    // A bank of blanks only must count as not filled in, which is why "Sin Banco" is expected for
    // it below.
    s.chequeBank = QStringLiteral("  ");
    s.chequeIssuer.clear();
    // Dereferencing needs a cheque in the request, which the method "Cheque" provides. The record
    // is copied, as the request is a temporary that ends with this statement.
    const CheckRecord empty = *requestOf(s).cheque;
    QCOMPARE(empty.checkNumber, QStringLiteral("S/N"));
    QCOMPARE(empty.bank, QStringLiteral("Sin Banco"));
    QCOMPARE(empty.issuerName, QStringLiteral("Cliente POS"));
    QCOMPARE(empty.issuerCuit, std::nullopt);
    QCOMPARE(empty.paymentDate, DateTime::now().addMicroseconds(30 * kDayUs));
    QCOMPARE(empty.issueDate, DateTime::now());
    QCOMPARE(empty.amount, 600.0);
    QCOMPARE(empty.taxRate, std::optional(1.2));
    // 600 at 1.2 % is 7.20 and leaves 592.80. Both are compared as text with two decimals, so
    // binary rounding in the doubles does not matter.
    QCOMPARE(formatFixed(*empty.taxAmount), QStringLiteral("7.20"));
    QCOMPARE(formatFixed(*empty.netAmount), QStringLiteral("592.80"));
    QCOMPARE(empty.checkType, CheckType::ThirdParty);
    QCOMPARE(empty.status, CheckStatus::InPortfolio);
    QCOMPARE(empty.clientId, std::nullopt);

    // The issuer typed in the state is still empty from above. The request must then take the
    // client's name, and "Cliente POS" is left for a sale without a client.
    s.client = client(QStringLiteral("Monotributo"));
    // Blanks around the number are cut, but it stays text, so its leading zeros survive.
    s.chequeNumber = QStringLiteral(" 0042 ");
    s.chequeBank = QStringLiteral(" Galicia ");
    const CheckRecord filled = *requestOf(s).cheque;
    QCOMPARE(filled.checkNumber, QStringLiteral("0042"));
    QCOMPARE(filled.bank, QStringLiteral("Galicia"));
    QCOMPARE(filled.issuerName, QStringLiteral("Carla"));
    QCOMPARE(filled.clientId, std::optional<qint64>(7));
    QCOMPARE(filled.clientName, std::optional(QStringLiteral("Carla")));
}

// Days until the money is expected: 1 for debit, 8 for credit in one payment, 15 for credit in
// three instalments.
void CheckoutStateTest::cardCouponsSettleByKindAndInstalments_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("instalments");
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<int>("days");
    QTest::newRow("debit") << "Tarjeta Débito" << 1 << "Débito" << 1;
    QTest::newRow("credit 1") << "Tarjeta Crédito" << 1 << "Crédito" << 8;
    QTest::newRow("credit 3") << "Tarjeta Crédito" << 3 << "Crédito" << 15;
}

void CheckoutStateTest::cardCouponsSettleByKindAndInstalments()
{
    QFETCH(QString, method);
    QFETCH(int, instalments);
    QFETCH(int, days);
    FixedClock clock(DateTime::fromLocal(2026, 12, 31, 10, 0));
    CheckoutState s = state(1000, method);
    s.instalments = instalments;
    // The rate is set by hand because changing method or instalments directly on the state does
    // not recompute it. For three instalments the text is 4.5, so the commission is 45 and the net
    // 955.
    s.cardCommissionRate = cardCommissionRateText(method, instalments);
    s.cardTerminal = QStringLiteral("Clover");
    s.cardCoupon = QStringLiteral(" 123456 ");
    const SaleRequest request = requestOf(s);
    QVERIFY(!request.cheque);
    const CardTransaction coupon = *request.cardCoupon;
    QTEST(coupon.cardType, "cardType");
    QCOMPARE(coupon.status, QStringLiteral("pending"));
    QCOMPARE(coupon.installments, qint64(instalments));
    QCOMPARE(coupon.grossAmount, 1000.0);
    QCOMPARE(coupon.commissionRate, checkoutAmounts(s).cardCommissionRate);
    QCOMPARE(coupon.netAmount, 1000.0 - coupon.commissionAmount);
    QCOMPARE(coupon.transactionDate, DateTime::now());
    // days times kDayUs is computed in 64 bits because kDayUs is a qint64. Fifteen days from 31
    // December give 15 January.
    QCOMPARE(coupon.estimatedSettlementDate, DateTime::now().addMicroseconds(days * kDayUs));
    QCOMPARE(coupon.authorizationCode, std::optional(QStringLiteral("123456")));
    QCOMPARE(coupon.terminalName, std::optional(QStringLiteral("Clover")));
    QCOMPARE(coupon.taxWithholdingAmount, 0.0);
    QCOMPARE(coupon.notes, std::nullopt);
    QCOMPARE(coupon.actualSettlementDate, std::nullopt);
    if (instalments == 3)
        QCOMPARE(coupon.commissionRate, 4.5);
}

void CheckoutStateTest::cashAndTransferRecordNothingMore()
{
    for (const QString &method : {QStringLiteral("Efectivo"), QStringLiteral("Transferencia")}) {
        CheckoutState s = state(1000, method);
        // More cash than the total only means change. It must not leave a cheque or a card coupon
        // in the request.
        s.amountReceived = QStringLiteral("5000");
        const SaleRequest request = requestOf(s);
        QVERIFY(!request.cheque);
        QVERIFY(!request.cardCoupon);
        QCOMPARE(request.paymentMethod, method);
    }
}

void CheckoutStateTest::shippingTravelsOnlyWhileTicked()
{
    CheckoutState s = state(1000);
    s.shippingRequired = true;
    s.shippingCarrier = QStringLiteral("Andreani");
    s.trackingNumber = QStringLiteral(" AR123 ");
    s.shippingCost = QStringLiteral("1500,5");
    // An empty commission is read as 0.0, not refused as a text that is no number. The note of
    // blanks below becomes nullopt instead of an empty note.
    s.platformCommission = QString();
    s.deliveryNote = QStringLiteral("  ");
    s.deliveryReminderDate = DateTime::fromLocal(2027, 1, 5);
    s.deliveryReminderText = QStringLiteral("Llamar");
    s.cashOnDelivery = true;
    const SaleRequest on = requestOf(s);
    QCOMPARE(on.shippingProvider, std::optional(QStringLiteral("Andreani")));
    QCOMPARE(on.shippingStatus, std::optional(QStringLiteral("Pendiente")));
    QCOMPARE(on.trackingNumber, std::optional(QStringLiteral("AR123")));
    QCOMPARE(on.shippingCost, std::optional(1500.5));
    QCOMPARE(on.marketplaceCommission, std::optional(0.0));
    QCOMPARE(on.deliveryNote, std::nullopt);
    QCOMPARE(on.deliveryReminderNotes, std::optional(QStringLiteral("Llamar")));
    QVERIFY(on.deliveryReminderDate);
    QVERIFY(on.isCashOnDelivery);

    // Only the tick changes; the typed carrier, costs and reminder stay in the state. The empty
    // fields below therefore come from the flag alone, and ticking it again would bring the values
    // back.
    s.shippingRequired = false;
    const SaleRequest off = requestOf(s);
    QCOMPARE(off.shippingProvider, std::nullopt);
    QCOMPARE(off.shippingStatus, std::nullopt);
    QCOMPARE(off.trackingNumber, std::nullopt);
    QCOMPARE(off.shippingCost, std::nullopt);
    QCOMPARE(off.marketplaceCommission, std::nullopt);
    QCOMPARE(off.deliveryReminderDate, std::nullopt);
    QCOMPARE(off.deliveryReminderNotes, std::nullopt);
    QVERIFY(!off.isCashOnDelivery);
}

void CheckoutStateTest::shippingAmountsThatAreNoNumbersAreRefused_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("commission");
    QTest::newRow("cost") << "abc" << "0.00";
    // Two dots make no number, so the text is refused and not read as 1500. The other amount in
    // each row is valid, which ties the refusal to one field.
    QTest::newRow("commission") << "0"
                                << "1.500.00";
}

void CheckoutStateTest::shippingAmountsThatAreNoNumbersAreRefused()
{
    QFETCH(QString, cost);
    QFETCH(QString, commission);
    CheckoutState s = state(1000);
    s.shippingRequired = true;
    s.shippingCost = cost;
    s.platformCommission = commission;
    const auto request = checkoutSaleRequest(s, xReceiptKind());
    QVERIFY(std::holds_alternative<QString>(request));
    // The refusal quotes the text that could not be read: the cost in the first row, the
    // commission in the second.
    QCOMPARE(std::get<QString>(request), notANumberMessage(cost == QLatin1String("abc") ? cost : commission));
    // The same unreadable texts are accepted once shipping is unticked, so a leftover in a hidden
    // field cannot block a sale.
    s.shippingRequired = false;
    QVERIFY(std::holds_alternative<SaleRequest>(checkoutSaleRequest(s, xReceiptKind())));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is declared in this source file itself.
QTEST_GUILESS_MAIN(CheckoutStateTest)
#include "tst_checkout_state.moc"
