#pragma once

#include "PdfFile.h"

#include <QCoroTask>

// Where documents are shared as PDF files. The process asks where to save the file; tests
// install their own.
class ShareSink
{
public:
    virtual ~ShareSink() = default;
    // Hands the file over; completes when it has been saved or the user has declined.
    virtual QCoro::Task<> share(PdfFile file) = 0;

    static ShareSink &instance();
    // Replaces the process sink (nullptr restores the save dialog). The caller keeps ownership.
    static void setInstance(ShareSink *sink);
};

// A save dialog that starts in the Documents folder with the file's name.
class DialogShareSink final : public ShareSink
{
public:
    QCoro::Task<> share(PdfFile file) override;
};
