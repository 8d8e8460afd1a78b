#pragma once

#include "InvoiceReadingResults.h"

#include "data/Supplier.h"

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class GeminiVisionService;
class InvoiceCatalogue;

// What one reading of a supplier's invoice needs.
struct InvoiceReadingRequest
{
    QString filePath;
    Supplier supplier;
    std::shared_ptr<const InvoiceCatalogue> catalogue;
    std::optional<QString> aiKeySetting;  // the settings' AI key text, as stored
    QString ownPostalCode;                // see parseInvoiceText
    const GeminiVisionService *gemini = nullptr;
};

// How a reading ended, for the reader screen.
struct InvoiceReadingOutcome
{
    enum class Kind { Parsed, NoTextFound, Failed };

    Kind kind = Kind::Failed;
    ParsedInvoice invoice;          // Parsed
    std::optional<QString> error;   // NoTextFound (may be none) and Failed
    // Set when a Gemini key is set but Gemini could not read the file and the local reader
    // was used: "La IA Gemini no pudo leer el comprobante (…). Se usó el lector local."
    std::optional<QString> geminiNotice;
};

// The text lines of a file by Gemini's transcription (with a Gemini key), the PDF's own text,
// then the OCR program; each method that fails hands over to the next. `transcriptionFailure`
// receives why the transcription gave nothing, when it was tried.
QCoro::Task<OcrTextResult> extractInvoiceText(QString filePath, std::optional<QString> aiKeySetting,
                                              const GeminiVisionService *gemini,
                                              QString *transcriptionFailure = nullptr);

// Reads the invoice: Gemini's structured reading first (with a key), else the text lines read
// by the plain-text parser. Never throws.
QCoro::Task<InvoiceReadingOutcome> readInvoiceFile(InvoiceReadingRequest request);
