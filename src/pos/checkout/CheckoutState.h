#pragma once

#include "pos/cart/CartLine.h"
#include "pos/promotions/AppliedPromotion.h"

#include "data/BusinessProfile.h"
#include "data/Client.h"
#include "data/storage/DateTime.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed choices of the checkout, in the order they are offered.
QStringList paymentMethods();
QStringList cardBrands();
QStringList cardTerminals();
QList<int> cardInstalmentOptions();
QStringList shippingCarriers();
QList<int> quickCashAmounts();
QString xReceiptKind(); // "Comprobante X (Uso Interno)"

// The receipt kinds a user with these keys may make for the business: "billing.arca" gives
// the invoice letters ARCA accepts for the issuer ("Factura A", "Factura B" and "Factura M"
// for a "Responsable Inscripto", "Factura C" otherwise), "billing.blank" the X receipt, last.
QStringList offeredReceiptKinds(const QSet<QString> &permissions, const std::optional<QString> &vatCondition);
// The kind chosen at opening: without ARCA billing enabled the X receipt when it is offered
// (an invoice would be refused at the confirmation); otherwise "Factura A" for a registered
// client of a "Responsable Inscripto" business, "Factura B" for anyone else there, else the
// first offered.
QString preselectedReceiptKind(const QStringList &offered,
                               const std::optional<QString> &vatCondition,
                               const std::optional<Client> &client, bool arcaBillingEnabled);

// The working state of one checkout, from its opening to its dialog's closing. Texts hold
// what the fields show, numbers are read from them when needed.
struct CheckoutState
{
    QString syncId; // the sale's: every confirmation of this checkout passes it
    QList<CartLine> lines;
    double promotionDiscount = 0;
    QList<AppliedPromotion> appliedPromotions;
    double total = 0; // before vouchers, never below 0
    std::optional<Client> client;
    BusinessProfile settings;
    QSet<QString> permissions;
    QStringList offeredKinds;
    QString receiptKind;
    QString paymentMethod = QStringLiteral("Efectivo");
    QString amountReceived;
    bool amountReceivedTyped = false; // the cashier wrote in "Paga con": vouchers leave it alone
    QString chequeBank;
    QString chequeNumber;
    QString chequeIssuer;
    QString chequeTaxRate = QStringLiteral("1.2");
    DateTime chequePaymentDate;
    QString cardBrand = QStringLiteral("Visa");
    int instalments = 1;
    QString cardTerminal = QStringLiteral("Posnet / Payway");
    QString cardCoupon;
    QString cardCommissionRate = QStringLiteral("0.8");
    bool shippingRequired = false;
    QString shippingCarrier = QStringLiteral("Mercado Libre");
    QString trackingNumber;
    QString platformCommission = QStringLiteral("0.00");
    QString shippingCost = QStringLiteral("0.00");
    bool cashOnDelivery = false;
    QString deliveryNote;
    std::optional<DateTime> deliveryReminderDate;
    QString deliveryReminderText;
    QString voucherCodeEntry;
    QStringList appliedVoucherCodes;
    double voucherAmount = 0;
    bool giftTicket = false;
    bool processing = false;
};

// A fresh state for the cart: the total is the lines' subtotal less the promotions' discount,
// not below 0; received is that total with two decimals; the cheque issuer starts with the
// client's name and its payment date 30 days after now.
CheckoutState newCheckoutState(const QList<CartLine> &lines, double promotionDiscount,
                               const QList<AppliedPromotion> &promotions, const std::optional<Client> &client,
                               const BusinessProfile &settings, const QSet<QString> &permissions);

// The figures the dialog shows and the cheque or coupon stores, derived from the state.
struct CheckoutAmounts
{
    double remaining = 0; // total less vouchers, not below 0
    double received = 0;  // the typed amount, or the remaining amount when it is not a number
    double change = 0;    // received less remaining; below 0 is what is still missing
    double chequeTaxRate = 1.2;
    double chequeTax = 0;
    double chequeNet = 0;
    double cardCommissionRate = 0.8;
    double cardCommission = 0;
    double cardNet = 0;
};
CheckoutAmounts checkoutAmounts(const CheckoutState &state);

// Applies a checked voucher: its code and amount join the state, and "Paga con" follows the
// rest left to pay until the cashier writes in it.
void addAppliedVoucher(CheckoutState &state, const QString &code, double amount);

bool isCardMethod(const QString &method);
// The commission rate text a card choice writes: "0.8" for debit, "1.8" for credit in one
// instalment, 0.9 per instalment plus 1.8 for more ("4.5", "7.2", "18.0").
QString cardCommissionRateText(const QString &method, int instalments);
