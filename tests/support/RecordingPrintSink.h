#pragma once

#include "printing/PrintSink.h"

#include <QList>

// Records the documents offered for printing, installed as the process's print sink while
// it lives.
class RecordingPrintSink final : public PrintSink
{
public:
    RecordingPrintSink() { PrintSink::setInstance(this); }
    ~RecordingPrintSink() override { PrintSink::setInstance(nullptr); }

    QCoro::Task<> print(PdfFile file) override
    {
        m_files.append(std::move(file));
        co_return;
    }

    const QList<PdfFile> &files() const { return m_files; }

private:
    QList<PdfFile> m_files;
};
