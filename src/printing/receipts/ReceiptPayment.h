#pragma once

#include "data/Sale.h"

#include <QList>
#include <QString>

#include <optional>

// How a sale was paid, as its receipts show it.

// The payment method, with the credit card's instalments when the sale keeps them
// ("Tarjeta Crédito (3 cuotas)", "Tarjeta Crédito (1 cuota)").
QString paymentMethodText(const Sale &sale);

// One voucher the sale used; its amount is unknown on a sale that did not keep it and used
// more than one voucher.
struct VoucherUse
{
    QString code;
    std::optional<double> amount;
};

// What paid a sale partly with vouchers: each voucher, their sum and what the method paid
// (the total less the vouchers). Empty for a credit note or a sale without vouchers.
struct VoucherPayment
{
    QList<VoucherUse> vouchers;
    double vouchersTotal = 0;
    double byMethod = 0;

    bool isEmpty() const { return vouchers.isEmpty(); }
    // Whether every voucher shows its amount; otherwise their sum is shown on its own line.
    bool knowsEachAmount() const;
};
VoucherPayment voucherPayment(const Sale &sale);

// "Vale VCH-1A2B3C4D:" for a voucher's line, "Pagado con Efectivo:" for the method's.
QString voucherLineLabel(const VoucherUse &voucher);
QString paidByMethodLabel(const Sale &sale);

// The lines every receipt shows after the total of a sale paid partly with vouchers: one per
// voucher with its code and amount (their sum on its own "Vales:" line when the amounts are not
// known), then what the payment method paid. None for other sales.
struct PaymentLine
{
    QString label;
    QString amount;
};
QList<PaymentLine> voucherPaymentLines(const Sale &sale);
