/*
 * Lays out a sale as a thermal receipt, a centred column on a 72 mm wide page.
 * thermalReceiptDocument appends business data, kind and client, items, amounts and authorisation
 * to one shared list, so the order of the calls is the order on paper. ReceiptFacts brings the
 * sale, the business settings and values ready for printing, such as the heading, the date and the
 * shown amounts. Two flags steer the rest: isCreditNote switches colours and the total's label,
 * and exchangeTicket removes prices, amounts and the QR code.
 */
#include "ThermalReceiptLayout.h"

#include "ReceiptBlocks.h"
#include "ReceiptFacts.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "layout/Layout.h"

namespace {

const QColor kRed = QColor(0xB7, 0x1C, 0x1C);
const QColor kGrey = QColor(0x61, 0x61, 0x61);

// Treats an absent text and an empty one alike. The functions below dereference an optional text
// only after this test has passed.
bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// A sale item without a quantity counts as one unit.
QString itemQuantityText(const SaleItem &item)
{
    return item.quantity ? quantityText(*item.quantity) : QStringLiteral("1");
}

// Divides the row 5:2:3, or 5:2 when the subtotal is null. Title and items share this function so
// that their columns fall at the same places.
QList<RowNode::Child> itemColumns(LayoutNodePtr description, LayoutNodePtr quantity, LayoutNodePtr subtotal)
{
    QList<RowNode::Child> columns{share(std::move(description), 5), share(std::move(quantity), 2)};
    if (subtotal)
        columns.append(share(std::move(subtotal), 3));
    return columns;
}

void addBusiness(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    const BusinessProfile &settings = facts.settings;
    if (!facts.logo.isNull()) {
        page << logoNode(facts.logo, 60) << vspace(8);
    }
    page << text(settings.businessName.toUpper(), {.size = 14, .bold = true, .align = Qt::AlignHCenter});
    // The legal name is printed only if it differs; the comparison is exact and runs on the stored
    // business name, not the upper-cased one printed above.
    if (hasText(settings.legalName) && *settings.legalName != settings.businessName)
        page << text(*settings.legalName, {.size = 9, .align = Qt::AlignHCenter});
    if (hasText(settings.taxId))
        page << text(QStringLiteral("CUIT: ") + *settings.taxId, {.size = 9, .align = Qt::AlignHCenter});
    if (hasText(settings.vatCondition))
        page << text(QStringLiteral("IVA: ") + *settings.vatCondition, {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.grossIncomeNumber))
        page << text(QStringLiteral("IIBB: ") + *settings.grossIncomeNumber, {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.address))
        page << text(*settings.address, {.size = 8, .align = Qt::AlignHCenter});
    if (hasText(settings.phone))
        page << text(QStringLiteral("Tel: ") + *settings.phone, {.size = 8, .align = Qt::AlignHCenter});
    page << rule(0.8);
}

void addKindAndClient(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    const bool red = facts.isCreditNote;
    // No fixed width is set, so the heading box is as wide as its text plus padding, up to the
    // page width.
    page << box(column({text(facts.heading, {.size = 11, .bold = true, .color = red ? kRed : Qt::black,
                                             .align = Qt::AlignHCenter}),
                        text(facts.subheading, {.size = 9, .align = Qt::AlignHCenter})},
                       CrossAlign::Center),
                {.padding = QMarginsF(6, 3, 6, 3),
                 .background = red ? QColor(0xFF, 0xEB, 0xEE) : QColor(0xF5, 0xF5, 0xF5),
                 .border = red ? QColor(0xF4, 0x43, 0x36) : QColor(Qt::black),
                 .borderWidth = 1});
    page << vspace(4);
    page << text(QStringLiteral("Fecha: ") + facts.dateText, {.size = 8, .align = Qt::AlignHCenter});
    page << text(QStringLiteral("Pago: ") + facts.sale.paymentMethod, {.size = 8, .align = Qt::AlignHCenter});

    const Sale &sale = facts.sale;
    // Either a name or a document opens this block. With a document alone, the name line still
    // appears and reads "Consumidor Final"; with neither, the rule is left out too.
    if (hasText(sale.clientName) || hasText(sale.clientDocument)) {
        page << rule(0.5);
        QList<ColumnNode::Child> client;
        client << text(QStringLiteral("Cliente: ")
                           + (hasText(sale.clientName) ? *sale.clientName : QStringLiteral("Consumidor Final")),
                       {.size = 8});
        if (hasText(sale.clientDocument))
            client << text(QStringLiteral("Doc/CUIT: ") + *sale.clientDocument, {.size = 8});
        if (hasText(sale.clientVatCondition))
            client << text(QStringLiteral("Cond. IVA: ") + *sale.clientVatCondition, {.size = 8});
        page << ColumnNode::Child(column(client), CrossAlign::Stretch);
    }
}

void addItems(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    const bool prices = !facts.exchangeTicket;
    const TextStyle title{.size = 8, .bold = true};
    page << rule(0.8);
    page << ColumnNode::Child(
        row(itemColumns(text(QStringLiteral("DESCRIPCIÓN"), title),
                        text(QStringLiteral("CANT"), {.size = 8, .bold = true, .align = Qt::AlignHCenter}),
                        prices ? text(QStringLiteral("SUBTOTAL"), {.size = 8, .bold = true, .align = Qt::AlignRight})
                               : nullptr)),
        CrossAlign::Stretch);
    page << rule(0.5);
    for (const SaleItem &item : facts.sale.items) {
        // An item may lack a product name, so a generic word stands in. The bonus tag is appended
        // to whichever of the two was chosen.
        QString name = hasText(item.productName) ? *item.productName : QStringLiteral("Ítem");
        if (item.isBonus)
            name += QStringLiteral(" [BONIFICADO]");
        // A bonus item shows zero, whatever subtotal it carries. For the others the sign is
        // dropped and a missing value counts as 0, so -1500 reaches moneyText as 1500.
        const QString subtotal = item.isBonus ? moneyText(0) : moneyText(std::abs(item.subtotal.value_or(0)));
        page << ColumnNode::Child(
            padded(row(itemColumns(text(name, {.size = 8, .italic = item.isBonus}),
                                   text(itemQuantityText(item), {.size = 8, .align = Qt::AlignHCenter}),
                                   prices ? text(subtotal, {.size = 8, .align = Qt::AlignRight}) : nullptr)),
                   QMarginsF(0, 1.5, 0, 1.5)),
            CrossAlign::Stretch);
    }
    page << rule(0.8);
}

void addAmounts(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    // An exchange ticket ends here without even a total; addItems has already closed the table
    // with a rule.
    if (facts.exchangeTicket)
        return;
    const Sale &sale = facts.sale;
    const BusinessProfile &settings = facts.settings;
    auto stretched = [](LayoutNodePtr node) { return ColumnNode::Child(std::move(node), CrossAlign::Stretch); };

    // The presence test must come first, as the value is dereferenced right after it. The business
    // setting can hide a discount that does exist, promotion names included.
    if (sale.totalDiscount && *sale.totalDiscount > 0 && settings.receiptShowDiscounts) {
        page << stretched(amountLine(QStringLiteral("Descuento Promos:"), QLatin1Char('-') + moneyText(*sale.totalDiscount)));
        // Two names A and B come out as "(A, B)"; an absent or empty list leaves no bare
        // parentheses.
        if (sale.appliedPromoNames && !sale.appliedPromoNames->isEmpty()) {
            page << stretched(padded(text(QLatin1Char('(') + sale.appliedPromoNames->join(QStringLiteral(", ")) + QLatin1Char(')'),
                                          {.size = 7, .color = kGrey, .align = Qt::AlignRight}),
                                     QMarginsF(0, 2, 0, 2)));
        }
        page << rule(0.5);
    }
    // A credit note gets the breakdown even when the sale is not marked fiscal, but the business
    // setting can still hide it. Net is then printed at any value, VAT and exempt amounts only
    // above zero.
    if ((sale.isFiscal || facts.isCreditNote) && settings.receiptShowTaxes) {
        page << stretched(amountLine(QStringLiteral("Neto Gravado:"), moneyText(facts.shown.net)));
        if (facts.shown.vat > 0)
            page << stretched(amountLine(QStringLiteral("IVA Débito:"), moneyText(facts.shown.vat)));
        if (facts.shown.exempt > 0)
            page << stretched(amountLine(QStringLiteral("Exento / No Grav:"), moneyText(facts.shown.exempt)));
        page << rule(0.5);
    }
    const QColor colour = facts.isCreditNote ? kRed : Qt::black;
    page << stretched(spread(text(facts.isCreditNote ? QStringLiteral("TOTAL ACREDITADO:") : QStringLiteral("TOTAL:"),
                                  {.size = 11, .bold = true, .color = colour}),
                             text(moneyText(facts.shown.total), {.size = 12, .bold = true, .color = colour})));
}

void addAuthorisation(QList<ColumnNode::Child> &page, const ReceiptFacts &facts)
{
    const Sale &sale = facts.sale;
    // Both conditions guard the whole block, its rule included, and the second allows the plain
    // dereference of cae below.
    if (!sale.isFiscal || !hasText(sale.cae))
        return;
    QList<ColumnNode::Child> lines;
    lines << text(QStringLiteral("COMPROBANTE AUTORIZADO AFIP/ARCA"), {.size = 7, .bold = true, .align = Qt::AlignHCenter})
          << vspace(2)
          << text(QStringLiteral("CAE: ") + *sale.cae, {.size = 8, .bold = true, .align = Qt::AlignHCenter});
    if (sale.caeVoidDate)
        lines << text(QStringLiteral("Vencimiento CAE: ") + dateText(*sale.caeVoidDate), {.size = 7, .align = Qt::AlignHCenter});
    // The QR code is the fiscal receipt's own; the exchange copy carries no amounts.
    if (const LayoutNodePtr qr = facts.exchangeTicket ? nullptr : qrCodeNode(sale.qrDataUrl, 96))
        lines << vspace(4) << qr;
    page << rule(0.8);
    page << box(column(lines, CrossAlign::Center),
                {.padding = QMarginsF(4, 4, 4, 4), .border = QColor(0xBD, 0xBD, 0xBD), .borderWidth = 1, .radius = 4});
}

} // namespace

LayoutDocument thermalReceiptDocument(const ReceiptFacts &facts, const FontTheme &fonts)
{
    QList<ColumnNode::Child> page;
    addBusiness(page, facts);
    addKindAndClient(page, facts);
    addItems(page, facts);
    addAmounts(page, facts);
    addAuthorisation(page, facts);
    // The gap stays before the closing line even when there is no footer.
    page << vspace(8);
    if (hasText(facts.settings.receiptFooter))
        page << text(*facts.settings.receiptFooter, {.size = 7, .color = kGrey, .align = Qt::AlignHCenter});
    page << text(QStringLiteral("Sistema Brenvol Local"), {.size = 6, .color = QColor(0x9E, 0x9E, 0x9E), .align = Qt::AlignHCenter});

    LayoutDocument document;
    document.fonts = fonts;
    // Margins of 4 mm leave 64 mm of the width for content; the height is given as 0 instead of a
    // length.
    document.pageSize = QSizeF(millimetres(72), 0);
    document.margins = QMarginsF(millimetres(4), millimetres(4), millimetres(4), millimetres(4));
    document.body = {column(page, CrossAlign::Center)};
    return document;
}
