#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QString>

// The figures the finance hub's summaries fill.

struct CardCouponSummary
{
    double grossVolume = 0; // every coupon
    double pendingNet = 0;
    int pendingCount = 0;
    double settledNet = 0;
    int settledCount = 0;
    double commissionsRetained = 0;
};

struct ChequeStatusSum
{
    double amount = 0;
    int count = 0;
};

struct ChequeSummary
{
    ChequeStatusSum inPortfolio;
    ChequeStatusSum deposited;
    ChequeStatusSum cleared;
    ChequeStatusSum bounced;
    ChequeStatusSum transferredToSupplier;
    ChequeStatusSum returnedToClient;
};

// One due date of the agenda. group is "Cheques a Cobrar", "Cheques Propios Emitidos",
// "Liquidación Tarjetas" or "Facturas por Pagar".
struct AgendaEntry
{
    DateTime date;
    QString title;
    QString subtitle;
    double amount = 0;
    bool isIncome = false;
    QString group;
};

struct CashflowProjection
{
    double totalIncoming = 0;
    double totalOutgoing = 0;
    double net = 0; // totalIncoming - totalOutgoing
    QList<AgendaEntry> entries; // by date
};
