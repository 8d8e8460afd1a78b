/*
 * Builds blocks that receipt layouts have in common: amount lines, the item table of a roll, the
 * framed totals, the logo and the QR code. The functions keep no state and return nodes for the
 * caller to place. qrCodeNode can return null, so its result has to be tested before it is added
 * to a column.
 */
#include "ReceiptBlocks.h"

#include "BarcodeEncoder.h"
#include "ReceiptStyle.h"
#include "layout/ImageNode.h"
#include "layout/Layout.h"
#include "layout/ModuleMatrixNode.h"

LayoutNodePtr amountLine(const QString &label, const QString &amount)
{
    return layout::padded(
        layout::spread(layout::text(label, {.size = 8}), layout::text(amount, {.size = 8})),
        QMarginsF(0, 1, 0, 1));
}

namespace {

// Holds one row's nodes between the two passes of rollItemList, since the amount nodes go into the
// width group before any row is built.
struct RollItemCells
{
    LayoutNodePtr description;
    LayoutNodePtr quantity;
    LayoutNodePtr amount; // none: a list without amounts
};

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
    // The group needs the title's amount and those of all rows, so it is made after the cells and
    // before the first itemRow call. Without amounts it stays null, and so do the amount cells,
    // which itemRow then skips.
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

// The width of 250 is an upper wish: a box gets no wider than the space offered, so 200 available
// gives 200.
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

LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side)
{
    if (!hasText(data))
        return nullptr;
    EncodedBarcode qr = encodeQrCode(*data);
    if (!qr.isValid())
        return nullptr;
    // Four light modules around the symbol keep it readable on a tinted background.
    const qreal quiet = 4 * side / (qr.matrix.columns + 8);
    // With 25 columns and a side of 66, quiet is 4 * 66 / 33 = 8 and inner is 50, so a module
    // measures 2 and the margin is exactly four modules.
    const qreal inner = side - 2 * quiet;
    return layout::box(
        std::make_shared<ModuleMatrixNode>(std::move(qr.matrix), QSizeF(inner, inner)),
        {.padding = QMarginsF(quiet, quiet, quiet, quiet), .background = Qt::white});
}
