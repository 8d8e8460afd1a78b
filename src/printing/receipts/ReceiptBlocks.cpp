/*
 * Builds the pieces that receipt pages are put together from, as layout nodes made from the values
 * passed in, with nothing kept between calls. A null node means there is nothing to print, and
 * callers test for it before adding the gap that goes with it. Most blocks are returned to the
 * caller, but addRollCae() appends to the caller's page, since its rule and its box are two
 * separate children. The roll's item list is built in two passes, cells first and rows second, so
 * that all amounts can share one width group.
 */
#include "ReceiptBlocks.h"

#include "ReceiptPayment.h"
#include "ReceiptStyle.h"
#include "app/TextFormat.h"
#include "printing/BarcodeEncoder.h"
#include "printing/layout/ImageNode.h"
#include "printing/layout/Layout.h"
#include "printing/layout/ModuleMatrixNode.h"

LayoutNodePtr amountLine(const QString &label, const QString &amount)
{
    return layout::padded(
        layout::spread(layout::text(label, {.size = 8}), layout::text(amount, {.size = 8})),
        QMarginsF(0, 1, 0, 1));
}

LayoutNodePtr a4BusinessBlock(const BusinessProfile &settings, const QImage &logo)
{
    QList<ColumnNode::Child> lines;
    lines << layout::text(settings.businessName, {.size = 18, .bold = true});
    if (settings.legalName)
        lines << layout::text(QStringLiteral("Razón Social: ") + *settings.legalName, {.size = 10});
    if (settings.taxId)
        lines << layout::text(QStringLiteral("CUIT: ") + *settings.taxId, {.size = 10});
    if (settings.vatCondition)
        lines << layout::text(QStringLiteral("Condición IVA: ") + *settings.vatCondition,
                              {.size = 10});
    if (settings.address)
        lines << layout::text(QStringLiteral("Dirección: ") + *settings.address, {.size = 10});
    QList<RowNode::Child> business;
    // Logo and gap are added together, so without a logo the text starts at the left edge.
    if (!logo.isNull())
        business << logoNode(logo, 80) << layout::hspace(16);
    business << layout::share(layout::column(lines), 1);
    return layout::row(business, RowNode::VAlign::Center);
}

// The list is empty when the sale has no voucher payment to show, which lets totalsBox() leave out
// the rule above it as well.
QList<LayoutNodePtr> voucherPaymentNodes(const Sale &sale)
{
    QList<LayoutNodePtr> nodes;
    for (const PaymentLine &line : voucherPaymentLines(sale))
        nodes << amountLine(line.label, line.amount);
    return nodes;
}

namespace {

// The cells of a row are held here before the row is built, because the width group needs the
// amount nodes of the whole list first.
struct RollItemCells
{
    LayoutNodePtr description;
    LayoutNodePtr quantity;
    LayoutNodePtr amount; // none: a list without amounts
};

// Title and items both pass through here with the same shares and group, which keeps their columns
// in line. With amounts, a row 200 wide is split into 100, 40 and 60 before the group widens the
// last column; without them, two columns share the width 5 to 2.
LayoutNodePtr itemRow(const RollItemCells &cells, const WidthGroupPtr &amounts)
{
    QList<RowNode::Child> columns{layout::share(cells.description, 5),
                                  layout::share(cells.quantity, 2)};
    if (cells.amount)
        columns.append(layout::share(cells.amount, 3, amounts));
    return layout::row(columns);
}

} // namespace

LayoutNodePtr rollItemList(const QList<RollItem> &items, bool withAmounts)
{
    // With amounts off this gives null for the title and the items alike, so itemRow() drops the
    // column from every row.
    const auto amount = [&](const QString &text, bool bold = false) {
        return withAmounts ? layout::text(text, {.size = 8, .bold = bold, .align = Qt::AlignRight})
                           : nullptr;
    };
    const RollItemCells title{
        layout::text(QStringLiteral("DESCRIPCIÓN"), {.size = 8, .bold = true}),
        layout::text(QStringLiteral("CANT"), {.size = 8, .bold = true, .align = Qt::AlignHCenter}),
        amount(QStringLiteral("SUBTOTAL"), true)};
    QList<RollItemCells> rows;
    for (const RollItem &item : items) {
        rows << RollItemCells{layout::text(item.description, {.size = 8, .italic = item.italic}),
                              layout::text(item.quantity, {.size = 8, .align = Qt::AlignHCenter}),
                              amount(item.amount)};
    }
    // Without amounts the group stays null, as the amount cells are null too and itemRow() does
    // not use it. The title's cell joins the group, so "SUBTOTAL" also counts towards the widest.
    WidthGroupPtr amounts;
    if (withAmounts) {
        QList<LayoutNodePtr> cells{title.amount};
        for (const RollItemCells &row : rows)
            cells << row.amount;
        amounts = layout::widthGroup(cells);
    }

    QList<ColumnNode::Child> list{layout::rule(0.8), itemRow(title, amounts), layout::rule(0.5)};
    for (const RollItemCells &row : rows)
        list << layout::padded(itemRow(row, amounts), QMarginsF(0, 1.5, 0, 1.5));
    list << layout::rule(0.8);
    return layout::column(list, CrossAlign::Stretch);
}

// The inner column stretches its lines so that labels and amounts reach both sides of the fixed
// width; the outer alignment then moves the finished box to the right.
LayoutNodePtr totalsFrame(QList<ColumnNode::Child> lines, qreal padding, const QColor &border)
{
    return layout::aligned(layout::box(layout::column(std::move(lines), CrossAlign::Stretch),
                                       {.padding = QMarginsF(padding, padding, padding, padding),
                                        .border = border,
                                        .borderWidth = 1,
                                        .radius = 6,
                                        .width = 250}),
                           CrossAlign::End);
}

LayoutNodePtr logoNode(const QImage &logo, qreal side)
{
    return std::make_shared<ImageNode>(logo, QSizeF(side, side));
}

// Missing text and text that cannot be encoded both end in null, so a caller can pass the sale's
// value on unchecked and test just the result.
LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side)
{
    if (!hasText(data))
        return nullptr;
    EncodedBarcode qr = encodeQrCode(*data);
    if (!qr.isValid())
        return nullptr;
    // Four light modules around the symbol keep it readable on a tinted background.
    const qreal quiet = 4 * side / (qr.matrix.columns + 8);
    // Margins and symbol add up to the given side at one module size. With a side of 84 and 41
    // columns a module is 84 / 49, about 1.71, which makes each margin about 6.86 and the symbol
    // about 70.29.
    const qreal inner = side - 2 * quiet;
    // The matrix is moved away here, so its column count has to be read before this point.
    return layout::box(
        std::make_shared<ModuleMatrixNode>(std::move(qr.matrix), QSizeF(inner, inner)),
        {.padding = QMarginsF(quiet, quiet, quiet, quiet), .background = Qt::white});
}

LayoutNodePtr a4CaeBox(const ReceiptCae &cae, bool withQrCode)
{
    QList<ColumnNode::Child> lines;
    lines << layout::text(QStringLiteral("Comprobante Autorizado por AFIP / ARCA"),
                          {.size = 9, .bold = true})
          << layout::text(QStringLiteral("CAE: ") + cae.cae,
                          {.size = 10, .bold = true, .color = receiptPalette::kDarkBlue});
    if (cae.dueDate)
        lines << layout::text(
            QStringLiteral("Fecha de Vencimiento de CAE: ") + dateText(*cae.dueDate), {.size = 9});
    QList<RowNode::Child> content;
    // When the code is not wanted or comes back null, its gap is left out too and the box holds
    // just the texts.
    if (const LayoutNodePtr qr = withQrCode ? qrCodeNode(cae.qrDataUrl, 84) : nullptr)
        content << qr << layout::hspace(12);
    content << layout::column(lines);
    return layout::aligned(layout::box(layout::row(content, RowNode::VAlign::Center),
                                       {.padding = QMarginsF(10, 10, 10, 10),
                                        .background = receiptPalette::kLightGrey,
                                        .border = receiptPalette::kLineGrey,
                                        .borderWidth = 1,
                                        .radius = 6}),
                           CrossAlign::Start);
}

// Rule and box go to the end of the page, so the call has to come at the point where the block
// should appear.
void addRollCae(QList<ColumnNode::Child> &page, const ReceiptCae &cae, bool withQrCode)
{
    QList<ColumnNode::Child> lines;
    lines << layout::text(QStringLiteral("COMPROBANTE AUTORIZADO AFIP/ARCA"),
                          {.size = 7, .bold = true, .align = Qt::AlignHCenter})
          << layout::vspace(2)
          << layout::text(QStringLiteral("CAE: ") + cae.cae,
                          {.size = 8, .bold = true, .align = Qt::AlignHCenter});
    if (cae.dueDate)
        lines << layout::text(QStringLiteral("Vencimiento CAE: ") + dateText(*cae.dueDate),
                              {.size = 7, .align = Qt::AlignHCenter});
    if (const LayoutNodePtr qr = withQrCode ? qrCodeNode(cae.qrDataUrl, 96) : nullptr)
        lines << layout::vspace(4) << qr;
    page << layout::rule(0.8);
    page << layout::box(layout::column(lines, CrossAlign::Center),
                        {.padding = QMarginsF(4, 4, 4, 4),
                         .border = receiptPalette::kBorderGrey,
                         .borderWidth = 1,
                         .radius = 4});
}
