#pragma once

#include "CaeAmounts.h"
#include "ReceiverRules.h"
#include "WsfeMessages.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The receipt a note refers to.
struct AssociatedReceipt
{
    int type = 0;
    qint64 pointOfSale = 0;
    qint64 number = 0;
};

// Everything FECAESolicitar sends for one receipt.
struct CaeRequestFields
{
    qint64 pointOfSale = 1;
    int receiptType = 0;
    qint64 number = 0;
    QString date; // yyyyMMdd
    ReceiverDocument receiver;
    int receiverConditionId = 5;
    CaeAmounts amounts;
    std::optional<AssociatedReceipt> associated;
};

// The FECAESolicitar request for one receipt (Concepto 1, pesos).
QByteArray buildCaeRequest(const WsfeAuth &auth, const CaeRequestFields &fields);
