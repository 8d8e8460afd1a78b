#pragma once

#include "ReceiptAuthorization.h"
#include "RecordJson.h"

#include "data/MessageError.h"
#include "data/Sale.h"
#include "data/Voucher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class WriteTxn;

// The texts a path of annulment records: the stock movements' reason and the change
// announcement's.
struct CreditNoteReasons
{
    QString stockReason;
    QString changeReason;
};
// The sales history and the client profile.
CreditNoteReasons annulmentReasons();
// The cash screen.
CreditNoteReasons cashRegisterReasons();

// Why a sale gets no credit note: it is missing, a credit note, or has nothing left.
class CreditNoteRefusal : public MessageError
{
public:
    using MessageError::MessageError;
};

// The part of a refund of the sale that its vouchers paid: refund × vouchers ÷ total, in
// whole cents (0 without vouchers).
double voucherShareOfRefund(const Sale &sale, double refund);
// What a credit note gives back to the current account of a "Cuenta Corriente" sale: its
// credit less its vouchers' share, that is credit × (total − vouchers) ÷ total of the sale it
// annuls, in whole cents; 0 for a note that credits nothing. The local writer and the pull
// of another computer's note both apply it.
double creditNoteAccountCredit(const Sale &note);

// The credit note of a sale: a new sale of the units not yet returned, at the price paid,
// with negative amounts, the original's client, payment method and seller, the original's
// syncId as creditedSaleSyncId and the vouchers' share of the credit as
// appliedVouchersAmount; "NC-X", or with an authorisation "NC-" + the original's letter with
// its fiscal fields. Throws the refusal for a credit note or a sale with nothing left
// (CreditNoteRefusal).
Sale buildCreditNote(const Sale &original, const QString &syncId,
                     const std::optional<ReceiptAuthorization> &authorization);

struct CreditNoteWrite
{
    Sale note;
    Sale original;
    bool alreadyStored = false;
    std::optional<Voucher> voucher; // given for the vouchers' share of the credit
    QStringList notices;            // what the cashier must still do to give the money back
};

// The body of a credit note's one write transaction: the note is stored (or, when its
// syncId is stored already, that note and its voucher are the answer and nothing is
// written), the units go back to stock, a "Cuenta Corriente" balance falls by
// creditNoteAccountCredit (below 0 when the client had paid: the client's credit), the
// vouchers' share comes back as a new voucher for the client (or the bearer), a card coupon
// not yet credited is annulled and a cheque still in the portfolio returned to the client
// when the note credits the whole sale (else the notices say the refund is made otherwise),
// and the original, read here, is marked returned. Throws CreditNoteRefusal for a missing
// sale and the refusals of buildCreditNote.
CreditNoteWrite writeCreditNote(WriteTxn &txn, qint64 saleId, const QString &noteSyncId,
                                const std::optional<ReceiptAuthorization> &authorization,
                                const CreditNoteReasons &reasons);

// A credit note (authorised, or before its CAE) as the pending file keeps it, and back.
struct PendingCreditNote
{
    qint64 saleId = 0;
    QString noteSyncId;
    ReceiptAuthorization authorization;
    CreditNoteReasons reasons;
};
QByteArray encodePendingCreditNote(const PendingCreditNote &pending,
                                   const ExtraJsonMembers &extra = {});
std::optional<PendingCreditNote> decodePendingCreditNote(const QByteArray &content,
                                                         const ExtraJsonMemberReader &extra = {});
