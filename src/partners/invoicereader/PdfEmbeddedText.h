#pragma once

#include "InvoiceReadingResults.h"

#include <QString>

// The text a PDF shows with Tj and TJ in its uncompressed content streams, one entry per text
// block, split into lines. Nothing is rendered or decompressed: text in compressed streams is
// not found (the OCR program reads those).
OcrTextResult extractPdfText(const QString &filePath);
