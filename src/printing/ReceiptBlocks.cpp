#include "ReceiptBlocks.h"

#include "BarcodeEncoder.h"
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

LayoutNodePtr itemRow(const RollItemCells &cells, const WidthGroupPtr &amounts)
{
    QList<RowNode::Child> columns{layout::share(cells.description, 5),
                                  layout::share(cells.quantity, 2)};
    if (cells.amount)
        columns.append(layout::share(cells.amount, 3, amounts));
    return layout::row(columns);
}

} // namespace

LayoutNodePtr rollItemList(const RollItemCells &title, const QList<RollItemCells> &items)
{
    WidthGroupPtr amounts;
    if (title.amount) {
        QList<LayoutNodePtr> cells{title.amount};
        for (const RollItemCells &item : items)
            cells << item.amount;
        amounts = layout::widthGroup(cells);
    }
    QList<ColumnNode::Child> list{layout::rule(0.8), itemRow(title, amounts), layout::rule(0.5)};
    for (const RollItemCells &item : items)
        list << layout::padded(itemRow(item, amounts), QMarginsF(0, 1.5, 0, 1.5));
    list << layout::rule(0.8);
    return layout::column(list, CrossAlign::Stretch);
}

LayoutNodePtr logoNode(const QImage &logo, qreal side)
{
    return std::make_shared<ImageNode>(logo, QSizeF(side, side));
}

LayoutNodePtr qrCodeNode(const std::optional<QString> &data, qreal side)
{
    if (!data || data->isEmpty())
        return nullptr;
    EncodedBarcode qr = encodeQrCode(*data);
    if (!qr.isValid())
        return nullptr;
    // Four light modules around the symbol keep it readable on a tinted background.
    const qreal quiet = 4 * side / (qr.matrix.columns + 8);
    const qreal inner = side - 2 * quiet;
    return layout::box(
        std::make_shared<ModuleMatrixNode>(std::move(qr.matrix), QSizeF(inner, inner)),
        {.padding = QMarginsF(quiet, quiet, quiet, quiet), .background = Qt::white});
}
