#pragma once

#include "data/MessageError.h"
#include "ui/FileDialogs.h"

#include <QList>
#include <QString>

#include <optional>

// Records the file dialogs asked for, installed as the process's dialogs while it lives.
// Each dialog answers the next scripted choice (a path, a cancel or a failure to open); with
// none left it is cancelled.
class RecordingFileDialogs final : public FileDialogs
{
public:
    struct Request
    {
        bool save = false;
        bool several = false;
        QString title;
        // The folder to open from, or the suggested path to save to.
        QString start;
        QString filter;
    };

    RecordingFileDialogs() { FileDialogs::setInstance(this); }
    ~RecordingFileDialogs() override { FileDialogs::setInstance(nullptr); }

    // The answer of the next dialog: a path, or nothing for a cancel.
    void answer(std::optional<QString> path) { m_answers.append({std::move(path), false}); }
    // The next dialog cannot open: it throws a MessageError.
    void failNext() { m_answers.append({std::nullopt, true}); }
    // The answer of the next dialog for several files: the paths, or none for a cancel.
    void answerFiles(QStringList paths) { m_fileAnswers.append(std::move(paths)); }
    const QList<Request> &requests() const { return m_requests; }

    std::optional<QString> openFile(QWidget *, const QString &title, const QString &folder,
                                    const QString &filter) override
    {
        return record({false, false, title, folder, filter});
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &folder,
                          const QString &filter) override
    {
        m_requests.append({false, true, title, folder, filter});
        return m_fileAnswers.isEmpty() ? QStringList() : m_fileAnswers.takeFirst();
    }
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &suggestedPath,
                                    const QString &filter) override
    {
        return record({true, false, title, suggestedPath, filter});
    }

private:
    struct Answer
    {
        std::optional<QString> path;
        bool fails = false;
    };

    std::optional<QString> record(Request request)
    {
        m_requests.append(std::move(request));
        const Answer answer = m_answers.isEmpty() ? Answer{} : m_answers.takeFirst();
        if (answer.fails)
            throw MessageError(QStringLiteral("El diálogo no se pudo abrir."));
        return answer.path;
    }

    QList<Answer> m_answers;
    QList<QStringList> m_fileAnswers;
    QList<Request> m_requests;
};
