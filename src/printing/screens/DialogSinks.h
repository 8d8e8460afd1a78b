#pragma once

#include "printing/PrintSink.h"
#include "printing/ShareSink.h"

class QPdfDocument;
class QPrinter;

// The system print dialog; the pages are drawn on the chosen printer from the PDF.
class DialogPrintSink final : public PrintSink
{
public:
    QCoro::Task<> print(PdfFile file) override;
};

// A save dialog that starts in the Documents folder with the file's name.
class DialogShareSink final : public ShareSink
{
public:
    QCoro::Task<> share(PdfFile file) override;
};

// Draws the document's pages on the printer at the document's own page size, margin-free,
// whatever paper the print dialog settled on: a roll is as long as its receipt.
void printDocumentOn(QPdfDocument &document, QPrinter &printer);

// Makes the print and save dialogs the process's sinks where none is installed.
void installDialogSinks();
