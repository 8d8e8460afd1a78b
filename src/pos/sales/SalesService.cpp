/*
 * Turns carts, marketplace orders and annulments into stored sales, asking ARCA first when the
 * receipt is electronic. A checkout is checked and prepared, kept in the pending file while ARCA
 * is asked, then written in one transaction; its file goes only after the commit. Imported orders
 * and credit notes take shorter paths to their own transaction. The checkout and credit note
 * writers end in afterCommit, which announces the change and starts the pushes. m_inFlight holds
 * the syncIds being worked on, because a checkout suspends at each co_await and other calls can
 * run meanwhile.
 */
#include "SalesService.h"

#include "AfterSalePushes.h"
#include "ArcaInvoiceAuthorizer.h"
#include "SaleAmounts.h"
#include "SaleBuilding.h"
#include "PendingReceiptJournal.h"
#include "SaleInvoicing.h"

#include "app/LocalChangeNotifier.h"
#include "app/PermissionSet.h"
#include "app/SettingsStore.h"
#include "app/ShellState.h"
#include "data/ClientQueries.h"
#include "data/ProductQueries.h"
#include "data/SaleQueries.h"
#include "data/StockMovementRecording.h"
#include "data/VoucherConsumption.h"

#include <QDebug>
#include <QScopeGuard>
#include <QUuid>

#include <cmath>
#include <exception>

namespace {

// Set through setInstance and looked at first by instance(); null means that the process's own
// service answers.
SalesService *installedService = nullptr;

QString newSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// MessageError carries its text as a QString, so it is taken unchanged; the text of other
// exceptions is read from what() as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *message = dynamic_cast<const MessageError *>(&error))
        return message->message();
    return QString::fromUtf8(error.what());
}

// Refuses what the vouchers cannot cover, by running their consumption in a write that is
// then rolled back: the very check of the sale's own transaction.
void checkVouchers(Database &db, const Sale &sale)
{
    // A type local to this function: the handler below swallows only this deliberate rollback,
    // while a refusal thrown by consumeVouchers passes through to completeSale.
    struct Checked {};
    const double amount = sale.appliedVouchersAmount.value_or(0);
    // Written as a negated comparison so that NaN leaves here too, as 0 and negative amounts do.
    if (!(amount > 0))
        return;
    try {
        db.write([&](WriteTxn &txn) {
            consumeVouchers(txn, sale.appliedVoucherCodes.value_or(QStringList()), amount);
            throw Checked{};
        });
    } catch (const Checked &) {
    }
}

// An id of kAutoId is turned down without a lookup, and a client marked deleted counts as not
// stored.
bool isStoredClient(Database &db, const std::optional<Client> &client)
{
    if (!client || client->id == kAutoId)
        return false;
    const std::optional<Client> stored = clientCollection(db).get(client->id);
    return stored && !stored->isDeleted;
}

// Why the cart cannot be sold: no lines, a quantity not above 0 or a price that is negative
// or not a number. Returns go through the exchange service, never through a sale.
std::optional<QString> cartRefusal(const QList<CartLine> &lines)
{
    if (lines.isEmpty())
        return QStringLiteral("La venta no tiene artículos.");
    for (const CartLine &line : lines) {
        // NaN > 0 is false, so the negated test catches NaN along with 0 and negatives; isfinite
        // adds infinity. A fractional quantity such as 0.5 passes.
        if (!(line.quantity > 0) || !std::isfinite(line.quantity))
            return QStringLiteral("La cantidad de \"%1\" debe ser mayor que 0.")
                .arg(cartLineName(line));
        // A price of 0 passes, so a free line can be sold; -1, NaN and infinity are refused.
        if (!(line.unitPrice >= 0) || !std::isfinite(line.unitPrice))
            return QStringLiteral("El precio de \"%1\" no es un importe válido.")
                .arg(cartLineName(line));
    }
    return std::nullopt;
}

// The flag must match the permission that was tested: true for "billing.arca", false for
// "billing.blank".
QString permissionRefusal(bool electronic)
{
    return electronic ? QStringLiteral("Tu usuario no tiene permiso para facturar electrónicamente en ARCA.")
                      : QStringLiteral("Tu usuario no tiene permiso para emitir comprobantes en blanco.");
}

} // namespace

// The database, the authorizer and the pushes are held by reference or pointer and must outlive
// the service. A null pushes is kept as null and resolved at each use by pushes().
SalesService::SalesService(Database &db, PermissionTest hasPermission, CurrentUser currentUser,
                           InvoiceAuthorizer &authorizer, AfterSalePushes *pushes, QString pendingFolder,
                           QObject *parent)
    : QObject(parent), m_db(db), m_hasPermission(std::move(hasPermission)),
      m_currentUser(std::move(currentUser)), m_authorizer(authorizer), m_pushes(pushes),
      m_pending(db, std::move(pendingFolder))
{
    // Queued, so that whoever connects to salesChanged right after building hears of them.
    QMetaObject::invokeMethod(
        this, [this] { replayPendingReceipts(); }, Qt::QueuedConnection);
}

SalesService &SalesService::instance()
{
    // Tested before the statics below, so that while a service is installed the first call does
    // not build the ARCA authorizer or touch the shell.
    if (installedService)
        return *installedService;
    static ArcaInvoiceAuthorizer arca;
    // The lambda runs once, on the first call that gets here, and later calls reuse its service.
    // The authorizer is declared before it because the service keeps a reference to it.
    static SalesService *processService = [] {
        ShellState &shell = ShellState::instance();
        // Both tests are passed as lambdas, not as values read now, so a login or logout after
        // this point is seen by the next operation.
        auto *service = new SalesService(
            shell.database(), [](const QString &key) { return hasPermission(key); },
            [&shell] { return shell.currentUser().value(); }, arca);
        // savePointOfSale writes the settings record directly, so the shell's business profile has
        // to be told that what it holds may be out of date.
        QObject::connect(service, &SalesService::settingsChanged, service,
                         [&shell] { shell.businessProfile().invalidate(); });
        return service;
    }();
    return *processService;
}

void SalesService::setInstance(SalesService *service)
{
    // Only the pointer changes: a process service that was already built stays alive and answers
    // again after nullptr.
    installedService = service;
}

// The request is taken by value because the coroutine outlives the caller's expression when it
// suspends. The order matters: whatever could refuse the sale here is tried before ARCA is asked,
// since an authorised invoice cannot simply be dropped when a later check fails.
QCoro::Task<SaleOutcome> SalesService::completeSale(SaleRequest request)
{
    if (!m_hasPermission(QStringLiteral("pos.sale")))
        co_return SaleOutcome::refused(
            QStringLiteral("Tu usuario no tiene permiso para registrar ventas."));
    // An empty kind means a receipt without ARCA. It decides which permission is needed here and,
    // further down, whether the sale goes straight to writeSale.
    const std::optional<InvoiceKind> invoice = electronicInvoiceKind(request.receiptKind, request.settings);
    if (!m_hasPermission(invoice ? QStringLiteral("billing.arca") : QStringLiteral("billing.blank")))
        co_return SaleOutcome::refused(permissionRefusal(bool(invoice)));
    // The syncId is the key of the in-flight set, of the pending file and of the search for a
    // stored sale. One made here is new at each call, so a caller that wants a repeat to be
    // recognised must pass its own.
    if (request.syncId.isEmpty())
        request.syncId = newSyncId();
    // A second confirmation of the same checkout while ARCA answers the first would ask for
    // a second CAE.
    if (m_inFlight.contains(request.syncId))
        co_return SaleOutcome::refused(QStringLiteral("Esta venta ya se está registrando."));
    m_inFlight.insert(request.syncId);
    // Frees the key at every co_return below and when an exception leaves the coroutine; a key
    // left behind would block each retry of this checkout. The guard holds its own copy of the
    // syncId.
    const auto done = qScopeGuard([this, syncId = request.syncId] { m_inFlight.remove(syncId); });
    // This checkout went to ARCA before: what ARCA made of it comes first, so that it is
    // never invoiced twice nor saved as X after ARCA authorised it.
    if (std::optional<SaleOutcome> settled = co_await settleOwn(request.syncId, request.settings))
        co_return *settled;
    // Looked up before the cart is examined: repeating a stored checkout answers that sale even if
    // the cart passed with it has changed or would now be refused.
    if (std::optional<Sale> stored = filterBySyncId(saleCollection(m_db).query(), request.syncId).first())
        co_return SaleOutcome::stored(*stored);

    if (request.paymentMethod == currentAccountMethod() && !isStoredClient(m_db, request.client)) {
        co_return SaleOutcome::refused(
            QStringLiteral("Debés seleccionar un cliente registrado para anotar fiado."));
    }
    if (const std::optional<QString> refusal = cartRefusal(request.lines))
        co_return SaleOutcome::refused(*refusal);
    // Finiteness is tested explicitly because comparisons with NaN are false: a NaN total would
    // pass both the negative test and the subtotal test that follows.
    if (!std::isfinite(request.total) || request.total < 0 || !std::isfinite(request.vouchersAmount))
        co_return SaleOutcome::refused(QStringLiteral("El total de la venta no es un importe válido."));
    // A total below the subtotal is accepted, which leaves room for discounts. Half a cent absorbs
    // floating-point rounding: with a subtotal of 100.00, a total of 100.004 passes and 100.01 is
    // refused.
    if (request.total > cartSubtotal(request.lines) + 0.005)
        co_return SaleOutcome::refused(QStringLiteral("El total de la venta supera el subtotal del carrito."));

    PreparedSale prepared = prepareSale(request, m_currentUser());
    try {
        // Tried before ARCA is asked, so that vouchers which fall short refuse the sale while no
        // invoice exists yet. The vouchers are still unspent after this; only the sale's own write
        // consumes them.
        checkVouchers(m_db, prepared.sale);
    } catch (const std::exception &error) {
        co_return SaleOutcome::refused(errorText(error));
    }
    // Without an electronic invoice there is nothing to recover from ARCA, so the pending file is
    // not used.
    if (!invoice)
        co_return writeSale(prepared);

    // A receipt of the same numbering whose answer is unknown may have taken a number, so it is
    // resolved first; while it cannot be, this sale waits and the user gets the reason.
    if (const std::optional<QString> wait =
            co_await settleNumbering(request.settings, invoice->invoiceType, request.syncId))
        co_return SaleOutcome::refused(*wait);
    // The sale as it will be stored is on disk before ARCA is asked anything.
    PendingReceipt receipt{prepared, prepared.sale.total, std::nullopt};
    // Letter and type go on the copy kept in the file; prepared.sale receives its invoice fields
    // only once ARCA has authorised it.
    std::get<PreparedSale>(receipt.content).sale.invoiceLetter = invoice->letter;
    std::get<PreparedSale>(receipt.content).sale.invoiceType = invoice->invoiceType;
    // The callback repeats the numbering test from inside the request, because other operations
    // may have sent receipts since settleNumbering returned.
    PendingReceiptJournal journal(m_pending, std::move(receipt),
                                  [this, key = request.syncId](const SentCaeRequest &sent) {
                                      return numberingWait(sent, key);
                                  });
    // If the file cannot be written the sale stops here: an answer from ARCA lost in a crash would
    // otherwise leave no trace on this computer.
    if (const std::optional<QString> failure = journal.keep())
        co_return SaleOutcome::refused(*failure);
    const InvoiceAuthorization authorization = co_await m_authorizer.requestCae(
        request.settings, invoiceCaeRequest(prepared.sale, *invoice), journal);
    if (!authorization.result.ok) {
        // afterFailedRequest decides from the journal whether the file may go; a request that ARCA
        // may have authorised has to stay on disk.
        co_return SaleOutcome::refused(
            afterFailedRequest(journal, authorization.result.error.value_or(QStringLiteral(
                                            "Error desconocido al facturar en ARCA."))));
    }
    // The authorizer can answer with another point of sale than the configured one, an unset one
    // counting as 1. With the setting unset, an answer of 1 saves nothing and an answer of 3
    // stores 3.
    if (authorization.pointOfSale != request.settings.pointOfSale.value_or(1))
        savePointOfSale(authorization.pointOfSale);
    // Must come before writeSale, which reads isFiscal to choose its error handling and whether to
    // clear the pending file.
    setInvoiceFields(prepared.sale, *invoice, authorization);
    co_return writeSale(prepared);
}

ImportedSaleOutcome SalesService::completeSale(ImportedOrderRequest request)
{
    // The last field is true only in this answer, so a caller can tell a missing permission from a
    // write that failed.
    if (!m_hasPermission(QStringLiteral("billing.blank")))
        return {Outcome::failure(permissionRefusal(false)), std::nullopt, false, true};
    Sale &sale = request.sale;
    const QString reference = sale.marketplaceOrderId.value_or(QString());
    ImportedSaleOutcome result;
    try {
        // The search for an earlier copy runs in the same transaction as the write, so two
        // deliveries of one order cannot both find nothing and both store it. An exception undoes
        // the sale together with its movements.
        result = m_db.write([&](WriteTxn &txn) {
            const Collection<Sale> sales = saleCollection(m_db);
            std::optional<Sale> stored = filterBySyncId(sales.query(), sale.syncId.value_or(QString())).first();
            // An order without a reference is matched by syncId alone.
            if (!stored && !reference.isEmpty())
                stored = filterSalesByMarketplaceOrderId(sales.query(), reference).first();
            if (stored)
                return ImportedSaleOutcome{Outcome::success(), stored, true, false};
            storeSale(txn, sale);
            for (const ImportedOrderRequest::Decrease &decrease : std::as_const(request.decreases)) {
                std::optional<Product> product = productCollection(m_db).get(decrease.productId);
                // A product that no longer exists is skipped without a movement; the sale itself
                // is still stored.
                if (!product)
                    continue;
                // No floor is applied: with a stock of 2 and a decrease of 3 the product goes on
                // with -1, and the movement is recorded as -3.
                product->stock -= decrease.quantity;
                recordStockMovement(txn, -decrease.quantity, request.movementReason, *product,
                                    {sale.syncId, std::nullopt, decrease.movementSyncId});
            }
            // Copied after storeSale has run; the id announced after the commit is read from this
            // copy.
            return ImportedSaleOutcome{Outcome::success(), sale, false, false};
        });
    } catch (const std::exception &error) {
        return {Outcome::failure(QStringLiteral("No se pudo guardar la venta: ") + errorText(error)), std::nullopt,
                false, false};
    }
    if (!result.alreadyStored) {
        // The sale is already committed, so an error while announcing it is logged and the caller
        // still gets success.
        try {
            Q_EMIT salesChanged({result.sale->id});
            notifyLocalChange(request.changeReason);
        } catch (const std::exception &error) {
            qWarning().noquote() << "After the sale was stored:" << errorText(error);
        }
    }
    return result;
}

// Shared last step of plain and electronic checkouts. prepared.sale must have its syncId, which is
// read without a test.
SaleOutcome SalesService::writeSale(const PreparedSale &prepared)
{
    const QString syncId = *prepared.sale.syncId;
    SaleWrite write;
    try {
        write = m_db.write([&](WriteTxn &txn) { return saveSaleRecords(txn, prepared); });
    } catch (const std::exception &error) {
        // Nothing was stored and ARCA was not involved, so a plain refusal is enough and the user
        // can confirm again.
        if (!prepared.sale.isFiscal)
            return SaleOutcome::refused(QStringLiteral("No se pudo guardar la venta: ") + errorText(error));
        // The invoice exists at ARCA but not here: the pending file is left in place and the
        // syncId remembered until a later write succeeds.
        m_authorisedUnstored.insert(syncId);
        return SaleOutcome::refused(
            QStringLiteral("ARCA autorizó la %1, pero no se pudo guardar: %2.")
                .arg(authorisedInvoiceText(prepared.sale), errorText(error))
            + pendingSentence(syncId,
                              QStringLiteral("al confirmar de nuevo o al reabrir el sistema")));
    }
    if (prepared.sale.isFiscal) {
        // Only after the commit; removed earlier, a failing write would lose the record of the
        // CAE.
        m_pending.remove(syncId);
        m_authorisedUnstored.remove(syncId);
    }
    // A sale found already stored was announced and pushed by the write that stored it.
    if (!write.alreadyStored)
        afterCommit({write.sale.id}, QStringLiteral("venta"), write.soldProducts);
    return SaleOutcome::stored(write.sale, write.warning);
}

// All checks run inside the transaction, on the record as it is then, and a thrown MessageError
// rolls back and reaches the caller.
Sale SalesService::updateReceiptClientData(const QString &document, const QString &name,
                                           const QString &vatCondition, const QString &paymentMethod,
                                           qint64 saleId)
{
    const Sale sale = m_db.write([&](WriteTxn &txn) {
        std::optional<Sale> stored = saleCollection(m_db).get(saleId);
        if (!stored)
            throw MessageError(QStringLiteral("Comprobante no encontrado."));
        // The credit note keeps the annulled sale's data: editing either would split the shift's figures.
        if (stored->isReturned || stored->isCreditNote())
            throw MessageError(QStringLiteral(
                "Un comprobante anulado o una nota de crédito no se puede modificar."));
        // A missing field compares equal to an empty one, so passing empty text for an absent
        // document is no change. The payment method of an authorised invoice can still be
        // corrected.
        if (stored->isFiscal
            && (stored->clientDocument.value_or(QString()) != document
                || stored->clientName.value_or(QString()) != name
                || stored->clientVatCondition.value_or(QString()) != vatCondition))
            throw MessageError(
                QStringLiteral("Los datos del receptor de una factura autorizada no se pueden modificar."));
        const QString account = QStringLiteral("Cuenta Corriente");
        // True when exactly one of the two methods is the account: cash to card gives false and
        // false and is allowed, cash to account gives false and true and is refused. An empty
        // method skips the test.
        if (!paymentMethod.isEmpty() && (stored->paymentMethod == account) != (paymentMethod == account))
            throw MessageError(QStringLiteral("Para cambiar a o desde Cuenta Corriente, anulá el comprobante "
                                              "y volvé a registrar la venta."));
        stored->clientName = name;
        stored->clientDocument = document;
        stored->clientVatCondition = vatCondition;
        if (!paymentMethod.isEmpty())
            stored->paymentMethod = paymentMethod;
        stored->isSynced = false;
        stored->lastUpdated = DateTime::now();
        saleCollection(m_db).put(txn, *stored);
        return *stored;
    });
    afterCommit({sale.id}, QStringLiteral("comprobante editado"), {});
    return sale;
}

CreditNoteDraft SalesService::prepareCreditNote(qint64 saleId)
{
    if (!m_hasPermission(QStringLiteral("pos.refund")))
        return {Outcome::failure(QStringLiteral("Tu usuario no tiene permiso para emitir devoluciones.")), {}, {}};
    const std::optional<Sale> original = saleCollection(m_db).get(saleId);
    try {
        if (!original)
            throw CreditNoteRefusal(QStringLiteral("Comprobante no encontrado."));
        // Built in memory with an empty authorisation and written nowhere. Each call makes a new
        // syncId, so whoever goes on with a draft must keep the one it carries.
        const Sale note = buildCreditNote(*original, newSyncId(), ReceiptAuthorization{});
        return {Outcome::success(), note, saleVatBuckets(note)};
    } catch (const std::exception &error) {
        return {Outcome::failure(errorText(error)), {}, {}};
    }
}

SaleOutcome SalesService::createCreditNote(qint64 saleId,
                                           const std::optional<ReceiptAuthorization> &authorization,
                                           const CreditNoteReasons &reasons, const QString &noteSyncId)
{
    if (!m_hasPermission(QStringLiteral("pos.refund")))
        return SaleOutcome::refused(QStringLiteral("Tu usuario no tiene permiso para emitir devoluciones."));
    PendingCreditNote pending;
    pending.saleId = saleId;
    // With an empty noteSyncId each call is a new note; only a repeated id lets the write
    // recognise one already stored.
    pending.noteSyncId = noteSyncId.isEmpty() ? newSyncId() : noteSyncId;
    pending.reasons = reasons;
    if (authorization) {
        pending.authorization = *authorization;
        const PendingReceipt receipt{pending, 0, std::nullopt};
        // A failure here is logged and the write still goes ahead, because ARCA has already
        // authorised the note and stopping would leave it unstored.
        if (const auto failure = m_pending.save(pending.noteSyncId, encodePendingReceipt(receipt),
                                                labelText(receipt, QDateTime::currentDateTime())))
            qWarning().noquote()
                << "The authorised credit note could not be kept in the pending file:" << *failure;
    }
    return writeCreditNoteOf(pending, bool(authorization));
}

SaleOutcome SalesService::writeCreditNoteOf(const PendingCreditNote &pending, bool electronic)
{
    // pending.authorization exists even for an internal note, so the flag, not its content,
    // decides what is written.
    const std::optional<ReceiptAuthorization> authorization =
        electronic ? std::optional(pending.authorization) : std::nullopt;
    CreditNoteWrite write;
    try {
        write = m_db.write([&](WriteTxn &txn) {
            return writeCreditNote(txn, pending.saleId, pending.noteSyncId, authorization, pending.reasons);
        });
    } catch (const CreditNoteRefusal &refusal) {
        // This note can never be stored: nothing is left waiting for it.
        if (electronic)
            m_pending.remove(pending.noteSyncId);
        return SaleOutcome::refused(refusal.message());
    } catch (const std::exception &error) {
        if (!electronic)
            return SaleOutcome::refused(errorText(error));
        // Numbers are padded with zeros: point of sale 3 and number 125 read 0003-00000125. The
        // file is not removed on this path, so the note can be stored later.
        return SaleOutcome::refused(
            QStringLiteral(
                "ARCA autorizó la nota de crédito %1-%2 (CAE %3), pero no se pudo guardar: %4.")
                .arg(pending.authorization.pointOfSale, 4, 10, QLatin1Char('0'))
                .arg(pending.authorization.invoiceNumber, 8, 10, QLatin1Char('0'))
                .arg(pending.authorization.cae, errorText(error))
            + pendingSentence(pending.noteSyncId, QStringLiteral("al reabrir el sistema")));
    }
    if (electronic)
        m_pending.remove(pending.noteSyncId);
    // Both ids are announced because the write also changes the original sale.
    if (!write.alreadyStored)
        afterCommit({write.note.id, write.original.id}, pending.reasons.changeReason, {});
    SaleOutcome outcome = SaleOutcome::stored(write.note, write.notices.join(QLatin1Char(' ')));
    outcome.voucher = write.voucher;
    return outcome;
}

QString SalesService::lastArcaReport() const
{
    return m_authorizer.lastArcaReport();
}

// Loads the stored settings afresh and changes one field, so other settings are kept. Failures are
// only logged: the invoice is already authorised and its sale must still be written.
void SalesService::savePointOfSale(qint64 pointOfSale)
{
    try {
        SettingsStore settings(m_db);
        BusinessProfile stored = settings.loadOrCreateSettings();
        stored.pointOfSale = pointOfSale;
        settings.saveSettings(stored);
        Q_EMIT settingsChanged();
    } catch (const std::exception &error) {
        qWarning().noquote() << "The point of sale ARCA used could not be saved:" << errorText(error);
    }
}

// To be called only once the transaction has committed. An exception skips the remaining steps but
// never turns a stored sale into a failure; an empty sold list means no product stock to push.
void SalesService::afterCommit(const QList<qint64> &ids, const QString &reason, const QList<Product> &sold)
{
    try {
        Q_EMIT salesChanged(ids);
        notifyLocalChange(reason);
        startAfterSalePushes(pushes(), sold);
    } catch (const std::exception &error) {
        qWarning().noquote() << "After the sale was stored:" << errorText(error);
    }
}

AfterSalePushes &SalesService::pushes() const
{
    return m_pushes ? *m_pushes : AfterSalePushes::instance();
}
