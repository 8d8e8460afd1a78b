#pragma once

#include "CreditNote.h"
#include "ImportedOrder.h"
#include "PendingReceipt.h"
#include "PendingSaleWrites.h"
#include "SaleRecords.h"
#include "SaleRequest.h"

#include "app/AsyncMutex.h"
#include "data/Client.h"
#include "data/Quote.h"
#include "data/User.h"
#include "fiscal/ArcaClient.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <optional>

class AfterSalePushes;
class Database;
class InvoiceAuthorizer;
class PendingReceiptJournal;

// What the electronic credit note of a sale asks ARCA: the note as it would be stored now,
// with its VAT buckets; or why it cannot be made.
struct CreditNoteDraft
{
    Outcome outcome;
    std::optional<Sale> note;
    QList<VatBucket> vatBuckets;
};

// Creates the sales of this computer and their credit notes. Every sale write is one write
// transaction; salesChanged follows each commit, never a rollback. The permission test and
// the current user are asked at each call, so the one service follows logins.
class SalesService final : public QObject
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;
    using CurrentUser = std::function<std::optional<User>()>;

    // pushes: nullptr means AfterSalePushes::instance() at each sale. pendingFolder: empty
    // means the profile's private folder. Once the event loop runs, replays the receipts
    // left pending (replayPendingReceipts).
    SalesService(Database &db, PermissionTest hasPermission, CurrentUser currentUser,
                 InvoiceAuthorizer &authorizer, AfterSalePushes *pushes = nullptr,
                 QString pendingFolder = QString(), QObject *parent = nullptr);

    // The process's service over the shell state and ARCA, made on first use, unless one is
    // installed.
    static SalesService &instance();
    // Replaces the process service (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(SalesService *service);

    // The checkout's last step: checks "pos.sale" and the permission of the receipt kind,
    // refuses a cart without lines or with a quantity not above 0 or a price that is negative
    // or not a number, builds the sale, asks ARCA for an electronic invoice and stores
    // everything in one write transaction. A second call with a stored syncId answers that
    // sale and writes nothing.
    QCoro::Task<SaleOutcome> completeSale(SaleRequest request);
    // A channel's order (see ImportedOrderRequest), with "billing.blank". Inside its one write
    // transaction a stored sale with the request's syncId or reference (deleted ones too) is
    // answered as already stored and nothing is written; else the sale and one movement per
    // decrease are stored. salesChanged and the change notice follow a new sale only; there
    // are no after-sale pushes.
    ImportedSaleOutcome completeSale(ImportedOrderRequest request);

    // The electronic credit note that createCreditNote would store for the sale now.
    CreditNoteDraft prepareCreditNote(qint64 saleId);
    // The one writer of credit notes: a new sale crediting the units not yet returned; the
    // original keeps its fiscal fields and is marked returned. Needs "pos.refund". An
    // electronic note passes ARCA's authorisation (of the draft's amounts) and the draft's
    // syncId; it waits in the pending file until its commit, and a second call with that
    // syncId answers the stored note.
    SaleOutcome createCreditNote(qint64 saleId, const std::optional<ReceiptAuthorization> &authorization,
                                 const CreditNoteReasons &reasons, const QString &noteSyncId = QString());

    // Makes the stored X receipt the invoice of that letter authorised by ARCA, in the same
    // record (the receiver as given, the VAT buckets of its lines); stock and balances stay.
    // Needs "billing.arca"; a missing, annulled or fiscal sale is refused before ARCA is asked.
    // ARCA's answer waits in the pending file under the sale's syncId until the commit, and
    // the next call for that sale stores it without asking again.
    QCoro::Task<SaleOutcome> invoiceExistingSale(QString document, QString receiverName, QString vatCondition,
                                                 QString letter, qint64 saleId);
    // An imported order, right after it was saved: invoiced to a final consumer without
    // document (B for a "Responsable Inscripto" business, else C) when ARCA billing is on and
    // "billing.arca" granted. A failure only reaches the debug output.
    QCoro::Task<void> invoiceImportedSale(Sale sale);
    // The annulment without ARCA: the "NC-X" of createCreditNote, with the path's reasons.
    QCoro::Task<SaleOutcome> createInternalCreditNote(qint64 saleId,
                                                      CreditNoteReasons reasons = cashRegisterReasons());
    // The annulment of an authorised invoice by ARCA's credit note: "billing.creditNote" is
    // asked first; the note refers to the invoice (CbtesAsoc) and declares the VAT buckets of
    // the credited lines. A note authorised earlier whose write failed is stored instead.
    QCoro::Task<SaleOutcome> createElectronicCreditNote(qint64 saleId,
                                                        CreditNoteReasons reasons = annulmentReasons());

    // Corrects the receiver and the payment method of a stored sale (an empty method keeps
    // the stored one), unsyncs it and announces "comprobante editado"; nothing else changes.
    // Throws MessageError for a missing sale, an annulled sale or a credit note, a change of an
    // authorised invoice's receiver, and a change to or from "Cuenta Corriente" (the client's
    // balance would not follow).
    Sale updateReceiptClientData(const QString &document, const QString &name, const QString &vatCondition,
                                 const QString &paymentMethod, qint64 saleId);

    // Stores the cart as a pending quote (no stock, balance or receipt touched) and returns it:
    // every line in order, the client, the note trimmed (none when blank) and the total
    // handed in. Storage failures throw.
    Quote saveQuote(const QList<CartLine> &lines, const std::optional<Client> &client,
                    const std::optional<QString> &note, double total);
    // Marks the quote converted for good; a missing one changes nothing.
    void markQuoteConverted(qint64 quoteId);

    // Every receipt ARCA was asked for (or authorised) whose write has not committed: with its
    // CAE it is stored; a request whose answer was never read is looked up at ARCA and stored
    // when ARCA authorised it, or dropped when not; while ARCA cannot tell, it stays for the
    // next replay, and new requests of its numbering wait. A damaged file is set aside. Each
    // outcome the user must learn is told once through receiptNotice. One replay at a time.
    QCoro::Task<void> replayPendingReceipts();

    enum class PendingState {
        None,         // nothing of that syncId waits on this computer
        AwaitingArca, // sent to ARCA, whose answer is not known yet
        Authorised    // authorised by ARCA, its write pending
    };
    PendingState pendingStateOf(const QString &syncId) const;
    QString lastArcaReport() const;
    // The service's permission test, for the steps that other modules run over it.
    bool grants(const QString &key) const { return m_hasPermission(key); }

Q_SIGNALS:
    // After the commit of a sale write: the ids of the sales it stored or changed.
    void salesChanged(const QList<qint64> &ids);
    // After ARCA's retry moved the settings record to another point of sale.
    void settingsChanged();
    // What the replay of a pending receipt tells the user once: a receipt recovered from ARCA
    // or a damaged file set aside (warning), a receipt that ARCA never authorised (failure).
    void receiptNotice(const QString &text, bool warning);

private:
    // What became of a pending receipt.
    struct Settlement
    {
        enum class Kind {
            Stored,     // it is stored (outcome), recovered from ARCA when told so
            Refused,    // its write failed (outcome); the file stays
            Dropped,    // ARCA never authorised it; the file is gone
            Unresolved, // ARCA cannot tell yet (reason); the file stays
            Busy        // another operation handles it now
        };
        Kind kind = Kind::Dropped;
        SaleOutcome outcome;
        QString reason;
        QString notice; // what the user learns of it once, if anything
        bool noticeIsWarning = false;
    };

    // The receipt kept under the key, decoded; a damaged file is set aside and told.
    std::optional<PendingReceipt> pendingReceipt(const QString &key);
    // The caller holds the receipt's key in flight.
    QCoro::Task<Settlement> settle(PendingReceipt receipt, BusinessProfile settings);
    // Settles what the key's file holds before its operation runs again: the outcome when that
    // ends the operation (stored, its write failed, ARCA cannot tell yet, the file damaged),
    // nothing when there was none or ARCA never authorised it.
    QCoro::Task<std::optional<SaleOutcome>> settleOwn(QString key, BusinessProfile settings);
    // The same for a receipt no other operation holds; Busy otherwise.
    QCoro::Task<Settlement> settleUnlessBusy(PendingReceipt receipt, BusinessProfile settings);
    // Settles the other receipts of the numbering of that receipt type at the settings' point
    // of sale whose requests await ARCA's answer; the refusal to show while one stays unknown.
    QCoro::Task<std::optional<QString>> settleNumbering(BusinessProfile settings, int receiptType,
                                                        QString ownKey);
    // Inside a request: why one of that numbering must wait for another receipt's.
    std::optional<QString> numberingWait(const SentCaeRequest &request,
                                         const QString &ownKey) const;
    // The refusal after a request that ARCA did not authorise; the receipt's file goes unless
    // ARCA may have authorised it.
    QString afterFailedRequest(const PendingReceiptJournal &journal, const QString &error);
    // " Quedó pendiente…" when the key's receipt is safely on disk, else what to do.
    QString pendingSentence(const QString &key, const QString &retry) const;
    void tellSettlement(const Settlement &settlement);
    void tellDamaged(const PendingSaleWrites::File &file, const QString &keptAs);
    SaleOutcome storeReceipt(const PendingReceipt &receipt);
    SaleOutcome writeSale(const PreparedSale &prepared);
    SaleOutcome writeInvoicedSale(const Sale &invoiced);
    // The pending electronic credit note of that sale, if any.
    std::optional<PendingReceipt> pendingCreditNoteOf(qint64 saleId);
    SaleOutcome writeCreditNoteOf(const PendingCreditNote &pending, bool electronic);
    void savePointOfSale(qint64 pointOfSale);
    void afterCommit(const QList<qint64> &ids, const QString &reason, const QList<Product> &sold);
    AfterSalePushes &pushes() const;

    Database &m_db;
    PermissionTest m_hasPermission;
    CurrentUser m_currentUser;
    InvoiceAuthorizer &m_authorizer;
    AfterSalePushes *m_pushes;
    PendingSaleWrites m_pending;
    QSet<QString> m_inFlight; // keys of the receipts being completed, invoiced or replayed
    QSet<QString> m_authorisedUnstored; // checkouts ARCA authorised whose sale is not stored
    AsyncMutex m_fiscalLock;  // invoicings and annulments of stored sales, one at a time
    bool m_replaying = false;
};
