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

std::optional<UnreadCaeRequest> &unreadRequest()
{
    static std::optional<UnreadCaeRequest> request;
    return request;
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
    return QDir(TicketStore::instance().folder())
        .filePath(QStringLiteral("Vendrix_ARCA_ultimo_intento.txt"));
}

bool UnreadCaeRequest::names(bool production, const QString &cuit, int receiptType,
                             qint64 pointOfSale, qint64 number) const
{
    return this->production == production && this->cuit == cuit && this->receiptType == receiptType
           && this->pointOfSale == pointOfSale && this->number == number;
}

std::optional<UnreadCaeRequest> unreadCaeRequest()
{
    return unreadRequest();
}

void setUnreadCaeRequest(const std::optional<UnreadCaeRequest> &request)
{
    unreadRequest() = request;
}
