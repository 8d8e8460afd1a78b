#pragma once

#include "CaeJournal.h"
#include "fiscal/wsaa/WsaaTicket.h"

#include <QString>

// One FECAESolicitar as this computer prepares and sends it.
struct CaeAttempt
{
    SentCaeRequest request; // its moment of sending set just before it goes out
    QString maskedRequest;  // with "***" for the token and sign
    WsaaTicket ticket;      // the one the request carried
    // ARCA's clock minus ours, from the last-number answer read just before the request.
    qint64 arcaClockOffsetUs = 0;
};
