#pragma once

#include "pos/cart/CartLine.h"

#include "app/Outcome.h"
#include "data/BusinessProfile.h"
#include "data/CardTransaction.h"
#include "data/CheckRecord.h"
#include "data/Client.h"
#include "data/Sale.h"
#include "data/Voucher.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The payment method of a sale on the client's current account.
inline QString currentAccountMethod()
{
    return QStringLiteral("Cuenta Corriente");
}

// What the checkout confirms: the cart, the client, the payment and the receipt asked for.
struct SaleRequest
{
    QString syncId; // made when the checkout opens: one sale per checkout
    QStringList appliedPromoNames; // one entry per applied promotion result
    QStringList appliedVoucherCodes; // upper case, as the checkout applied them
    QList<CartLine> lines;
    std::optional<Client> client;
    std::optional<QString> deliveryNote;
    double vouchersAmount = 0; // what the vouchers may pay; never more than the total is taken
    double total = 0; // the cart subtotal less the promotions, not below 0, before vouchers
    std::optional<DateTime> deliveryReminderDate;
    std::optional<QString> deliveryReminderNotes;
    QString receiptKind; // "Factura A", "Factura B", "Factura C", "Factura M", "Comprobante X (Uso Interno)"
    bool isCashOnDelivery = false;
    std::optional<double> marketplaceCommission;
    QString paymentMethod;
    BusinessProfile settings; // as the checkout loaded it
    std::optional<double> shippingCost;
    std::optional<QString> shippingProvider;
    std::optional<QString> shippingStatus;
    std::optional<QString> trackingNumber;
    std::optional<CheckRecord> cheque; // stored with the sale, its saleId set
    std::optional<CardTransaction> cardCoupon; // likewise
};

// The answer of a sale write: on success the stored sale and, in message, a warning for the
// cashier (empty when there is none); otherwise why nothing was stored. A credit note also
// answers the voucher it gave for the vouchers' share of its credit.
struct SaleOutcome
{
    Outcome outcome;
    std::optional<Sale> sale;
    std::optional<Voucher> voucher;

    static SaleOutcome stored(Sale sale, QString warning = QString())
    {
        return {Outcome::success(std::move(warning)), std::move(sale), std::nullopt};
    }
    static SaleOutcome refused(QString text)
    {
        return {Outcome::failure(std::move(text)), std::nullopt, std::nullopt};
    }
};
