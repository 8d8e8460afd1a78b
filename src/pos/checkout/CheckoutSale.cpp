/*
 * Turns the state of a checkout into the request for the sales service. checkoutSaleRequest copies
 * the cart, client and payment, reads the shipping texts as numbers, and returns a message instead
 * of a request at the first one that fails. Only then does it derive the amounts from the state
 * and pass them to the builder of the cheque or card coupon, so both records rest on the figures
 * of checkoutAmounts.
 */
#include "CheckoutSale.h"

#include "app/TypedNumber.h"

namespace {

constexpr qint64 kDayUs = 24LL * 3600 * 1000000;

// Text of spaces alone counts as not filled in, which lets callers choose a fallback with
// value_or.
std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// A typed amount of the shipping box: empty is 0, anything else must be a number.
std::optional<double> shippingAmount(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return parseTypedNumber(text);
}

} // namespace

// Made out for what is left after vouchers, not for the sale total. Blank fields get placeholder
// texts; a blank issuer becomes the client's name, and without a client "Cliente POS".
CheckRecord checkoutCheque(const CheckoutState &state, const CheckoutAmounts &amounts)
{
    CheckRecord cheque;
    cheque.checkNumber = trimmedOrNone(state.chequeNumber).value_or(QStringLiteral("S/N"));
    cheque.bank = trimmedOrNone(state.chequeBank).value_or(QStringLiteral("Sin Banco"));
    cheque.amount = amounts.remaining;
    cheque.issuerName = trimmedOrNone(state.chequeIssuer)
                            .value_or(state.client ? state.client->name : QStringLiteral("Cliente POS"));
    cheque.clientName = state.client ? std::optional(state.client->name) : std::nullopt;
    cheque.clientId = state.client ? std::optional(state.client->id) : std::nullopt;
    cheque.issueDate = DateTime::now();
    cheque.paymentDate = state.chequePaymentDate;
    cheque.checkType = CheckType::ThirdParty;
    cheque.status = CheckStatus::InPortfolio;
    cheque.taxRate = amounts.chequeTaxRate;
    cheque.taxAmount = amounts.chequeTax;
    cheque.netAmount = amounts.chequeNet;
    return cheque;
}

// Any method other than "Tarjeta Débito" is treated as credit here, so callers check isCardMethod
// first.
CardTransaction checkoutCardCoupon(const CheckoutState &state, const CheckoutAmounts &amounts)
{
    const bool debit = state.paymentMethod == QStringLiteral("Tarjeta Débito");
    CardTransaction coupon = initCardTransaction();
    coupon.status = QStringLiteral("pending");
    coupon.cardBrand = state.cardBrand;
    coupon.cardType = debit ? QStringLiteral("Débito") : QStringLiteral("Crédito");
    coupon.installments = state.instalments;
    coupon.grossAmount = amounts.remaining;
    coupon.commissionRate = amounts.cardCommissionRate;
    coupon.commissionAmount = amounts.cardCommission;
    coupon.netAmount = amounts.cardNet;
    coupon.transactionDate = DateTime::now();
    // Debit is expected after 1 day whatever the instalments, credit in one instalment after 8,
    // and credit in more after 15. A credit sale in 3 instalments dated the 1st is thus estimated
    // for the 16th.
    const int days = debit ? 1 : (state.instalments <= 1 ? 8 : 15);
    // Counted from the coupon's own date, not from a second reading of the clock, so the distance
    // is exactly that many days.
    coupon.estimatedSettlementDate = coupon.transactionDate.addMicroseconds(days * kDayUs);
    coupon.authorizationCode = trimmedOrNone(state.cardCoupon);
    coupon.terminalName = state.cardTerminal;
    coupon.clientName = state.client ? std::optional(state.client->name) : std::nullopt;
    coupon.clientId = state.client ? std::optional(state.client->id) : std::nullopt;
    return coupon;
}

std::variant<SaleRequest, QString> checkoutSaleRequest(const CheckoutState &state, const QString &receiptKind)
{
    SaleRequest request;
    request.syncId = state.syncId;
    for (const AppliedPromotion &applied : state.appliedPromotions)
        request.appliedPromoNames.append(applied.promotion.name);
    request.appliedVoucherCodes = state.appliedVoucherCodes;
    request.lines = state.lines;
    request.client = state.client;
    // The total stays as it was before vouchers, and their sum travels beside it; subtracting it
    // here as well would put a reduced total next to the same vouchers.
    request.vouchersAmount = state.voucherAmount;
    request.total = state.total;
    request.receiptKind = receiptKind;
    request.paymentMethod = state.paymentMethod;
    request.settings = state.settings;
    // Shipping texts are read only while the box is ticked, so a wrong entry left in an unticked
    // one can't block the sale. The cost is checked before the commission, so with both wrong the
    // message names the cost.
    if (state.shippingRequired) {
        const std::optional<double> cost = shippingAmount(state.shippingCost);
        if (!cost)
            return notANumberMessage(state.shippingCost);
        const std::optional<double> commission = shippingAmount(state.platformCommission);
        if (!commission)
            return notANumberMessage(state.platformCommission);
        request.shippingCost = cost;
        request.marketplaceCommission = commission;
        request.deliveryNote = trimmedOrNone(state.deliveryNote);
        request.deliveryReminderDate = state.deliveryReminderDate;
        request.deliveryReminderNotes = trimmedOrNone(state.deliveryReminderText);
        request.isCashOnDelivery = state.cashOnDelivery;
        request.shippingProvider = state.shippingCarrier;
        request.shippingStatus = QStringLiteral("Pendiente");
        request.trackingNumber = trimmedOrNone(state.trackingNumber);
    }
    // At most one of cheque and coupon is set; cash, transfer and account sales carry neither.
    const CheckoutAmounts amounts = checkoutAmounts(state);
    if (state.paymentMethod == QLatin1String("Cheque"))
        request.cheque = checkoutCheque(state, amounts);
    else if (isCardMethod(state.paymentMethod))
        request.cardCoupon = checkoutCardCoupon(state, amounts);
    return request;
}
