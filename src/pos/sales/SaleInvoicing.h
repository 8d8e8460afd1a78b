#pragma once

#include "RecordJson.h"
#include "SaleBuilding.h"

#include "data/BusinessProfile.h"
#include "data/MessageError.h"
#include "data/Sale.h"

#include <QByteArray>

#include <optional>

class WriteTxn;

// Why a stored sale cannot take its invoice: it is missing or already fiscal.
class InvoicingRefusal : public MessageError
{
public:
    using MessageError::MessageError;
};

// The invoice of a letter typed by the user, compared exactly: "A" 1, "B" 6, "C" 11, "M" 51,
// any other 11; the letter is kept as given.
InvoiceKind invoiceKindOfLetter(const QString &letter);

// The credit note's type for an invoice's: 1 → 3, 6 → 8, 51 → 53, any other (none too) → 13.
int creditNoteType(std::optional<qint64> invoiceType);

// The letter of an imported order's invoice: a "Responsable Inscripto" business invoices B (it
// makes no C), any other C.
QString importedSaleLetter(const BusinessProfile &settings);

// The sale as the invoice of that kind will make it before ARCA authorises it: its letter,
// type and receiver; stock, amounts and balances stay as they were. ARCA's authorisation
// adds the fiscal fields (setFiscalFields).
Sale invoiceDraft(Sale sale, const InvoiceKind &kind, const QString &document,
                  const QString &receiverName, const QString &vatCondition);

struct InvoicedSaleWrite
{
    Sale sale;
    bool alreadyStored = false;
};

// The body of an invoicing's one write transaction: the stored sale, read here, takes the
// invoice's fiscal fields and receiver. When it already holds that CAE, it is the answer and
// nothing is written. Throws InvoicingRefusal for a missing sale or one fiscal with another CAE.
InvoicedSaleWrite writeInvoicedSale(WriteTxn &txn, const Sale &invoiced);

// An invoiced sale (or the draft of one, without its CAE yet) as the pending file keeps it,
// and back.
QByteArray encodeInvoicedSale(const Sale &invoiced, const ExtraJsonMembers &extra = {});
std::optional<Sale> decodeInvoicedSale(const QByteArray &content,
                                       const ExtraJsonMemberReader &extra = {});
