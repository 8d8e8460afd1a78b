#pragma once

#include "PdfFile.h"

#include <QCoroTask>

// Where documents are shared as PDF files. The program asks where to save the file through a
// save dialog, which its screens make the process default at start-up; tests install their own.
class ShareSink
{
public:
    virtual ~ShareSink() = default;
    // Hands the file over; completes when it has been saved or the user has declined.
    virtual QCoro::Task<> share(PdfFile file) = 0;

    // The installed sink, else the process default; throws PrintingError when there is neither.
    static ShareSink &instance();
    // Replaces the process sink (nullptr restores the default). The caller keeps ownership.
    static void setInstance(ShareSink *sink);
    // The sink used while none is installed. The caller keeps ownership.
    static void setProcessDefault(ShareSink *sink);
};
