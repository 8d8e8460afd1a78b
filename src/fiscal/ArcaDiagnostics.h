#pragma once

#include "data/storage/DateTime.h"

#include <QString>

#include <optional>

// The evidence of the last CAE request, shared by the whole process: a short report after a
// refusal or failure, and the full diagnostic text, also kept in the last-attempt file of the
// user's private ARCA folder, beside the login tickets. Neither ever holds the login token or
// sign.

QString lastArcaReport();
void setLastArcaReport(const QString &report);

QString lastArcaAttemptText();
// Keeps the text as lastArcaAttemptText and writes it to the last-attempt file (owner-only),
// replacing it; a failure to write is ignored.
void writeArcaAttemptFile(const QString &text);

QString arcaAttemptFilePath();

// The last FECAESolicitar this computer sent whose answer it has not read. Only a receipt
// that ARCA holds under this number, processed after this moment, can be this computer's.
struct UnreadCaeRequest
{
    bool production = false;
    QString cuit;
    int receiptType = 0;
    qint64 pointOfSale = 0;
    qint64 number = 0;
    DateTime sentOnArcaClock; // the first time that number was sent, on ARCA's clock

    bool names(bool production, const QString &cuit, int receiptType, qint64 pointOfSale,
               qint64 number) const;
};

std::optional<UnreadCaeRequest> unreadCaeRequest();
void setUnreadCaeRequest(const std::optional<UnreadCaeRequest> &request);
