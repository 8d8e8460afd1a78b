#pragma once

#include "PdfFile.h"

#include <QCoroTask>

// Where documents are printed. The program prints through the system print dialog, which its
// screens make the process default at start-up; tests install their own.
class PrintSink
{
public:
    virtual ~PrintSink() = default;
    // Offers the document for printing at its own page size and under its name; completes
    // when the user has printed it or closed the dialog.
    virtual QCoro::Task<> print(PdfFile file) = 0;

    // The installed sink, else the process default; throws PrintingError when there is neither.
    static PrintSink &instance();
    // Replaces the process sink (nullptr restores the default). The caller keeps ownership.
    static void setInstance(PrintSink *sink);
    // The sink used while none is installed. The caller keeps ownership.
    static void setProcessDefault(PrintSink *sink);
};
