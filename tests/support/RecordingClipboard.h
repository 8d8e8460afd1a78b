#pragma once

#include "ui/Clipboard.h"

#include <QStringList>

// Records the texts copied, installed as the process's clipboard while it lives. Pasting
// gives the last text copied.
class RecordingClipboard final : public Clipboard
{
public:
    RecordingClipboard() { Clipboard::setInstance(this); }
    ~RecordingClipboard() override { Clipboard::setInstance(nullptr); }

    void setText(const QString &text) override { m_copied.append(text); }
    QString text() const override { return m_copied.isEmpty() ? QString() : m_copied.last(); }

    const QStringList &copied() const { return m_copied; }

private:
    QStringList m_copied;
};
