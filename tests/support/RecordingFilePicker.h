#pragma once

#include "shell/SettingsFilePicker.h"

#include <QList>
#include <QStringList>

// Records the open-file requests of the settings pages and answers the path it was given
// (none: cancelled), installed as the process's picker while it lives.
class RecordingFilePicker final : public SettingsFilePicker
{
public:
    RecordingFilePicker() { SettingsFilePicker::setInstance(this); }
    ~RecordingFilePicker() override { SettingsFilePicker::setInstance(nullptr); }

    std::optional<QString> openFile(QWidget *, const QString &, const QStringList &extensions) override
    {
        m_asked.append(extensions);
        return m_answer;
    }

    void answer(const std::optional<QString> &path) { m_answer = path; }
    const QList<QStringList> &asked() const { return m_asked; }

private:
    std::optional<QString> m_answer;
    QList<QStringList> m_asked;
};
