/*
 * Builds a PDF sheet of identical barcode labels for one product. The barcode is encoded once, the
 * symbol goes into a single label cell, and that cell is repeated in rows on A4 pages until the
 * requested number is reached. The label kind decides both the encoder and the sizes, so the row
 * arithmetic and the cell drawing read the same size table.
 */
#include "ProductLabels.h"

#include "app/SafeFileName.h"
#include "data/Product.h"
#include "printing/BarcodeEncoder.h"
#include "printing/PrintingError.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/ModuleMatrixNode.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptFonts.h"

namespace {

constexpr qreal kGap = 15;
constexpr qreal kMargin = 20;
const QSizeF kA4(595.28, 841.89);

struct LabelSize
{
    // The outer label and the symbol inside it, in points; the symbol has to leave room for the
    // padding, the name and any text beneath.
    QSizeF cell;
    QSizeF code;
};

LabelSize labelSize(LabelCode code)
{
    if (code == LabelCode::Qr)
        return {QSizeF(100, 100), QSizeF(60, 60)};
    return {QSizeF(140, 80), QSizeF(100, 30)};
}

LayoutNodePtr labelCell(const Product &product, LabelCode code, const ModuleMatrix &matrix)
{
    const LabelSize size = labelSize(code);
    QList<ColumnNode::Child> content{
        ColumnNode::Child(
            layout::text(
                product.name,
                {.size = 10, .bold = true, .align = Qt::AlignHCenter, .maxLines = 1, .clip = true}),
            CrossAlign::Stretch),
        ColumnNode::Child(layout::vspace(5)),
        ColumnNode::Child(std::make_shared<ModuleMatrixNode>(matrix, size.code)),
    };
    // The code's characters under the bars, for reading when a scanner fails.
    if (code == LabelCode::Classic)
        content << layout::text(product.barcode, {.size = 7, .align = Qt::AlignHCenter});
    return layout::box(layout::column(std::move(content), CrossAlign::Center),
                       {.padding = QMarginsF(6, 6, 6, 6),
                        .border = Qt::gray,
                        .borderWidth = 0.5,
                        .radius = 4,
                        .width = size.cell.width(),
                        .height = size.cell.height()});
}

} // namespace

int labelCopies(const QString &quantity)
{
    bool ok = false;
    // Text such as "2.5", "abc" or an empty field fails the conversion and gives one label, as do
    // 0 and negative numbers.
    const int copies = quantity.trimmed().toInt(&ok);
    return ok && copies > 0 ? copies : 1;
}

PdfFile productLabelsPdf(const Product &product, LabelCode code, int copies)
{
    const EncodedBarcode symbol = code == LabelCode::Qr ? encodeQrCode(product.barcode, QrLevel::L)
                                                        : encodeCode128(product.barcode);
    // Checked before any layout, because the matrix is usable only when encoding succeeded; the
    // encoder's own reason ends the message.
    if (!symbol.isValid())
        throw PrintingError(QStringLiteral("No se pudieron generar las etiquetas: ")
                            + symbol.error);

    const LabelSize size = labelSize(code);
    const qreal width = kA4.width() - 2 * kMargin;
    // The last label in a row needs no gap after it, so one gap is added to the width before
    // dividing. The width is 555.28: QR labels give 570.28 / 115, so 4 per row, and classic ones
    // 570.28 / 155, so 3.
    const int perRow = std::max(1, int((width + kGap) / (size.cell.width() + kGap)));
    // Each position on the sheet points to this same node, so a change to it would show on all
    // labels.
    const LayoutNodePtr cell = labelCell(product, code, symbol.matrix);

    LayoutDocument document;
    document.title = QStringLiteral("Etiquetas ") + product.name;
    document.fonts = ReceiptFonts::theme();
    document.pageSize = kA4;
    document.margins = QMarginsF(kMargin, kMargin, kMargin, kMargin);
    // One block per row of labels; the gap under each row stays inside its block, so that a
    // row starting a new page begins at the top margin.
    for (int first = 0; first < copies; first += perRow) {
        QList<RowNode::Child> cells;
        // The last row may be short: 10 classic labels make rows of 3, 3, 3 and 1. With zero
        // copies the outer loop adds no row.
        for (int i = first; i < std::min(copies, first + perRow); ++i) {
            if (i > first)
                cells << layout::hspace(kGap);
            cells << cell;
        }
        document.body << layout::padded(layout::row(std::move(cells)), QMarginsF(0, 0, 0, kGap));
    }
    return {renderPdf(document), safeFileName(QStringLiteral("Etiquetas_") + product.barcode)};
}
