/*
 * Builds a layout document, renders it to PDF bytes and shows them, off a zero-delay timer.
 * refresh only queues a build; rebuild runs it and ends on either the view or the error label,
 * emitting shown in both cases. The document reads through m_buffer from m_bytes, so they have to
 * be let go in that order.
 */
#include "PdfPreviewPane.h"

#include "printing/layout/PdfRenderer.h"
#include "ui/ProgressSpinner.h"

#include <QBuffer>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A roll is shown at a readable zoom, scrolling down its length; fixed pages fit the pane.
constexpr qreal kRollZoom = 1.4;

} // namespace

PdfPreviewPane::PdfPreviewPane(std::function<LayoutDocument()> build, QWidget *parent)
    : QWidget(parent),
      m_build(std::move(build)),
      m_stack(new QStackedLayout(this)),
      m_spinner(new QWidget(this)),
      m_error(new QLabel(QStringLiteral("Error al previsualizar."), this)),
      m_view(new QPdfView(this)),
      m_document(new QPdfDocument(this))
{
    setObjectName(QStringLiteral("pdfPreview"));
    auto *spinnerLayout = new QVBoxLayout(m_spinner);
    spinnerLayout->addWidget(new ProgressSpinner(m_spinner), 0, Qt::AlignCenter);
    m_error->setObjectName(QStringLiteral("previewError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_view->setObjectName(QStringLiteral("previewView"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setDocumentMargins(QMargins(12, 12, 12, 12));
    m_stack->addWidget(m_spinner);
    m_stack->addWidget(m_error);
    m_stack->addWidget(m_view);
    refresh();
}

PdfPreviewPane::~PdfPreviewPane()
{
    // m_bytes is destroyed before the child objects are, so the document is closed here while the
    // buffer still has its bytes.
    m_view->setDocument(nullptr);
    m_document->close();
}

void PdfPreviewPane::refresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &PdfPreviewPane::rebuild);
}

void PdfPreviewPane::rebuild()
{
    // Cleared before building, so that a refresh during the build queues another one. The count
    // includes failed builds.
    m_pending = false;
    ++m_builds;
    try {
        const LayoutDocument document = m_build();
        QByteArray bytes = renderPdf(document);
        if (!bytes.isEmpty()) {
            show(std::move(bytes), document.pageSize);
            return;
        }
    } catch (const std::exception &) {
        // Told in the pane; the next change tries again.
    }
    m_document->close();
    m_bytes.clear();
    m_stack->setCurrentWidget(m_error);
    Q_EMIT shown();
}

void PdfPreviewPane::show(QByteArray bytes, const QSizeF &page)
{
    // The document lets go of the buffer before it is deleted, and the buffer goes before the
    // bytes it points to change.
    m_document->close();
    delete m_buffer;
    m_bytes = std::move(bytes);
    m_buffer = new QBuffer(&m_bytes, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    // Height 0 marks a roll; a fixed page has a real height and is fitted to the pane.
    const bool roll = page.height() == 0;
    m_view->setZoomMode(roll ? QPdfView::ZoomMode::Custom : QPdfView::ZoomMode::FitInView);
    if (roll)
        m_view->setZoomFactor(kRollZoom);
    m_stack->setCurrentWidget(m_view);
    Q_EMIT shown();
}
