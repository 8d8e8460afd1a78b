#pragma once

#include "fiscal/ArcaRecords.h"

#include <QList>

// One VAT line of an invoice: ARCA's rate Id, the taxed base and its VAT.
struct AlicIva
{
    int id = 0;
    double base = 0;
    double vat = 0;
};

// The amounts sent with a receipt (ImpTotal, ImpNeto, ImpIVA, ImpOpEx and the ar:Iva block).
struct CaeAmounts
{
    double total = 0;
    double net = 0;
    double vat = 0;
    double exempt = 0;
    QList<AlicIva> vatLines;
};

// Receipt types that itemise VAT (A, B and M with their notes).
bool itemisesVat(int receiptType);

// ARCA's Id of a VAT rate in percent.
int alicuotaIdForRate(double rate);

// The amounts of a receipt of that type and total, split by the VAT buckets. Small rounding
// differences (up to 0.05) go into the first bucket's base; with a single bucket, a larger
// difference recomputes base and VAT from the total.
CaeAmounts computeCaeAmounts(int receiptType, double total, const QList<VatBucket> &buckets);
