/*
 * Gathers what a sale's receipt prints: makeReceiptFacts() copies the settings and the sale, loads
 * the logo and settles headings and amounts, so that layouts need not work out totals or their
 * signs.
 */
#include "ReceiptFacts.h"

#include "ReceiptLogo.h"
#include "ReceiptStyle.h"
#include "app/TextFormat.h"

#include <cmath>

namespace {

// The divisor of a sale without its own net: a fixed 21 % rate.
constexpr double kDefaultVatDivisor = 1.21;

QString nonEmpty(const std::optional<QString> &text, const QString &fallback)
{
    return hasText(text) ? *text : fallback;
}

} // namespace

QString receiptNumberLine(const Sale &sale)
{
    if (!sale.pointOfSale || !sale.invoiceNumber)
        return QStringLiteral("Comprobante Nº #%1").arg(sale.id);
    return QStringLiteral("Nº ") + receiptNumberText(*sale.pointOfSale, *sale.invoiceNumber);
}

ShownAmounts shownAmounts(const Sale &sale)
{
    // The net keeps its sign until the VAT is derived. A credit note of -121 without its own net
    // gives -100 here and a VAT of 21; subtracting an absolute net would give 221.
    const double signedNet = sale.netAmount.value_or(sale.total / kDefaultVatDivisor);
    ShownAmounts shown;
    shown.total = std::abs(sale.total);
    shown.net = std::abs(signedNet);
    shown.vat = sale.vatAmount ? std::abs(*sale.vatAmount) : std::abs(sale.total - signedNet);
    shown.exempt = std::abs(sale.exemptAmount.value_or(0));
    return shown;
}

ReceiptFacts makeReceiptFacts(bool exchangeTicket, const BusinessProfile &settings,
                              const Sale &sale)
{
    ReceiptFacts facts;
    facts.exchangeTicket = exchangeTicket;
    facts.settings = settings;
    facts.sale = sale;
    facts.logo = loadReceiptLogo(settings.logoPath);
    facts.isCreditNote = sale.isCreditNote();
    // The order of the tests decides the heading. An exchange ticket wins over everything else,
    // and a credit note is tested before the fiscal flag, so a non-fiscal one still reads "NOTA DE
    // CRÉDITO", with "NC-X" when it has no letter.
    if (exchangeTicket) {
        facts.heading = QStringLiteral("TICKET DE CAMBIO");
        facts.subheading = QStringLiteral("Válido para cambios de mercadería");
    } else if (facts.isCreditNote) {
        facts.heading = QStringLiteral("NOTA DE CRÉDITO ")
                        + nonEmpty(sale.invoiceLetter, QStringLiteral("NC-X"));
        facts.subheading = receiptNumberLine(sale);
    } else if (!sale.isFiscal) {
        facts.heading = QStringLiteral("COMPROBANTE DE VENTA (X)");
        facts.subheading = QStringLiteral("Nº #%1").arg(sale.id);
    } else {
        facts.heading
            = QStringLiteral("FACTURA ") + nonEmpty(sale.invoiceLetter, QStringLiteral("B"));
        facts.subheading = receiptNumberLine(sale);
    }
    facts.dateText = dateTimeText(sale.date);
    facts.shown = shownAmounts(sale);
    return facts;
}
