/*
 * Gets an invoice out of a file by trying its sources in turn and stopping at the first that gives
 * lines. readInvoiceFile asks Gemini for a structured reading and, without lines from it, falls
 * back to extractInvoiceText, whose text goes through the plain-text parser against the request's
 * catalogue. Both coroutines take file path and key by value, so these last across each co_await;
 * the Gemini service is a bare pointer and must outlive the reading.
 */
#include "InvoiceReadingPipeline.h"

#include "GeminiVisionService.h"
#include "InvoiceLineMatching.h"
#include "InvoiceOcr.h"
#include "InvoiceTextParser.h"
#include "PdfEmbeddedText.h"

#include "app/AiKeys.h"

#include <QFileInfo>

#include <exception>

namespace {

bool hasLines(const OcrTextResult &result)
{
    // An extraction that worked but found nothing counts like a failed one, so the next source
    // gets its turn.
    return result.ok && !result.lines.isEmpty();
}

InvoiceReadingOutcome failedWith(const QString &error)
{
    InvoiceReadingOutcome outcome;
    outcome.kind = InvoiceReadingOutcome::Kind::Failed;
    outcome.error = QStringLiteral("Error al procesar el archivo: ") + error;
    return outcome;
}

} // namespace

QCoro::Task<OcrTextResult> extractInvoiceText(QString filePath, std::optional<QString> aiKeySetting,
                                              const GeminiVisionService *gemini, QString *transcriptionFailure)
{
    const QFileInfo file(filePath);
    if (!file.isFile())
        co_return OcrTextResult::failure(QStringLiteral("El archivo seleccionado no existe en el disco."));
    const QString extension = QLatin1Char('.') + file.suffix().toLower();

    const std::optional<QString> key = firstGeminiKey(aiKeySetting);
    if (key && gemini) {
        const GeminiTranscription transcription = co_await gemini->transcribeInvoice(filePath, *key, extension);
        if (hasLines(transcription.text))
            co_return transcription.text;
        // Written after a suspension, so the caller's string must still exist then. The text is
        // not empty on this path, because readInvoiceFile takes an empty one to mean that there is
        // nothing to tell the user.
        if (transcriptionFailure)
            *transcriptionFailure = transcription.failureReason.isEmpty() ? QStringLiteral("respuesta inesperada")
                                                                          : transcription.failureReason;
        if (!transcription.failureReason.isEmpty())
            qWarning().noquote() << QStringLiteral("Gemini Vision OCR error, continuando con OCR nativo: ")
                                        + transcription.failureReason;
    }
    // The suffix was lower-cased above, so "FACTURA.PDF" gets here too. A PDF of scanned pages
    // without text lines goes on to the OCR.
    if (extension == QLatin1String(".pdf")) {
        const OcrTextResult embedded = extractPdfText(filePath);
        if (hasLines(embedded))
            co_return embedded;
    }
    co_return co_await runWindowsOcr(filePath);
}

QCoro::Task<InvoiceReadingOutcome> readInvoiceFile(InvoiceReadingRequest request)
{
    try {
        // Static, so the reference below stays valid while the coroutine is suspended.
        static const InvoiceCatalogue noProducts;
        const InvoiceCatalogue &catalogue = request.catalogue ? *request.catalogue : noProducts;
        const std::optional<QString> key = firstGeminiKey(request.aiKeySetting);
        // A missing file skips Gemini; extractInvoiceText then reports it, and the outcome is
        // NoTextFound with that error, not Failed.
        const bool exists = QFileInfo(request.filePath).isFile();
        if (key && exists && request.gemini) {
            const GeminiStructuredReading structured = co_await request.gemini->extractStructuredInvoice(
                *key, request.supplier, catalogue, request.filePath);
            // A structured answer without lines is discarded whole.
            if (structured.invoice && !structured.invoice->lines.isEmpty()) {
                InvoiceReadingOutcome outcome;
                outcome.kind = InvoiceReadingOutcome::Kind::Parsed;
                outcome.invoice = *structured.invoice;
                co_return outcome;
            }
        }

        QString transcriptionFailure;
        const OcrTextResult text = co_await extractInvoiceText(request.filePath, request.aiKeySetting,
                                                               request.gemini, &transcriptionFailure);
        InvoiceReadingOutcome outcome;
        // Handled before the test for lines, so the notice goes out with NoTextFound as well.
        if (!transcriptionFailure.isEmpty()) {
            outcome.geminiNotice = QStringLiteral("La IA Gemini no pudo leer el comprobante (") + transcriptionFailure
                                   + QStringLiteral("). Se usó el lector local.");
        }
        if (!hasLines(text)) {
            outcome.kind = InvoiceReadingOutcome::Kind::NoTextFound;
            outcome.error = text.error;
            co_return outcome;
        }
        outcome.kind = InvoiceReadingOutcome::Kind::Parsed;
        // The parser suspends between lines and shares ownership of its catalogue, hence an empty
        // one of its own when the request has none.
        std::shared_ptr<const InvoiceCatalogue> against =
            request.catalogue ? request.catalogue : std::make_shared<const InvoiceCatalogue>();
        outcome.invoice = co_await parseInvoiceTextInTurns(against, text.lines,
                                                           request.ownPostalCode);
        co_return outcome;
    } catch (const std::exception &error) {
        co_return failedWith(QString::fromUtf8(error.what()));
    }
}
