/*
 * Writes a sale as a plain-text message by collecting lines in a list and joining them at the end.
 * The order is business, heading, client and payment, items, totals, then a closing text, with
 * dashed separators between the blocks. The fiscal flag decides whether VAT details and the
 * authorisation appear, and the exchange flag replaces the heading and skips the totals.
 */
#include "WhatsAppReceiptText.h"

#include "ReceiptFacts.h"
#include "ReceiptPayment.h"
#include "ReceiptStyle.h"
#include "SaleReceiptTexts.h"
#include "app/TextFormat.h"
#include "data/Money.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kSeparator(40, QLatin1Char('-'));

// The sign is dropped because the wording already says whether money is paid or credited; -1500
// and 1500 read the same. The currency sign is in the callers' templates, not here.
QString amount(double value)
{
    return formatFixed(std::abs(value));
}

void addHeading(QStringList &lines, bool exchangeTicket, const Sale &sale)
{
    // The order of the tests matters: an exchange ticket hides the kind of sale it copies, and a
    // credit note is named as one even when it is not fiscal. What remains after the third test is
    // a fiscal invoice.
    if (exchangeTicket) {
        lines << QStringLiteral("🎁 *TICKET DE CAMBIO*")
              << QStringLiteral("Válido para cambios de mercadería");
    } else if (sale.isCreditNote()) {
        lines << QStringLiteral("🔄 *NOTA DE CRÉDITO %1*")
                     .arg(invoiceLetterOr(sale, QStringLiteral("NC-X")))
              << receiptNumberLine(sale);
    } else if (!sale.isFiscal) {
        lines << QStringLiteral("📄 *COMPROBANTE DE VENTA (X)* Nº #%1").arg(sale.id);
    } else {
        lines << QStringLiteral("📄 *FACTURA %1*").arg(invoiceLetterOr(sale, QStringLiteral("B")))
              << receiptNumberLine(sale);
    }
}

// A line's VAT rate shows on a fiscal receipt only.
QString itemLine(const SaleItem &item, bool withRate)
{
    // All three values go into one arg call, which fills the markers in a single pass. With
    // chained calls, a product name containing "%3" would be taken for a marker.
    QString line = QStringLiteral("• %1x %2 - $%3")
                       .arg(itemQuantityText(item), itemNameText(item),
                            amount(item.subtotal.value_or(0)));
    // The rate must be set, so the 21% that vatRateText gives for a missing rate is never printed
    // here.
    if (withRate && item.vatRate)
        line += QStringLiteral(" (IVA %1)").arg(vatRateText(item.vatRate));
    return line;
}

void addTotals(QStringList &lines, const Sale &sale)
{
    const ShownAmounts shown = shownAmounts(sale);
    // Only a fiscal receipt discriminates VAT.
    if (sale.isFiscal)
        lines << QStringLiteral("Base Neta: $%1 | IVA: $%2")
                     .arg(amount(shown.net), amount(shown.vat));
    lines << (sale.isCreditNote() ? QStringLiteral("*TOTAL ACREDITADO: $%1*")
                                  : QStringLiteral("*TOTAL A PAGAR: $%1*"))
                 .arg(amount(shown.total));
    // A line without an amount is written as its label alone, which avoids a trailing space.
    for (const PaymentLine &line : voucherPaymentLines(sale))
        lines << (line.amount.isEmpty() ? line.label : line.label + QLatin1Char(' ') + line.amount);
    // Everything below is the fiscal authorisation, so a non-fiscal sale or one without a CAE ends
    // here. New lines meant for every receipt must go above this test.
    if (!sale.isFiscal || !hasText(sale.cae))
        return;
    lines << kSeparator << QStringLiteral("🏛️ *CAE:* ") + *sale.cae;
    if (sale.caeVoidDate)
        lines << QStringLiteral("⏳ *Vto. CAE:* ") + dateText(*sale.caeVoidDate);
    lines << QStringLiteral("Comprobante Autorizado por AFIP/ARCA");
}

} // namespace

QString whatsAppReceiptText(bool exchangeTicket, const BusinessProfile &settings, const Sale &sale)
{
    QStringList lines;
    lines << QStringLiteral("🧾 *%1*").arg(settings.businessName.toUpper());
    if (hasText(settings.taxId))
        lines << QStringLiteral("CUIT: ") + *settings.taxId;
    if (hasText(settings.address))
        lines << QStringLiteral("📍 ") + *settings.address;
    lines << kSeparator;
    addHeading(lines, exchangeTicket, sale);
    lines << QStringLiteral("📅 Fecha: ") + dateTimeText(sale.date)
          << QStringLiteral("👤 Cliente: ")
                 + sale.clientName.value_or(QStringLiteral("Consumidor Final"));
    if (hasText(sale.clientDocument))
        lines << QStringLiteral("💳 Doc/CUIT: ") + *sale.clientDocument;
    lines << QStringLiteral("💰 Pago: ") + paymentMethodText(sale) << kSeparator
          << (sale.isCreditNote() ? QStringLiteral("*ÍTEMS ANULADOS/DEVUELTOS:*")
                                  : QStringLiteral("*DETALLE DE COMPRA:*"));
    for (const SaleItem &item : sale.items)
        lines << itemLine(item, sale.isFiscal);
    lines << kSeparator;
    // The item lines above still carry their amounts on an exchange ticket; only the totals and
    // the authorisation are left out.
    if (!exchangeTicket)
        addTotals(lines, sale);
    lines << kSeparator
          << (hasText(settings.receiptFooter)
                  ? *settings.receiptFooter
                  : QStringLiteral("¡Muchas gracias por su confianza!"));
    // join puts breaks only between lines, so the last one is added by hand.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
