/*
 * Lays out a voucher as a centred roll ticket and sends it to the print sink. The voucher's code
 * is used throughout: as large text, as bars, as the caption under the bars and in the file name.
 * The barcode is encoded while the page is being built, so a code that cannot be encoded stops the
 * work with an exception before anything is rendered or printed.
 */
#include "VoucherTicket.h"

#include "ReceiptFonts.h"
#include "ReceiptStyle.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/BarcodeEncoder.h"
#include "printing/PrintSink.h"
#include "printing/PrintingError.h"
#include "printing/layout/Layout.h"
#include "printing/layout/ModuleMatrixNode.h"
#include "printing/layout/PdfRenderer.h"

namespace {

// Sizes are in points. The 80 mm page is about 227 pt wide, less 10 pt of margin on each side,
// which leaves about 207 pt, so the 150 pt bars fit.
constexpr qreal kBarcodeWidth = 150;
constexpr qreal kBarcodeHeight = 50;

// The bars with the code under them, 150 by 50 pt in all.
LayoutNodePtr barcode(const QString &code)
{
    EncodedBarcode bars = encodeCode128(code);
    // Must be tested before the matrix is moved into its node below. The message carries both the
    // code and the encoder's own reason.
    if (!bars.isValid())
        throw PrintingError(
            QStringLiteral("No se pudo generar el código de barras Code 128 del voucher «%1»: %2")
                .arg(code, bars.error));
    const TextStyle caption{.size = 9, .align = Qt::AlignHCenter};
    const qreal captionHeight = 12;
    // The bars get what the caption and the gap leave of the height: 50 - 12 - 1 = 37 pt. A larger
    // caption needs a larger captionHeight, or the whole block grows past 50 pt.
    const LayoutNodePtr barsNode = std::make_shared<ModuleMatrixNode>(
        std::move(bars.matrix), QSizeF(kBarcodeWidth, kBarcodeHeight - captionHeight - 1));
    return layout::column({barsNode, layout::vspace(1), layout::text(code, caption)},
                          CrossAlign::Center);
}

} // namespace

LayoutDocument voucherTicketDocument(const BusinessProfile &settings, const Voucher &voucher)
{
    const auto centred = [](qreal size, bool bold = false) {
        return TextStyle{.size = size, .bold = bold, .align = Qt::AlignHCenter};
    };
    QList<ColumnNode::Child> page;
    page << layout::text(settings.businessName, centred(16, true)) << layout::vspace(5)
         << layout::text(QStringLiteral("TICKET DE CAMBIO / VOUCHER"), centred(14, true))
         << layout::dashedRule(1, 3) << layout::vspace(10)
         << layout::text(QStringLiteral("Monto a Favor:"), centred(12))
         << layout::text(moneyText(voucher.amount), centred(20, true)) << layout::vspace(15)
         << layout::text(QStringLiteral("Código del Voucher:"), centred(12))
         << layout::text(voucher.code, centred(16, true)) << layout::vspace(15)
         << barcode(voucher.code) << layout::vspace(15) << layout::dashedRule(1, 3)
         << layout::text(QStringLiteral("Válido hasta: ") + unpaddedDateText(voucher.expiryDate),
                         centred(10));
    // The only optional line of the ticket; an unset or empty client name leaves no gap.
    if (hasText(voucher.clientName))
        page << layout::text(QStringLiteral("Cliente: ") + *voucher.clientName, centred(10));
    page << layout::vspace(20)
         << layout::text(QStringLiteral("Conserve este ticket para futuras compras."), centred(10));

    LayoutDocument document;
    // The same function names the title and the PDF file, so the two always match.
    document.title = voucherTicketName(voucher);
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(millimetres(80), 0);
    document.margins = QMarginsF(10, 10, 10, 10);
    document.body = {layout::column(page, CrossAlign::Center)};
    return document;
}

QString voucherTicketName(const Voucher &voucher)
{
    return QStringLiteral("Voucher_%1.pdf").arg(voucher.code);
}

// The parameters are taken by value so that they live in the coroutine's frame. A PrintingError
// raised while building the ticket reaches the code that awaits this task.
QCoro::Task<> printVoucherTicket(BusinessProfile settings, Voucher voucher)
{
    PdfFile file{renderPdf(voucherTicketDocument(settings, voucher)), voucherTicketName(voucher)};
    // Awaited as a named task: GCC 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<> printing = PrintSink::instance().print(std::move(file));
    co_await printing;
}
