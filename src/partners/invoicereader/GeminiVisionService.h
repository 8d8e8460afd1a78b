#pragma once

#include "InvoiceReadingResults.h"

#include "data/Supplier.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

class InvoiceCatalogue;

// The time one Gemini reading may take before the reader goes on without it.
inline constexpr std::chrono::seconds kGeminiTimeLimit{90};

// A structured reading: the invoice, or why there is none ("código 400", "sin respuesta a
// tiempo", "sin conexión", "respuesta inesperada").
struct GeminiStructuredReading
{
    std::optional<ParsedInvoice> invoice;
    QString failureReason;
};

// A transcription: its text lines, or a failure with the same kind of reason.
struct GeminiTranscription
{
    OcrTextResult text;
    QString failureReason;
};

// Sends a supplier's invoice (image or PDF) to Google's Gemini service and brings back the
// structured invoice or the document's text lines. The key goes in the request's header,
// never in its address or a log line. Stateless; each call has its own connection.
class GeminiVisionService
{
public:
    // `supplierNoiseWord`: a supplier's name that marks lines holding no item (empty: none).
    GeminiVisionService(QUrl baseUrl, QString supplierNoiseWord,
                        std::chrono::milliseconds timeLimit = kGeminiTimeLimit);
    // With the installation's address and noise word.
    GeminiVisionService();

    // The invoice as JSON, its lines cleaned, repaired and linked to the catalogue. Never throws.
    QCoro::Task<GeminiStructuredReading> extractStructuredInvoice(QString key, Supplier supplier,
                                                                 const InvoiceCatalogue &catalogue,
                                                                 QString filePath) const;
    // The document's text lines in reading order. `extension` is lower case with its dot.
    QCoro::Task<GeminiTranscription> transcribeInvoice(QString filePath, QString key, QString extension) const;

private:
    QUrl m_baseUrl;
    QStringList m_noiseWords;
    std::chrono::milliseconds m_timeLimit;
};

// The prompt of the structured reading for this supplier (its rules added when it has some).
QString structuredInvoicePrompt(const Supplier &supplier);
// A JSON number, or a text's amount read as on the invoice ("1.250" is 1250, "15.870,25" is
// 15870.25, "$ 80" is 80); none for anything else.
std::optional<double> readJsonNumber(const class QJsonValue &value);
