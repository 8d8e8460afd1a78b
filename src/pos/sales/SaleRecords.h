#pragma once

#include "RecordJson.h"

#include "data/CardTransaction.h"
#include "data/CheckRecord.h"
#include "data/Product.h"
#include "data/Sale.h"

#include <QByteArray>
#include <QList>

#include <optional>

class WriteTxn;

// A sale ready to be written: the sale with its lines and amounts (and, for an authorised
// invoice, its fiscal fields), and the cheque or card coupon that paid it.
struct PreparedSale
{
    Sale sale;
    std::optional<CheckRecord> cheque;
    std::optional<CardTransaction> cardCoupon;
};

// What the write did.
struct SaleWrite
{
    Sale sale; // as stored; the sale stored earlier when its syncId was already there
    bool alreadyStored = false;
    QList<Product> soldProducts; // one per line whose product exists, as the sale left them
    QString warning;
};

// Stores one sale inside the caller's write transaction.
void storeSale(WriteTxn &txn, Sale &sale);

// The body of a sale's one write transaction. A sale whose syncId is stored already is that
// sale, and nothing is written. Otherwise: the vouchers pay appliedVouchersAmount (an X
// receipt they cannot cover is refused; an authorised invoice keeps what they still hold,
// with a warning), the sale is stored, each line lowers its product's or variant's stock
// through recordStockMovement ("Venta"), a "Cuenta Corriente" sale raises its client's
// balance by what the vouchers left to pay, and the cheque or coupon is stored with the
// sale's id. Throws what the database or the refusals throw.
SaleWrite saveSaleRecords(WriteTxn &txn, PreparedSale prepared);

// The sale as the pending file keeps it, and back; nothing for content that is not one.
QByteArray encodePreparedSale(const PreparedSale &prepared, const ExtraJsonMembers &extra = {});
std::optional<PreparedSale> decodePreparedSale(const QByteArray &content,
                                               const ExtraJsonMemberReader &extra = {});
