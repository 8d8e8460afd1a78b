/*
 * Fetches a shipment's label and routes it by content type: a PNG is shown in a dialog, anything
 * else is treated as a PDF, redrawn on A4 pages and sent to the print sink. Each step is awaited,
 * so the caller's task ends with the dialog or the print hand-over, and failures reach it as
 * exceptions. The widget that asked may disappear during the download, which matters only to the
 * dialog.
 */
#include "MeliLabels.h"

#include "marketplace/MeliActions.h"

#include "printing/PrintSink.h"
#include "printing/layout/ImageNode.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "ui/WindowMetrics.h"

#include <QBuffer>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPdfDocument>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

const QString kNoLabel = QStringLiteral("No se pudo obtener la etiqueta");

// Labels are rasterised at this resolution: thermal and office printers print barcodes
// sharply from it.
constexpr int kLabelDpi = 300;

// The label's pages, each scaled into the printable area of an A4 page with 2 cm margins.
QByteArray onA4Pages(const QByteArray &label)
{
    // The document reads through the buffer and the buffer through these bytes, so they are
    // declared in this order: destruction runs backwards and the document goes first.
    QByteArray bytes = label;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument source;
    source.load(&buffer);
    // This is also where a label that is not a PDF at all ends up, since the content type is not
    // checked before.
    if (source.status() != QPdfDocument::Status::Ready || source.pageCount() == 0)
        throw MessageError(kNoLabel);
    LayoutDocument document;
    document.title = QStringLiteral("Etiqueta de envío");
    document.pageSize = QPageSize(QPageSize::A4).size(QPageSize::Point);
    document.margins = QMarginsF(millimetres(20), millimetres(20), millimetres(20), millimetres(20));
    // The area left for the image: 210 × 297 mm less 20 mm on every side is 170 × 257 mm.
    const QSizeF area(document.pageSize.width() - document.margins.left() - document.margins.right(),
                      document.pageSize.height() - document.margins.top() - document.margins.bottom());
    for (int page = 0; page < source.pageCount(); ++page) {
        // A PDF point is 1/72 inch, so a page of 288 × 432 points (4 × 6 inches) becomes 1200 ×
        // 1800 pixels.
        const QSize pixels = (source.pagePointSize(page) * kLabelDpi / 72.0).toSize();
        document.body.append(std::make_shared<ImageNode>(source.render(page, pixels), area));
    }
    return renderPdf(document);
}

// "Etiqueta de envío": the image, as large as the window allows, and "Cerrar".
QCoro::Task<> showLabelImage(QWidget *parent, const QImage &image)
{
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("meliLabelDialog"));
    dialog->setWindowTitle(QStringLiteral("Etiqueta de envío"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(dialog);
    auto *heading = new QLabel(QStringLiteral("Etiqueta de envío"), dialog);
    heading->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(heading);
    auto *picture = new QLabel(dialog);
    picture->setObjectName(QStringLiteral("meliLabelImage"));
    picture->setAlignment(Qt::AlignCenter);
    const QSize room(int(dialogWidth(parent, 620)) - 48, int(dialogHeight(parent, 0.85)) - 120);
    const QPixmap pixmap = QPixmap::fromImage(image);
    // The image is only ever shrunk, keeping its proportions: with a room of 572 × 600, one of 800
    // × 1200 is shown at 400 × 600, while a smaller one keeps its size.
    picture->setPixmap(pixmap.width() > room.width() || pixmap.height() > room.height()
                           ? pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : pixmap);
    layout->addWidget(picture, 1);
    auto *close = new QPushButton(QStringLiteral("Cerrar"), dialog);
    close->setObjectName(QStringLiteral("meliLabelClose"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // open returns at once, so the coroutine waits for finished instead of blocking in a nested
    // event loop. The dialog deletes itself on closing; nothing may use it after the wait.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
}

} // namespace

QCoro::Task<> printShipmentLabel(QWidget *parent, MeliActions &actions, QJsonObject shipment)
{
    const std::optional<qint64> shipmentId =
        bridgeWholeNumber(shipment.value(QStringLiteral("meli_shipment_id")));
    if (!shipmentId || *shipmentId < 1)
        co_return;
    // The parent may be destroyed while the label downloads, so it is tracked. The actions object
    // is a plain reference and must live until the fetch ends.
    const QPointer<QWidget> opener(parent);
    const MeliLabel label = co_await actions.fetchShipmentLabel(*shipmentId);
    if (label.contentType == QLatin1String("image/png")) {
        const QImage image = QImage::fromData(label.bytes, "PNG");
        // Checked before the opener, so a broken image raises the error even when there is no
        // widget left to show it on.
        if (image.isNull())
            throw MessageError(kNoLabel);
        if (opener)
            co_await showLabelImage(opener, image);
        co_return;
    }
    PdfFile file{onA4Pages(label.bytes), QStringLiteral("Etiqueta %1").arg(*shipmentId)};
    co_await PrintSink::instance().print(std::move(file));
}
