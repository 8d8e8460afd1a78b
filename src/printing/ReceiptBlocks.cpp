#include "ReceiptBlocks.h"

#include "BarcodeEncoder.h"
#include "layout/ImageNode.h"
#include "layout/Layout.h"
#include "layout/ModuleMatrixNode.h"

LayoutNodePtr amountLine(const QString &label, const QString &amount)
{
    return padded(spread(text(label, {.size = 8}), text(amount, {.size = 8})), QMarginsF(0, 1, 0, 1));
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
    return box(std::make_shared<ModuleMatrixNode>(std::move(qr.matrix), QSizeF(inner, inner)),
               {.padding = QMarginsF(quiet, quiet, quiet, quiet), .background = Qt::white});
}
