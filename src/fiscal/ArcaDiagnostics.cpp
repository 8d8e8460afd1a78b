/*
 * Keeps the last report and the last attempt text in two function-local statics, created on first
 * use, and mirrors only the attempt text to a file. Setting the report never touches the file.
 */
#include "ArcaDiagnostics.h"

#include "fiscal/wsaa/TicketStore.h"

#include "data/DurableFile.h"

#include <QDir>
#include <QDebug>

namespace {

QString &reportText()
{
    static QString text;
    return text;
}

QString &attemptText()
{
    static QString text;
    return text;
}

} // namespace

QString lastArcaReport()
{
    return reportText();
}

void setLastArcaReport(const QString &report)
{
    reportText() = report;
}

QString lastArcaAttemptText()
{
    return attemptText();
}

void writeArcaAttemptFile(const QString &text)
{
    // Stored before the file is tried, so the text stays readable in memory even when the write
    // fails. An empty optional means the write succeeded.
    attemptText() = text;
    const std::optional<QString> failure =
        TicketStore::instance().makePrivateFolder()
            ? writeFileDurably(arcaAttemptFilePath(), text.toUtf8())
            : std::optional(QStringLiteral("no se pudo crear la carpeta"));
    if (failure)
        qWarning().noquote() << "The last-attempt file could not be written:" << *failure;
}

QString arcaAttemptFilePath()
{
    return QDir(TicketStore::instance().folder())
        .filePath(QStringLiteral("Vendrix_ARCA_ultimo_intento.txt"));
}
