#pragma once

#include "printing/ShareSink.h"

#include <QList>

// Records the documents handed over for sharing, installed as the process's share sink while
// it lives.
class RecordingShareSink final : public ShareSink
{
public:
    RecordingShareSink() { ShareSink::setInstance(this); }
    ~RecordingShareSink() override { ShareSink::setInstance(nullptr); }

    QCoro::Task<> share(PdfFile file) override
    {
        m_files.append(std::move(file));
        co_return;
    }

    const QList<PdfFile> &files() const { return m_files; }

private:
    QList<PdfFile> m_files;
};
