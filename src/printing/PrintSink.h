#pragma once

#include "PdfFile.h"

#include <QCoroTask>

class QPdfDocument;
class QPrinter;

// Where documents are printed. The process uses the system print dialog; tests install
// their own.
class PrintSink
{
public:
    virtual ~PrintSink() = default;
    // Offers the document for printing at its own page size and under its name; completes
    // when the user has printed it or closed the dialog.
    virtual QCoro::Task<> print(PdfFile file) = 0;

    static PrintSink &instance();
    // Replaces the process sink (nullptr restores the print dialog). The caller keeps ownership.
    static void setInstance(PrintSink *sink);
};

// The system print dialog; the pages are drawn on the chosen printer from the PDF.
class DialogPrintSink final : public PrintSink
{
public:
    QCoro::Task<> print(PdfFile file) override;
};

// Draws the document's pages on the printer at the document's own page size, margin-free,
// whatever paper the print dialog settled on: a roll is as long as its receipt.
void printDocumentOn(QPdfDocument &document, QPrinter &printer);
