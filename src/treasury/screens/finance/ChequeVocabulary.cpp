/*
 * Holds the fixed wording, colour and icon for a cheque's status, the two orders in which statuses
 * are listed, and the withholding text. The tables are built once, on first use, and handed out by
 * reference, so callers may keep those references.
 */
#include "ChequeVocabulary.h"

#include "treasury/TreasuryFigures.h"

#include "data/Money.h"

// The lookup goes by position: the status's integer value is the index into the table, and the
// row's own status field is not compared. A new status therefore needs a row at its own index, and
// at() accepts no value past the last row.
const ChequeStatusWords &chequeStatusWords(CheckStatus status)
{
    static const QList<ChequeStatusWords> words{
        {CheckStatus::InPortfolio, QStringLiteral("EN CARTERA"), QStringLiteral("En Cartera"),
         QStringLiteral("En Cartera"), QStringLiteral("En Cartera"), QColor(0x19, 0x76, 0xD2),
         IconKind::Wallet},
        {CheckStatus::Deposited, QStringLiteral("DEPOSITADO"),
         QStringLiteral("Depositado en Banco"), QStringLiteral("Depositados"),
         QStringLiteral("Depositados"), QColor(0x00, 0x89, 0x7B), IconKind::Storefront},
        {CheckStatus::Cleared, QStringLiteral("COBRADO / ACREDITADO"),
         QStringLiteral("Cobrado / Acreditado"), QStringLiteral("Cobrados / Acreditados"),
         QStringLiteral("Cobrados"), QColor(0x38, 0x8E, 0x3C), IconKind::TaskDone},
        {CheckStatus::TransferredToSupplier, QStringLiteral("ENTREGADO A PROVEEDOR"),
         QStringLiteral("Entregado a Proveedor"), QStringLiteral("Entregados a Prov."),
         QStringLiteral("Entregados a Proveedor"), QColor(0x7B, 0x1F, 0xA2),
         IconKind::ArrowForward},
        {CheckStatus::Bounced, QStringLiteral("RECHAZADO"),
         QStringLiteral("Rechazado (Sin Fondos)"), QStringLiteral("Rechazados"),
         QStringLiteral("Rechazados"), QColor(0xD3, 0x2F, 0x2F), IconKind::Close},
        {CheckStatus::ReturnedToClient, QStringLiteral("DEVUELTO"),
         QStringLiteral("Devuelto al Cliente"), QStringLiteral("Devueltos"),
         QStringLiteral("Devueltos"), QColor(0x61, 0x61, 0x61), IconKind::ArrowBack},
    };
    return words.at(int(status));
}

const QList<CheckStatus> &chequeStripOrder()
{
    static const QList<CheckStatus> order{
        CheckStatus::InPortfolio,           CheckStatus::Deposited, CheckStatus::Cleared,
        CheckStatus::TransferredToSupplier, CheckStatus::Bounced,   CheckStatus::ReturnedToClient};
    return order;
}

const QList<CheckStatus> &chequeMenuStatuses()
{
    static const QList<CheckStatus> statuses{
        CheckStatus::InPortfolio, CheckStatus::Deposited, CheckStatus::Cleared,
        CheckStatus::TransferredToSupplier, CheckStatus::Bounced};
    return statuses;
}

// For an amount of 1000 and a tax of 12 with no stored net or rate, the net is 1000 - 12 = 988 and
// the rate shown is 1.2. A stored net wins over the subtraction.
QString chequeTaxText(const CheckRecord &cheque)
{
    // Written as "not above 0" so that a NaN tax gives the empty text too, as do an absent, zero
    // or negative one.
    if (!cheque.taxAmount || !(*cheque.taxAmount > 0))
        return {};
    const double tax = *cheque.taxAmount;
    const double net = cheque.netAmount.value_or(amountOrZero(cheque.amount) - tax);
    return QStringLiteral("Impuesto (") + shortestDecimalText(cheque.taxRate.value_or(1.2))
           + QStringLiteral("%): -$") + formatFixed(tax) + QStringLiteral(" | Neto: $")
           + formatFixed(net);
}
