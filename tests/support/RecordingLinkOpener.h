#pragma once

#include "app/LinkOpener.h"

#include <QList>
#include <QUrl>

// Records the links it is asked to open, installed as the process's opener while it lives.
// Answers as told.
class RecordingLinkOpener final : public LinkOpener
{
public:
    RecordingLinkOpener() { LinkOpener::setInstance(this); }
    ~RecordingLinkOpener() override { LinkOpener::setInstance(nullptr); }

    bool open(const QUrl &url) override
    {
        m_opened.append(url);
        return m_opens;
    }

    void setOpens(bool opens) { m_opens = opens; }
    const QList<QUrl> &opened() const { return m_opened; }

private:
    bool m_opens = true;
    QList<QUrl> m_opened;
};
