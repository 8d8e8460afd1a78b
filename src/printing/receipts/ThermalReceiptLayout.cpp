/*
 * Lays out a sale's receipt for the roll as one centred column, filled from top to bottom:
 * business, kind and client, items, amounts, fiscal authorisation, footer. Each helper appends its
 * nodes to the same page list, so the order of the calls is the order on paper. Optional texts go
 * through hasText, so an unset or empty one leaves no blank line. An exchange ticket takes the
 * same path but skips the amounts and asks for the item list and the authorisation block in their
 * reduced form.
 */
#include "ThermalReceiptLayout.h"

#include "ReceiptBlocks.h"
#include "ReceiptFacts.h"
#include "ReceiptPayment.h"
#include "ReceiptStyle.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/Layout.h"

namespace {


// Follows the same rule as the function of this name in SaleReceiptTexts, so a change to one needs
// the same change in the other for the roll and the WhatsApp message to agree. A quantity of 0 is
// set, so it goes to quantityText and is not replaced by "1".
QString itemQuantityText(const SaleItem &item)
{
    return item.quantity ? quantityText(*item.quantity) : QStringLiteral("1");
}

void addBusiness(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    const BusinessProfile &settings = facts.settings;
    if (!facts.logo.isNull()) {
        page << logoNode(facts.logo, 60) << layout::vspace(8);
    }
    page << layout::text(settings.businessName.toUpper(),
                         {.size = 14, .bold = true, .align = Qt::AlignHCenter});
    // The legal name prints only when it differs from the business name, so one name is not shown
    // twice. The comparison uses the stored spelling, not the upper-case text printed above, so a
    // difference in case alone still prints both.
    if (hasText(settings.legalName) && *settings.legalName != settings.businessName)
        page << layout::text(*settings.legalName, {.size = 9, .align = Qt::AlignHCenter});
    if (hasText(settings.taxId))
        page << layout::text(QStringLiteral("CUIT: ") + *settings.taxId,
                             {.size = 9, .align = Qt::AlignHCenter});
    if (hasText(settings.vatCondition))
        page << layout::text(QStringLiteral("IVA: ") + *settings.vatCondition,
                             {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.grossIncomeNumber))
        page << layout::text(QStringLiteral("IIBB: ") + *settings.grossIncomeNumber,
                             {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.address))
        page << layout::text(*settings.address, {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.phone))
        page << layout::text(QStringLiteral("Tel: ") + *settings.phone,
                             {.size = 8, .align = Qt::AlignHCenter});
    page << layout::rule(0.8);
}

void addKindAndClient(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    // This one flag switches text, fill and border together, so a credit note's box is red
    // throughout and other receipts get black on light grey.
    const bool red = facts.isCreditNote;
    page << layout::box(
        layout::column(
            {layout::text(facts.heading, {.size = 11,
                                          .bold = true,
                                          .color = red ? receiptPalette::kCreditText : Qt::black,
                                          .align = Qt::AlignHCenter}),
             layout::text(facts.subheading, {.size = 9, .align = Qt::AlignHCenter})},
            CrossAlign::Center),
        {.padding = QMarginsF(6, 3, 6, 3),
         .background = red ? receiptPalette::kCreditFill : receiptPalette::kLightGrey,
         .border = red ? receiptPalette::kCreditBorder : QColor(Qt::black),
         .borderWidth = 1});
    page << layout::vspace(4);
    page << layout::text(QStringLiteral("Fecha: ") + facts.dateText,
                         {.size = 8, .align = Qt::AlignHCenter});
    page << layout::text(QStringLiteral("Pago: ") + paymentMethodText(facts.sale),
                         {.size = 8, .align = Qt::AlignHCenter});

    const Sale &sale = facts.sale;
    // A name or a document is enough to open the client block. A VAT condition alone does not open
    // it, so a sale with neither name nor document shows no client lines at all.
    if (hasText(sale.clientName) || hasText(sale.clientDocument)) {
        page << layout::rule(0.5);
        QList<ColumnNode::Child> client;
        // Reached with no name when only the document is known; the line then reads "Cliente:
        // Consumidor Final" above the document.
        client << layout::text(QStringLiteral("Cliente: ")
                                   + (hasText(sale.clientName)
                                          ? *sale.clientName
                                          : QStringLiteral("Consumidor Final")),
                               {.size = 8});
        if (hasText(sale.clientDocument))
            client << layout::text(QStringLiteral("Doc/CUIT: ") + *sale.clientDocument,
                                   {.size = 8});
        if (hasText(sale.clientVatCondition))
            client << layout::text(QStringLiteral("Cond. IVA: ") + *sale.clientVatCondition,
                                   {.size = 8});
        // The page column centres its children. Stretch gives this block the full width instead,
        // so its left-aligned lines start at the margin.
        page << ColumnNode::Child(layout::column(client), CrossAlign::Stretch);
    }
}

LayoutNodePtr itemList(const ReceiptFacts &facts)
{
    QList<RollItem> items;
    for (const SaleItem &item : facts.sale.items) {
        QString name = hasText(item.productName) ? *item.productName : QStringLiteral("Ítem");
        // A bonus item is marked in its name and its amount is shown as 0, whatever subtotal it
        // holds. For other items the sign is dropped, so a subtotal of -500 prints as 500, and a
        // missing subtotal prints as 0.
        if (item.isBonus)
            name += QStringLiteral(" [BONIFICADO]");
        items << RollItem{name, item.isBonus, itemQuantityText(item),
                          moneyText(item.isBonus ? 0 : std::abs(item.subtotal.value_or(0)))};
    }
    // The flag is inverted here: the list takes whether to show prices, and an exchange ticket
    // must not show them.
    return rollItemList(items, !facts.exchangeTicket);
}

void addAmounts(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    // Leaving here keeps the discount, the taxes, the total and the voucher lines off an exchange
    // ticket in one place. New amount lines belong below this test.
    if (facts.exchangeTicket)
        return;
    const Sale &sale = facts.sale;
    const BusinessProfile &settings = facts.settings;
    // Amount rows need the full width of the page so that label and amount can stand at opposite
    // edges; the page column would otherwise centre them.
    auto stretched = [](LayoutNodePtr node) {
        return ColumnNode::Child(std::move(node), CrossAlign::Stretch);
    };

    // The promotion names sit inside this block, so they print only along with a discount above 0
    // that the settings allow to be shown. The minus sign is added to the text, as the stored
    // discount is positive here.
    if (sale.totalDiscount && *sale.totalDiscount > 0 && settings.receiptShowDiscounts) {
        page << stretched(amountLine(QStringLiteral("Descuento Promos:"),
                                     QLatin1Char('-') + moneyText(*sale.totalDiscount)));
        if (sale.appliedPromoNames && !sale.appliedPromoNames->isEmpty()) {
            page << stretched(layout::padded(
                layout::text(
                    QLatin1Char('(') + sale.appliedPromoNames->join(QStringLiteral(", "))
                        + QLatin1Char(')'),
                    {.size = 7, .color = receiptPalette::kNoteGrey, .align = Qt::AlignRight}),
                QMarginsF(0, 2, 0, 2)));
        }
        page << layout::rule(0.5);
    }
    // Only a fiscal receipt discriminates VAT: an X receipt and its credit note show none.
    if (sale.isFiscal && settings.receiptShowTaxes) {
        // The net amount prints even when it is 0, while VAT and exempt amounts need a value above
        // 0. A fully exempt sale therefore shows its net and exempt lines without a VAT line.
        page << stretched(amountLine(QStringLiteral("Neto Gravado:"), moneyText(facts.shown.net)));
        if (facts.shown.vat > 0)
            page << stretched(
                amountLine(QStringLiteral("IVA Débito:"), moneyText(facts.shown.vat)));
        if (facts.shown.exempt > 0)
            page << stretched(
                amountLine(QStringLiteral("Exento / No Grav:"), moneyText(facts.shown.exempt)));
        page << layout::rule(0.5);
    }
    const QColor colour = facts.isCreditNote ? receiptPalette::kCreditText : Qt::black;
    page << stretched(layout::spread(
        layout::text(facts.isCreditNote ? QStringLiteral("TOTAL ACREDITADO:")
                                        : QStringLiteral("TOTAL:"),
                     {.size = 11, .bold = true, .color = colour}),
        layout::text(moneyText(facts.shown.total), {.size = 12, .bold = true, .color = colour})));
    // These lines explain how the total was paid, so they follow it. The returned list lives until
    // the loop ends, which lets each node be moved out of it.
    for (LayoutNodePtr &line : voucherPaymentNodes(sale))
        page << stretched(std::move(line));
}

} // namespace

LayoutDocument thermalReceiptDocument(const ReceiptFacts &facts, const FontTheme &fonts)
{
    QList<ColumnNode::Child> page;
    addBusiness(page, facts);
    addKindAndClient(page, facts);
    page << ColumnNode::Child(itemList(facts), CrossAlign::Stretch);
    addAmounts(page, facts);
    // The QR code is the fiscal receipt's own; the exchange copy carries no amounts.
    if (const std::optional<ReceiptCae> cae = receiptCaeOf(facts.sale))
        addRollCae(page, *cae, !facts.exchangeTicket);
    page << layout::vspace(8);
    if (hasText(facts.settings.receiptFooter))
        page << layout::text(
            *facts.settings.receiptFooter,
            {.size = 7, .color = receiptPalette::kNoteGrey, .align = Qt::AlignHCenter});
    page << layout::text(
        QStringLiteral("Sistema Brenvol Local"),
        {.size = 6, .color = receiptPalette::kFaintGrey, .align = Qt::AlignHCenter});

    // The title stays unset here; ReceiptPdfService fills it with the file name before rendering.
    LayoutDocument document;
    document.fonts = fonts;
    // A height of 0 stands for a page that grows with its content. With margins of 4 mm on each
    // side, the 72 mm width leaves 64 mm for the receipt.
    document.pageSize = QSizeF(millimetres(72), 0);
    document.margins = QMarginsF(millimetres(4), millimetres(4), millimetres(4), millimetres(4));
    document.body = {layout::column(page, CrossAlign::Center)};
    return document;
}
