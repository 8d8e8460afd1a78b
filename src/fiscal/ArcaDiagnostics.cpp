#include "ArcaDiagnostics.h"

#include "TicketStore.h"

#include <QDir>
#include <QSaveFile>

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
    attemptText() = text;
    if (!TicketStore::instance().makePrivateFolder())
        return;
    QSaveFile file(arcaAttemptFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text.toUtf8());
    file.commit();
}

QString arcaAttemptFilePath()
{
    return QDir(TicketStore::instance().folder()).filePath(QStringLiteral("Vendrix_ARCA_ultimo_intento.txt"));
}
