#pragma once

#include "ReceiptAuthorization.h"
#include "RecordJson.h"

#include "data/MessageError.h"
#include "data/Sale.h"

#include <QByteArray>
#include <QString>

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

// The credit note of a sale: a new sale of the units not yet returned, at the price paid,
// with negative amounts, the original's client, payment method and seller, and the
// vouchers' share of the credit as appliedVouchersAmount; "NC-X", or with an authorisation
// "NC-" + the original's letter with its fiscal fields. Throws the refusal for a credit note
// or a sale with nothing left (CreditNoteRefusal).
Sale buildCreditNote(const Sale &original, const QString &syncId,
                     const std::optional<ReceiptAuthorization> &authorization);

struct CreditNoteWrite
{
    Sale note;
    Sale original;
    bool alreadyStored = false;
};

// The body of a credit note's one write transaction: the note is stored (or, when its
// syncId is stored already, that note is the answer and nothing is written), the units go
// back to stock, a "Cuenta Corriente" balance falls by the credit's share not paid with
// vouchers (never below 0), and the original, read here, is marked returned. Throws
// CreditNoteRefusal for a missing sale and the refusals of buildCreditNote.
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
