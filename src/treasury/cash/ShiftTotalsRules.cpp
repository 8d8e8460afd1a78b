/*
 * Decides which records count in a shift, under which method, and how amounts become cents. The
 * functions keep no running state, so the computation can apply them record by record in any
 * order.
 */
#include "ShiftTotalsRules.h"

#include "DeliveryCollection.h"
#include "ShiftTotalsMap.h"

#include "data/Money.h"

#include "data/OperatingExpense.h"
#include "data/Sale.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

qint64 amountCents(double amount)
{
    // llround has no defined result for NaN or infinity, so these become 0 first.
    if (!std::isfinite(amount))
        return 0;
    // Multiplying can fall just short of a whole number, as 19.99 * 100 does, and llround brings
    // it back to 1999; a plain cast would lose a cent.
    return qint64(std::llround(roundHalfAwayFromZero(amount, 2) * 100));
}

double centsAmount(qint64 cents)
{
    return double(cents) / 100;
}

QString paymentMethodKey(const QString &method, bool withSession)
{
    const QString m = method.trimmed().toLower();
    if (m.isEmpty() || m == QLatin1String("efectivo"))
        return kShiftCash;
    if (!withSession)
        return {};
    if (m == QStringLiteral("tarjeta débito") || m == QLatin1String("tarjeta debito"))
        return kShiftDebitCard;
    if (m == QStringLiteral("tarjeta crédito") || m == QLatin1String("tarjeta credito"))
        return kShiftCreditCard;
    // The tests run in order and this one matches part of the text, so a method naming both a
    // transfer and a cheque counts as a transfer.
    if (m.contains(QLatin1String("transferencia")))
        return kShiftTransfer;
    if (m.contains(QLatin1String("cheque")))
        return kShiftCheques;
    if (m.contains(QLatin1String("corriente")) || m == QLatin1String("fiado"))
        return kShiftCurrentAccount;
    // A wallet or any other method the drawer does not know takes cash's place.
    return kShiftCash;
}

bool accountPaymentMovesDrawer(const std::optional<QString> &method)
{
    // Stricter than paymentMethodKey: an unknown method, such as a wallet, counts as cash for a
    // sale but does not move the drawer here.
    const QString m = method.value_or(QString()).trimmed().toLower();
    return m.isEmpty() || m == QLatin1String("efectivo");
}

bool saleCounts(const Sale &sale)
{
    if (sale.isDeleted)
        return false;
    return !sale.isCashOnDelivery || isCollectedOnDelivery(sale);
}

qint64 saleMethodPartCents(const Sale &sale)
{
    const qint64 total = amountCents(sale.total);
    // The vouchers' share is a magnitude, whichever sign a credit note stored it with.
    const qint64 vouchers = std::abs(amountCents(sale.appliedVouchersAmount.value_or(0)));
    // Worked on magnitudes, with the sign put back after: a total of -100 with 30 in vouchers
    // gives -7000 cents, and vouchers of 130 on a sale of 100 give 0.
    const qint64 paid = std::max<qint64>(0, std::abs(total) - vouchers);
    return total < 0 ? -paid : paid;
}

bool expenseCountsAgainstDrawer(const OperatingExpense &expense)
{
    return expense.paidFromCashRegister;
}

bool isDrawerWithdrawal(const QString &category)
{
    // Lower-casing keeps accents, so accented words are listed in both spellings.
    static const QStringList withdrawalWords{
        QStringLiteral("retiro"),
        QStringLiteral("extracción"),
        QStringLiteral("extraccion"),
        QStringLiteral("depósito bancario"),
        QStringLiteral("deposito bancario"),
        QStringLiteral("caja fuerte"),
    };
    const QString c = category.trimmed().toLower();
    return std::any_of(withdrawalWords.begin(), withdrawalWords.end(),
                       [&](const QString &word) { return c.contains(word); });
}
