/*
 * Splits a sale's payment into vouchers and the rest in voucherPayment(), then words the result as
 * label and amount lines in voucherPaymentLines().
 */
#include "ReceiptPayment.h"

#include "data/Money.h"

#include <algorithm>
#include <cmath>

QString paymentMethodText(const Sale &sale)
{
    // A missing, zero or negative instalment count adds nothing to the method's name.
    if (!sale.cardInstallments || *sale.cardInstallments < 1)
        return sale.paymentMethod;
    const qint64 count = *sale.cardInstallments;
    return sale.paymentMethod
           + (count == 1 ? QStringLiteral(" (1 cuota)")
                         : QStringLiteral(" (%1 cuotas)").arg(count));
}

bool VoucherPayment::knowsEachAmount() const
{
    return std::all_of(vouchers.begin(), vouchers.end(),
                       [](const VoucherUse &voucher) { return voucher.amount.has_value(); });
}

VoucherPayment voucherPayment(const Sale &sale)
{
    VoucherPayment payment;
    const double used = sale.appliedVouchersAmount.value_or(0);
    const QStringList codes = sale.appliedVoucherCodes.value_or(QStringList());
    // Written as !(used > 0), the test also turns away NaN, which used <= 0 would let through.
    if (sale.isCreditNote() || !(used > 0) || codes.isEmpty())
        return payment;
    payment.vouchersTotal = used;
    // Vouchers worth more than the sale leave 0 and not a negative payment: a total of 250 with
    // 300 used gives 0.
    payment.byMethod = std::max(0.0, sale.total - used);
    // The amounts kept with the sale count while they agree with its codes and its sum.
    const QList<double> kept = sale.appliedVoucherAmounts.value_or(QList<double>());
    double keptSum = 0;
    for (double amount : kept)
        keptSum += amount;
    // The half-cent tolerance absorbs rounding in the floating point sum. With codes A and B, 300
    // used and kept amounts of 300 and 0, A shows 300 and B is dropped below. With one kept amount
    // for two codes, both stay listed without an amount.
    const bool keptAgree = kept.size() == codes.size() && std::abs(keptSum - used) < 0.005;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        std::optional<double> amount;
        if (keptAgree)
            amount = kept.at(i);
        else if (codes.size() == 1)
            amount = used;
        // A voucher that paid nothing (already spent by the time of the sale) is not shown.
        if (amount && !(*amount > 0))
            continue;
        payment.vouchers << VoucherUse{codes.at(i), amount};
    }
    return payment;
}

QString voucherLineLabel(const VoucherUse &voucher)
{
    return QStringLiteral("Vale ") + voucher.code
           + (voucher.amount ? QStringLiteral(":") : QString());
}

QString paidByMethodLabel(const Sale &sale)
{
    return QStringLiteral("Pagado con ") + paymentMethodText(sale) + QLatin1Char(':');
}

QList<PaymentLine> voucherPaymentLines(const Sale &sale)
{
    const VoucherPayment payment = voucherPayment(sale);
    if (payment.isEmpty())
        return {};
    QList<PaymentLine> lines;
    for (const VoucherUse &voucher : payment.vouchers)
        lines << PaymentLine{voucherLineLabel(voucher),
                             voucher.amount ? deductionText(*voucher.amount) : QString()};
    // If a voucher's amount is unknown, the sum stands in for it: "Vale A" and "Vale B" without
    // amounts, then "Vales:" with the 300 both paid.
    if (!payment.knowsEachAmount())
        lines << PaymentLine{QStringLiteral("Vales:"), deductionText(payment.vouchersTotal)};
    lines << PaymentLine{paidByMethodLabel(sale), moneyText(payment.byMethod)};
    return lines;
}
