/*
 * Holds the rules of a checkout: the choices it offers, the state it opens with and the amounts
 * derived from that state. newCheckoutState works out the total, then the receipt kinds allowed by
 * the permissions, then the one to preselect among them. Fields keep their typed text, and
 * checkoutAmounts turns it into numbers at each call, so no derived amount can go stale in the
 * state. addAppliedVoucher is the step that changes the state later and uses the same calculation
 * to refresh the received amount.
 */
#include "CheckoutState.h"

#include "app/TypedNumber.h"
#include "data/Money.h"

#include <algorithm>

namespace {

const QString kResponsableInscripto = QStringLiteral("Responsable Inscripto");

constexpr qint64 kDayUs = 24LL * 3600 * 1000000;

} // namespace

QStringList paymentMethods()
{
    return {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Débito"), QStringLiteral("Tarjeta Crédito"),
            QStringLiteral("Transferencia"), QStringLiteral("Cheque"), QStringLiteral("Cuenta Corriente")};
}

QStringList cardBrands()
{
    return {QStringLiteral("Visa"), QStringLiteral("Mastercard"), QStringLiteral("Cabal"), QStringLiteral("Amex"),
            QStringLiteral("Naranja"), QStringLiteral("Maestro"), QStringLiteral("Otra")};
}

QStringList cardTerminals()
{
    return {QStringLiteral("Posnet / Payway"), QStringLiteral("Mercado Pago"), QStringLiteral("Clover"),
            QStringLiteral("Otra")};
}

QList<int> cardInstalmentOptions()
{
    return {1, 3, 6, 12, 18, 24};
}

QStringList shippingCarriers()
{
    return {QStringLiteral("Mercado Libre"), QStringLiteral("Correo Argentino"), QStringLiteral("Andreani"),
            QStringLiteral("OCA"), QStringLiteral("Otro")};
}

QList<int> quickCashAmounts()
{
    return {1000, 2000, 5000, 10000, 20000};
}

QString xReceiptKind()
{
    return QStringLiteral("Comprobante X (Uso Interno)");
}

// A missing VAT condition compares unequal to "Responsable Inscripto" and so leads to "Factura C".
// With neither permission the list is empty.
QStringList offeredReceiptKinds(const QSet<QString> &permissions, const std::optional<QString> &vatCondition)
{
    QStringList kinds;
    if (permissions.contains(QStringLiteral("billing.arca"))) {
        if (vatCondition == kResponsableInscripto)
            kinds << QStringLiteral("Factura A") << QStringLiteral("Factura B") << QStringLiteral("Factura M");
        else
            kinds << QStringLiteral("Factura C");
    }
    if (permissions.contains(QStringLiteral("billing.blank")))
        kinds << xReceiptKind();
    return kinds;
}

// Apart from the empty string for an empty offer, the answer is always one of the offered kinds.
// With ARCA billing off and no X receipt on offer, the choice goes on to the invoice letters.
QString preselectedReceiptKind(const QStringList &offered,
                               const std::optional<QString> &vatCondition,
                               const std::optional<Client> &client, bool arcaBillingEnabled)
{
    if (offered.isEmpty())
        return QString();
    if (!arcaBillingEnabled && offered.contains(xReceiptKind()))
        return xReceiptKind();
    if (vatCondition == kResponsableInscripto) {
        const QString letter = client && client->accountType == kResponsableInscripto ? QStringLiteral("Factura A")
                                                                                       : QStringLiteral("Factura B");
        // The letter may be missing, for instance when the user has only "billing.blank"; then the
        // first offered kind is taken.
        if (offered.contains(letter))
            return letter;
    }
    return offered.first();
}

CheckoutState newCheckoutState(const QList<CartLine> &lines, double promotionDiscount,
                               const QList<AppliedPromotion> &promotions, const std::optional<Client> &client,
                               const BusinessProfile &settings, const QSet<QString> &permissions)
{
    CheckoutState state;
    state.lines = lines;
    state.promotionDiscount = promotionDiscount;
    state.appliedPromotions = promotions;
    // A discount of 2000 on a subtotal of 1500 gives 0, not -500.
    state.total = std::max(0.0, cartSubtotal(lines) - promotionDiscount);
    state.client = client;
    state.settings = settings;
    state.permissions = permissions;
    state.offeredKinds = offeredReceiptKinds(permissions, settings.vatCondition);
    // Reads offeredKinds and therefore has to follow the line that fills it.
    state.receiptKind = preselectedReceiptKind(state.offeredKinds, settings.vatCondition, client,
                                               settings.enableArcaBilling);
    state.amountReceived = formatFixed(state.total);
    state.chequeIssuer = client ? client->name : QString();
    state.chequePaymentDate = DateTime::now().addMicroseconds(30 * kDayUs);
    return state;
}

void addAppliedVoucher(CheckoutState &state, const QString &code, double amount)
{
    state.appliedVoucherCodes.append(code);
    // The sum has to grow before the remaining amount is read. With a total of 1000, a voucher of
    // 300 changes the received text to "700.00", and a further one of 900 to "0.00".
    state.voucherAmount += amount;
    if (!state.amountReceivedTyped)
        state.amountReceived = formatFixed(checkoutAmounts(state).remaining);
}

bool isCardMethod(const QString &method)
{
    return method == QStringLiteral("Tarjeta Débito") || method == QStringLiteral("Tarjeta Crédito");
}

// Debit ignores the instalments. For credit, 12 instalments give 12 * 0.9 + 1.8 = 12.6 and 24 give
// 23.4.
QString cardCommissionRateText(const QString &method, int instalments)
{
    if (method == QStringLiteral("Tarjeta Débito"))
        return QStringLiteral("0.8");
    if (instalments <= 1)
        return QStringLiteral("1.8");
    return shortestDecimalText(instalments * 0.9 + 1.8);
}

CheckoutAmounts checkoutAmounts(const CheckoutState &state)
{
    CheckoutAmounts a;
    a.remaining = std::max(0.0, state.total - state.voucherAmount);
    // An unreadable amount counts as exact payment, so the change is 0. A typed 5000 against 8000
    // gives a change of -3000.
    a.received = parseTypedNumber(state.amountReceived).value_or(a.remaining);
    a.change = a.received - a.remaining;
    a.chequeTaxRate = parseTypedNumber(state.chequeTaxRate).value_or(1.2);
    a.chequeTax = a.chequeTaxRate / 100 * a.remaining;
    a.chequeNet = a.remaining - a.chequeTax;
    // Used only when the rate text is not a number; it depends on the method, not on the
    // instalments.
    const double cardDefault = state.paymentMethod == QStringLiteral("Tarjeta Débito") ? 0.8 : 1.8;
    a.cardCommissionRate = parseTypedNumber(state.cardCommissionRate).value_or(cardDefault);
    a.cardCommission = a.cardCommissionRate / 100 * a.remaining;
    a.cardNet = a.remaining - a.cardCommission;
    return a;
}
