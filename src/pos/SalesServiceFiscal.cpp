// The sales service's operations on stored sales that may ask ARCA: invoicing an X receipt
// afterwards and annulling a sale with its credit note.
#include "SalesService.h"

#include "InvoiceAuthorizer.h"
#include "SaleAmounts.h"
#include "SaleInvoicing.h"

#include "app/SettingsStore.h"
#include "data/SaleQueries.h"

#include <QDebug>

namespace {

const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");

// Key of a sale in the pending store. A sale without a sync id, say id 42, uses "venta-42";
// loading, saving and removing must all go through this function or a waiting entry would not be
// found again.
QString syncKeyOf(const Sale &sale)
{
    return sale.syncId.value_or(QStringLiteral("venta-%1").arg(sale.id));
}

} // namespace

// Invoices a stored sale in a fixed order: permission, lock, unfinished earlier attempt, refusals
// that need no network, the request to ARCA, the pending copy and last the database write.
// Whatever can refuse has to stay before the request, since after it an authorised invoice exists.
QCoro::Task<SaleOutcome> SalesService::invoiceExistingSale(QString document, QString receiverName,
                                                           QString vatCondition, QString letter, qint64 saleId)
{
    if (!m_hasPermission(QStringLiteral("billing.arca")))
        co_return SaleOutcome::refused(
            QStringLiteral("Tu usuario no tiene permiso para facturar electrónicamente en ARCA."));
    // Held until the coroutine ends, across the wait for ARCA too. The sale is read only once the
    // lock is owned, so a second call for the same sale sees what the first one stored.
    const auto guard = co_await m_fiscalLock.lock();
    const std::optional<Sale> sale = saleCollection(m_db).get(saleId);
    if (!sale)
        co_return SaleOutcome::refused(QStringLiteral("Comprobante #%1 no encontrado.").arg(saleId));
    // Comes before the checks on the sale and the settings: an invoice that was authorised but not
    // written is finished from its kept copy, without a second request. Content that does not
    // decode as an invoiced sale falls through to the normal path.
    if (const std::optional<QByteArray> pending = m_pending.load(syncKeyOf(*sale))) {
        if (const std::optional<Sale> invoiced = decodeInvoicedSale(*pending))
            co_return writeInvoicedSale(*invoiced);
    }
    if (sale->isReturned || sale->isCreditNote())
        co_return SaleOutcome::refused(kAnnulled);
    if (sale->isFiscal)
        co_return SaleOutcome::refused(QStringLiteral("Este comprobante ya fue emitido fiscalmente con CAE: ")
                                       + sale->cae.value_or(QString()));
    const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
    if (!settings.enableArcaBilling)
        co_return SaleOutcome::refused(
            QStringLiteral("Para emitir Facturas ARCA debés activar y configurar la "
                           "Facturación Electrónica en Ajustes."));
    const InvoiceKind kind = invoiceKindOfLetter(letter);
    const ReceiverDocument receiver = receiverDocumentFor(document);
    if (letter == QLatin1String("A") && receiver.type != 80)
        co_return SaleOutcome::refused(QStringLiteral("Para emitir Factura A es obligatorio ingresar un CUIT "
                                                      "fiscal válido de 11 dígitos."));

    CaeRequest request;
    request.receiverVatCondition = vatCondition;
    request.receiverDocument = receiver.number;
    request.receiverDocumentType = receiver.type;
    request.receiptType = kind.invoiceType;
    request.total = sale->total;
    request.vatBuckets = saleVatBuckets(*sale);
    const InvoiceAuthorization authorization = co_await m_authorizer.requestCae(settings, request);
    if (!authorization.result.ok)
        co_return SaleOutcome::refused(authorization.result.error.value_or(
            QStringLiteral("Error desconocido al autorizar la factura en ARCA.")));
    // An unset point of sale counts as 1. With none set, an authorisation at 1 saves nothing,
    // while one at 3 is saved for the next request.
    if (authorization.pointOfSale != settings.pointOfSale.value_or(1))
        savePointOfSale(authorization.pointOfSale);
    const Sale invoiced = invoicedSale(*sale, kind, authorization, document, receiverName, vatCondition);
    // Kept before the database write, so an authorisation survives a failed write or a crash
    // between the two. If keeping it fails, that is only logged: the authorisation is already
    // given, and the write below may still succeed.
    if (!m_pending.save(syncKeyOf(invoiced), encodeInvoicedSale(invoiced)))
        qWarning() << "The authorised invoice could not be kept in the pending file before its write";
    co_return writeInvoicedSale(invoiced);
}

// Stores an authorised invoice in its sale, for a fresh authorisation and for one found pending
// alike. A refusal drops the pending copy, any other exception leaves it for the next attempt, and
// success removes it.
SaleOutcome SalesService::writeInvoicedSale(const Sale &invoiced)
{
    InvoicedSaleWrite write;
    try {
        // The leading :: picks the free function; without it the name would find this member
        // instead.
        write = m_db.write([&](WriteTxn &txn) { return ::writeInvoicedSale(txn, invoiced); });
    } catch (const InvoicingRefusal &refusal) {
        // This invoice can never be stored in its sale: nothing is left waiting for it.
        m_pending.remove(syncKeyOf(invoiced));
        return SaleOutcome::refused(refusal.message());
    } catch (const std::exception &error) {
        return SaleOutcome::refused(
            QStringLiteral("ARCA autorizó la %1, pero no se pudo guardar: %2. Quedó pendiente y se "
                           "guardará sin pedir otro CAE al facturar de nuevo o al reabrir el sistema.")
                .arg(authorisedInvoiceText(invoiced), QString::fromUtf8(error.what())));
    }
    // Removed only after the write has returned. A crash just before this line leaves a copy
    // behind, and its repeat can then report alreadyStored, which skips afterCommit but still
    // counts as success.
    m_pending.remove(syncKeyOf(invoiced));
    if (!write.alreadyStored)
        afterCommit({write.sale.id}, QStringLiteral("factura fiscal"), {});
    return SaleOutcome::stored(write.sale);
}

// Tries to invoice an imported sale without ever reporting to a caller: a failure only reaches the
// debug log. The sale is taken by value because the coroutine may still need it after the caller's
// own copy is gone.
QCoro::Task<void> SalesService::invoiceImportedSale(Sale sale)
{
    // Checked here as well as in invoiceExistingSale, so that an import with billing off or
    // without the permission ends quietly instead of logging a refusal each time.
    const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
    if (!settings.enableArcaBilling || !m_hasPermission(QStringLiteral("billing.arca")))
        co_return;
    // A missing name and an empty one are treated alike; the dereference is reached only when the
    // name has text, and so is present.
    const QString name = sale.clientName.value_or(QString()).isEmpty() ? QStringLiteral("Cliente")
                                                                        : *sale.clientName;
    const SaleOutcome outcome = co_await invoiceExistingSale(QString(), name, QStringLiteral("CF"),
                                                             importedSaleLetter(settings), sale.id);
    if (!outcome.outcome.succeeded)
        qDebug().noquote() << "ARCA (venta importada" << sale.marketplaceOrderId.value_or(QString()) + "):"
                           << outcome.outcome.message;
}

// Annuls without asking ARCA, by passing no authorisation. It shares the lock with the operations
// that do ask, so it cannot run in the middle of an invoicing or an electronic note that is still
// waiting for its answer.
QCoro::Task<SaleOutcome> SalesService::createInternalCreditNote(qint64 saleId, CreditNoteReasons reasons)
{
    const auto guard = co_await m_fiscalLock.lock();
    co_return createCreditNote(saleId, std::nullopt, reasons);
}

// Annuls an authorised invoice in the same order as invoicing: an unfinished note first, then the
// draft and its refusals, then the request, and the stored note at the end.
QCoro::Task<SaleOutcome> SalesService::createElectronicCreditNote(qint64 saleId, CreditNoteReasons reasons)
{
    if (!m_hasPermission(QStringLiteral("billing.creditNote")))
        co_return SaleOutcome::refused(
            QStringLiteral("Tu usuario no tiene permiso para emitir notas de crédito fiscales."));
    const auto guard = co_await m_fiscalLock.lock();
    // A note already authorised for this sale is written from its pending copy, so no second one
    // is requested.
    if (const std::optional<PendingCreditNote> pending = pendingCreditNoteOf(saleId))
        co_return writeCreditNoteOf(*pending, true);
    // The draft gives the refusals before ARCA is asked, and also the total, the VAT buckets and
    // the sync id used further down.
    const CreditNoteDraft draft = prepareCreditNote(saleId);
    if (!draft.outcome.succeeded)
        co_return SaleOutcome::refused(draft.outcome.message);
    // The result is dereferenced untested, so this line must stay after the check that the draft
    // succeeded.
    const Sale original = *saleCollection(m_db).get(saleId);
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
    // The sign is turned because the request carries a positive amount: a note of -1210 asks for
    // 1210.
    request.total = -draft.note->total;
    request.vatBuckets = draft.vatBuckets;
    // These three fields tie the note to the invoice it annuls. The type and the point of sale
    // have fallbacks, but the number has none, which is why an original without one was refused
    // above.
    request.associatedType = int(original.invoiceType.value_or(11));
    request.associatedPointOfSale = original.pointOfSale.value_or(1);
    request.associatedNumber = original.invoiceNumber;
    const InvoiceAuthorization authorization = co_await m_authorizer.requestCae(settings, request);
    if (!authorization.result.ok)
        co_return SaleOutcome::refused(authorization.result.error.value_or(
            QStringLiteral("Error desconocido al autorizar la nota de crédito en ARCA.")));
    if (authorization.pointOfSale != settings.pointOfSale.value_or(1))
        savePointOfSale(authorization.pointOfSale);
    // Hands on the sync id of the draft, which the internal note does not do.
    co_return createCreditNote(saleId, receiptAuthorization(noteType, authorization), reasons,
                               *draft.note->syncId);
}

// Goes through all the pending contents, because they are keyed by sync key and not by the sale
// being annulled. Invoices wait in the same store, so content that decodes to no credit note is
// passed over; the first match wins.
std::optional<PendingCreditNote> SalesService::pendingCreditNoteOf(qint64 saleId) const
{
    for (const QByteArray &content : m_pending.all()) {
        std::optional<PendingCreditNote> note = decodePendingCreditNote(content);
        if (note && note->saleId == saleId)
            return note;
    }
    return std::nullopt;
}
