// The sales service's operations on stored sales that may ask ARCA: invoicing an X receipt
// afterwards and annulling a sale with its credit note.
#include "SalesService.h"

#include "InvoiceAuthorizer.h"
#include "PendingReceiptJournal.h"
#include "SaleAmounts.h"
#include "SaleInvoicing.h"

#include "app/SettingsStore.h"
#include "data/SaleQueries.h"

#include <QDebug>
#include <QScopeGuard>

namespace {

const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");
const QString kBusy = QStringLiteral("Este comprobante ya se está registrando.");

} // namespace

// Everything that can be refused locally is checked before the journal is written and ARCA asked.
// The arguments are taken by value because the coroutine can suspend at the lock before using
// them.
QCoro::Task<SaleOutcome> SalesService::invoiceExistingSale(QString document, QString receiverName,
                                                           QString vatCondition, QString letter, qint64 saleId)
{
    if (!m_hasPermission(QStringLiteral("billing.arca")))
        co_return SaleOutcome::refused(
            QStringLiteral("Tu usuario no tiene permiso para facturar electrónicamente en ARCA."));
    // Held until the coroutine ends, across the wait for ARCA. The sale is read after it, so the
    // result of the invoicing or annulment that held the lock before is seen.
    const auto guard = co_await m_fiscalLock.lock();
    const std::optional<Sale> sale = saleCollection(m_db).get(saleId);
    if (!sale)
        co_return SaleOutcome::refused(QStringLiteral("Comprobante #%1 no encontrado.").arg(saleId));
    const QString key = invoicedSaleKey(*sale);
    // The lock does not cover the replay of pending receipts, which marks its keys in m_inFlight,
    // so both tests are needed.
    if (m_inFlight.contains(key))
        co_return SaleOutcome::refused(kBusy);
    m_inFlight.insert(key);
    const auto done = qScopeGuard([this, key] { m_inFlight.remove(key); });
    // An invoicing of this sale sent earlier is settled first: ARCA asked once per sale.
    if (std::optional<SaleOutcome> settled = co_await settleOwn(key, SettingsStore(m_db).loadOrCreateSettings()))
        co_return *settled;
    if (sale->isReturned || sale->isCreditNote())
        co_return SaleOutcome::refused(kAnnulled);
    if (sale->isFiscal)
        co_return SaleOutcome::refused(QStringLiteral("Este comprobante ya fue emitido fiscalmente con CAE: ")
                                       + sale->cae.value_or(QString()));
    // Loaded again after the earlier request was settled, so settings changed during that wait are
    // the ones used for ARCA.
    const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
    if (!settings.enableArcaBilling)
        co_return SaleOutcome::refused(
            QStringLiteral("Para emitir Facturas ARCA debés activar y configurar la "
                           "Facturación Electrónica en Ajustes."));
    const InvoiceKind kind = invoiceKindOfLetter(letter);
    const ReceiverDocument receiver = receiverDocumentFor(document);
    // Only letter A demands type 80; with another letter the request goes on with whatever type
    // receiverDocumentFor gave.
    if (letter == QLatin1String("A") && receiver.type != 80)
        co_return SaleOutcome::refused(QStringLiteral("Para emitir Factura A es obligatorio ingresar un CUIT "
                                                      "fiscal válido de 11 dígitos."));

    // The sale's own key is passed along so that its receipt is not taken for another one to wait
    // for.
    if (const std::optional<QString> wait = co_await settleNumbering(settings, kind.invoiceType,
                                                                     key))
        co_return SaleOutcome::refused(*wait);

    CaeRequest request;
    request.receiverVatCondition = vatCondition;
    request.receiverDocument = receiver.number;
    request.receiverDocumentType = receiver.type;
    request.receiptType = kind.invoiceType;
    // Total and VAT buckets come from the stored sale, not from the caller, who can choose only
    // the receiver and the letter.
    request.total = sale->total;
    request.vatBuckets = saleVatBuckets(*sale);
    // The content kept is a whole Sale, unlike the PreparedSale of a checkout: the record already
    // exists, and stock and balances must not be applied a second time.
    PendingReceiptJournal journal(
        m_pending,
        PendingReceipt{
            invoiceDraft(*sale, kind, document, receiverName, vatCondition), sale->total, {}},
        [this, key](const SentCaeRequest &sent) { return numberingWait(sent, key); });
    // Without the file on disk ARCA is not asked, since its answer could not be recovered after a
    // crash.
    if (const std::optional<QString> failure = journal.keep())
        co_return SaleOutcome::refused(*failure);
    const InvoiceAuthorization authorization = co_await m_authorizer.requestCae(settings, request,
                                                                                journal);
    if (!authorization.result.ok)
        co_return SaleOutcome::refused(afterFailedRequest(
            journal, authorization.result.error.value_or(
                         QStringLiteral("Error desconocido al autorizar la factura en ARCA."))));
    if (authorization.pointOfSale != settings.pointOfSale.value_or(1))
        savePointOfSale(authorization.pointOfSale);
    // The CAE is added to the receipt held by the journal, so what gets stored is the same draft
    // that was kept before asking.
    PendingReceipt invoiced = journal.receipt();
    invoiced.authorise(receiptAuthorization(kind.invoiceType, authorization));
    co_return writeInvoicedSale(std::get<Sale>(invoiced.content));
}

// Used once ARCA has authorised the invoice. The pending file goes after a commit or a final
// refusal; after any other error it stays, so that the CAE can be stored later.
SaleOutcome SalesService::writeInvoicedSale(const Sale &invoiced)
{
    InvoicedSaleWrite write;
    try {
        // The leading :: picks the free function that works on the transaction; without it the
        // name would find this method.
        write = m_db.write([&](WriteTxn &txn) { return ::writeInvoicedSale(txn, invoiced); });
    } catch (const InvoicingRefusal &refusal) {
        // This invoice can never be stored in its sale: nothing is left waiting for it.
        m_pending.remove(invoicedSaleKey(invoiced));
        return SaleOutcome::refused(refusal.message());
    } catch (const std::exception &error) {
        return SaleOutcome::refused(
            QStringLiteral("ARCA autorizó la %1, pero no se pudo guardar: %2.")
                .arg(authorisedInvoiceText(invoiced), QString::fromUtf8(error.what()))
            + pendingSentence(invoicedSaleKey(invoiced),
                              QStringLiteral("al facturar de nuevo o al reabrir el sistema")));
    }
    m_pending.remove(invoicedSaleKey(invoiced));
    // An invoice that was already in its sale is answered without announcing it again. No products
    // are passed, as invoicing moves no stock.
    if (!write.alreadyStored)
        afterCommit({write.sale.id}, QStringLiteral("factura fiscal"), {});
    return SaleOutcome::stored(write.sale);
}

QCoro::Task<void> SalesService::invoiceImportedSale(Sale sale)
{
    const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
    if (!settings.enableArcaBilling || !m_hasPermission(QStringLiteral("billing.arca")))
        co_return;
    // A missing name and an empty one both become "Cliente", so the dereference happens only when
    // there is a value.
    const QString name = sale.clientName.value_or(QString()).isEmpty() ? QStringLiteral("Cliente")
                                                                        : *sale.clientName;
    // Goes through the ordinary invoicing with its lock and checks, so an order that was already
    // invoiced is not sent to ARCA again.
    const SaleOutcome outcome = co_await invoiceExistingSale(QString(), name, QStringLiteral("CF"),
                                                             importedSaleLetter(settings), sale.id);
    // The imported sale is stored whatever happens here; a failed invoicing leaves it as a receipt
    // without CAE that can be invoiced later.
    if (!outcome.outcome.succeeded)
        qDebug().noquote() << "ARCA (venta importada" << sale.marketplaceOrderId.value_or(QString()) + "):"
                           << outcome.outcome.message;
}

QCoro::Task<SaleOutcome> SalesService::createInternalCreditNote(qint64 saleId, CreditNoteReasons reasons)
{
    // Waits for any invoicing or annulment in progress, so a sale is not annulled internally while
    // ARCA is being asked about it. The permission is tested in createCreditNote.
    const auto guard = co_await m_fiscalLock.lock();
    co_return createCreditNote(saleId, std::nullopt, reasons);
}

// Two permissions are needed: "billing.creditNote" here and "pos.refund" through
// prepareCreditNote. An earlier pending note is settled before a new draft is made, because the
// draft gets a new syncId and would not be recognised as the same annulment.
QCoro::Task<SaleOutcome> SalesService::createElectronicCreditNote(qint64 saleId, CreditNoteReasons reasons)
{
    if (!m_hasPermission(QStringLiteral("billing.creditNote")))
        co_return SaleOutcome::refused(
            QStringLiteral("Tu usuario no tiene permiso para emitir notas de crédito fiscales."));
    const auto guard = co_await m_fiscalLock.lock();
    // A note of this sale sent earlier is settled first: one credit note per annulment.
    if (const std::optional<PendingReceipt> pending = pendingCreditNoteOf(saleId)) {
        const QString key = pending->key();
        if (m_inFlight.contains(key))
            co_return SaleOutcome::refused(kBusy);
        m_inFlight.insert(key);
        // Lives only inside this block: the earlier note's key is free again before the new note
        // is prepared.
        const auto done = qScopeGuard([this, key] { m_inFlight.remove(key); });
        if (std::optional<SaleOutcome> settled = co_await settleOwn(key, SettingsStore(m_db).loadOrCreateSettings()))
            co_return *settled;
    }
    const CreditNoteDraft draft = prepareCreditNote(saleId);
    if (!draft.outcome.succeeded)
        co_return SaleOutcome::refused(draft.outcome.message);
    // The dereference relies on the successful draft, which prepareCreditNote gives only for a
    // sale it found.
    const Sale original = *saleCollection(m_db).get(saleId);
    // A draft can also be made for a receipt without CAE, so its success is not enough: the
    // request below has to name the number of an authorised invoice.
    if (!original.isFiscal || !original.invoiceNumber)
        co_return SaleOutcome::refused(QStringLiteral("Solo una factura autorizada por ARCA se anula con una "
                                                      "nota de crédito electrónica."));

    const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
    const int noteType = creditNoteType(original.invoiceType);
    const ReceiverDocument receiver = receiverDocumentFor(original.clientDocument.value_or(QString()));
    CaeRequest request;
    request.receiverVatCondition = original.clientVatCondition;
    request.receiverDocument = receiver.number;
    request.receiverDocumentType = receiver.type;
    request.receiptType = noteType;
    // The note's total has the opposite sign to the amount ARCA is asked for: a draft of -1500 is
    // requested as 1500.
    request.total = -draft.note->total;
    request.vatBuckets = draft.vatBuckets;
    // An invoice stored without a type is referred to as 11, and one without a point of sale as 1.
    request.associatedType = int(original.invoiceType.value_or(11));
    request.associatedPointOfSale = original.pointOfSale.value_or(1);
    request.associatedNumber = original.invoiceNumber;
    // One id serves as the name of the pending file and as the syncId of the stored note, which is
    // how a replay finds a note that was already written.
    const QString key = *draft.note->syncId;
    if (const std::optional<QString> wait = co_await settleNumbering(settings, noteType, key))
        co_return SaleOutcome::refused(*wait);
    PendingCreditNote note;
    note.saleId = saleId;
    note.noteSyncId = key;
    // Set before any CAE exists, so the receipt kept on disk already tells which numbering it
    // belongs to.
    note.authorization.invoiceType = noteType;
    note.reasons = reasons;
    PendingReceiptJournal journal(
        m_pending, PendingReceipt{note, request.total, {}},
        [this, key](const SentCaeRequest &sent) { return numberingWait(sent, key); });
    if (const std::optional<QString> failure = journal.keep())
        co_return SaleOutcome::refused(*failure);
    const InvoiceAuthorization authorization = co_await m_authorizer.requestCae(settings, request,
                                                                                journal);
    if (!authorization.result.ok)
        co_return SaleOutcome::refused(afterFailedRequest(
            journal, authorization.result.error.value_or(QStringLiteral(
                         "Error desconocido al autorizar la nota de crédito en ARCA."))));
    if (authorization.pointOfSale != settings.pointOfSale.value_or(1))
        savePointOfSale(authorization.pointOfSale);
    // Replaces the whole authorisation, including the type set earlier, with what ARCA answered.
    note.authorization = receiptAuthorization(noteType, authorization);
    // Goes straight to the writer instead of through createCreditNote, because the journal has
    // already put this note in the pending file.
    co_return writeCreditNoteOf(note, true);
}
