/*
 * Spends vouchers against an amount in the order of their codes. One function takes what it can
 * and stores each changed voucher at once; the other runs it and turns a shortfall into an error.
 * By then vouchers have already been written, so the caller must let the error end its transaction
 * without a commit.
 */
#include "VoucherConsumption.h"

#include "Money.h"
#include "VoucherQueries.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Amounts closer than this count as equal, so that sums of decimal amounts cover exactly.
constexpr double kTolerance = 0.000001;

} // namespace

VoucherConsumption consumeAvailableVouchers(WriteTxn &txn, const QStringList &codes, double amount)
{
    // The negated comparison also refuses NaN, for which every comparison is false.
    if (!(amount >= 0) || std::isinf(amount))
        throw DatabaseError(QStringLiteral("El importe a cubrir con vales no es válido."));
    const Collection<Voucher> vouchers = voucherCollection(txn.database());
    const DateTime now = DateTime::now();
    double left = amount;
    QSet<QString> seen;
    QStringList refused;
    QList<double> taken;
    for (const QString &code : codes) {
        // Appended before any check can skip the code, so taken stays parallel to codes.
        taken << 0;
        // Once the amount is covered, further codes are neither looked up nor listed as refused.
        if (!(left > kTolerance))
            continue;
        if (seen.contains(code)) {
            refused << code + QStringLiteral(" (repetido)");
            continue;
        }
        seen.insert(code);
        std::optional<Voucher> voucher = filterVouchersByCode(vouchers.query(), code).first();
        if (!voucher) {
            refused << code + QStringLiteral(" (no existe)");
            continue;
        }
        if (voucher->isDeleted) {
            refused << code + QStringLiteral(" (eliminado)");
            continue;
        }
        if (voucher->isUsed || !(voucher->remainingAmount > 0)) {
            refused << code + QStringLiteral(" (ya usado)");
            continue;
        }
        // With 30 left, a voucher of 50 gives 30 and keeps 20. With 80 left it gives all 50, is
        // marked used, and 30 remains for the next code.
        if (left < voucher->remainingAmount - kTolerance) {
            taken.last() = left;
            voucher->remainingAmount -= left;
            left = 0;
        } else {
            taken.last() = voucher->remainingAmount;
            // A voucher may exceed what is left by less than the tolerance and still be emptied
            // here; the floor keeps left from going below zero.
            left = std::max(0.0, left - voucher->remainingAmount);
            voucher->remainingAmount = 0;
            voucher->isUsed = true;
            voucher->usedDate = now;
        }
        // The balance has changed, so the record counts as unsynced again.
        voucher->isSynced = false;
        voucher->lastUpdated = now;
        vouchers.put(txn, *voucher);
    }
    // A remainder within the tolerance reports the full amount, so consumeVouchers then computes a
    // shortfall of exactly 0.
    return {left > kTolerance ? amount - left : amount, taken, refused};
}

VoucherConsumption consumeVouchers(WriteTxn &txn, const QStringList &codes, double amount)
{
    const VoucherConsumption consumption = consumeAvailableVouchers(txn, codes, amount);
    const double left = amount - consumption.consumed;
    const QStringList &refused = consumption.refused;
    if (left > kTolerance) {
        QString message =
            QStringLiteral("Los vales aplicados no alcanzan para cubrir %1: faltan %2.")
                .arg(moneyText(amount), moneyText(left));
        if (!refused.isEmpty())
            message += QStringLiteral(" No se pudieron usar: %1.").arg(refused.join(QStringLiteral(", ")));
        throw DatabaseError(message);
    }
    return consumption;
}
