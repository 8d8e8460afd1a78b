// The sales service's receipts on their way through ARCA: their pending files, what ARCA made
// of a request whose answer was never read, and what the user is told of it.
#include "SalesService.h"

#include "InvoiceAuthorizer.h"
#include "PendingReceiptJournal.h"

#include "app/SettingsStore.h"
#include "app/TextFormat.h"
#include "data/Money.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <exception>

namespace {

// Inherits the call operators of several lambdas, so that std::visit picks one by the type a
// receipt's content holds. No lambda here is a catch-all, so a new kind of content has to be given
// its own case before the visits compile.
template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

// "Factura B 0001-00000045" once a number was asked, else "Factura B".
QString receiptName(const PendingReceipt &receipt)
{
    const QString name = receiptTypeName(receipt.receiptType());
    if (!receipt.request)
        return name;
    // The widths are minimums that pad with zeros: a point of sale of 12345 is printed whole, not
    // cut to four digits.
    return QStringLiteral("%1 %2-%3")
        .arg(name)
        .arg(receipt.request->fields.pointOfSale, 4, 10, QLatin1Char('0'))
        .arg(receipt.request->fields.number, 8, 10, QLatin1Char('0'));
}

// Takes the number and the CAE from ARCA's result rather than from the saved request. A result
// without a number still gives a text, ending in 0001-00000000 when the point of sale is missing
// too.
QString recoveredText(const PendingReceipt &receipt, const CaeResult &result)
{
    const QString name = QStringLiteral("%1 %2-%3")
                             .arg(receiptTypeName(receipt.receiptType()))
                             .arg(result.pointOfSale.value_or(1), 4, 10, QLatin1Char('0'))
                             .arg(result.number.value_or(0), 8, 10, QLatin1Char('0'));
    QString text =
        QStringLiteral(
            "Se recuperó la %1 (CAE %2), autorizada por ARCA antes de que el programa se cerrara.")
            .arg(name, result.cae.value_or(QString()));
    // A credit note already annuls a sale, so the advice to annul with one is given only for
    // sales.
    if (!std::holds_alternative<PendingCreditNote>(receipt.content))
        text += QStringLiteral(" Si la venta no se concretó, anulala con una nota de crédito.");
    return text;
}

// Names the receipt by type and amount, without the number asked for, since nothing was authorised
// under it. The ending tells what state the sale is left in.
QString droppedText(const PendingReceipt &receipt)
{
    const QString what = QStringLiteral("La %1 de %2 no llegó a autorizarse: ")
                             .arg(receiptTypeName(receipt.receiptType()),
                                  moneyText(receipt.amount));
    return what
           + std::visit(
               Overloaded{
                   [](const PreparedSale &) { return QStringLiteral("la venta no se registró."); },
                   [](const Sale &sale) {
                       return QStringLiteral("el comprobante #%1 sigue como Comprobante X.")
                           .arg(sale.id);
                   },
                   [](const PendingCreditNote &) {
                       return QStringLiteral("la venta no se anuló.");
                   }},
               receipt.content);
}

// The reason lands inside parentheses, so callers pass a fragment with no capital or full stop,
// such as "se está confirmando ahora". One arg call fills the three places together, so a "%1"
// inside the reason is not replaced in turn.
QString waitText(const PendingReceipt &receipt, const QString &reason)
{
    return QStringLiteral(
               "No se puede facturar todavía: la %1 de %2 se envió a ARCA y aún no se sabe si quedó "
               "autorizada (%3). Reintentá en unos minutos.")
        .arg(receiptName(receipt), moneyText(receipt.amount), reason);
}

// Builds a request that serves only as the other side of sameNumbering. It is not sent, and its
// number is not set here. An unset point of sale counts as 1.
SentCaeRequest numberingOf(const BusinessProfile &settings, int receiptType)
{
    SentCaeRequest probe;
    probe.production = settings.isProduction;
    probe.cuit = digitsOnly(settings.taxId.value_or(QString()));
    probe.fields.receiptType = receiptType;
    probe.fields.pointOfSale = settings.pointOfSale.value_or(1);
    return probe;
}

} // namespace

// An empty result has two meanings: there is no file under the key, or there was one that could
// not be used and it has been set aside with a notice. A caller that must tell them apart asks
// fileOf first, as settleOwn does.
std::optional<PendingReceipt> SalesService::pendingReceipt(const QString &key)
{
    const std::optional<PendingSaleWrites::File> file = m_pending.fileOf(key);
    if (!file)
        return std::nullopt;
    std::optional<PendingReceipt> receipt = file->content ? decodePendingReceipt(*file->content)
                                                          : std::nullopt;
    // Content that decodes to another key is treated as damaged too, because settle removes files
    // by the receipt's own key and would act on a different one. The file is moved before the
    // notice is built, so the notice can say where it went.
    if (!receipt || receipt->key() != key) {
        tellDamaged(*file, m_pending.setAside(*file));
        return std::nullopt;
    }
    return receipt;
}

// Looks through all the files because the sale's id is in the content. Files that do not decode
// are skipped and left in place, with no notice.
std::optional<PendingReceipt> SalesService::pendingCreditNoteOf(qint64 saleId)
{
    for (const PendingSaleWrites::File &file : m_pending.all()) {
        std::optional<PendingReceipt> receipt = file.content ? decodePendingReceipt(*file.content)
                                                             : std::nullopt;
        if (!receipt)
            continue;
        if (const auto *note = std::get_if<PendingCreditNote>(&receipt->content);
            note && note->saleId == saleId)
            return receipt;
    }
    return std::nullopt;
}

// Only reports: unlike pendingReceipt, it sets no file aside and sends no notice.
SalesService::PendingState SalesService::pendingStateOf(const QString &syncId) const
{
    // Checked before the file, so a receipt listed here counts as authorised whatever its file
    // says or if there is none.
    if (m_authorisedUnstored.contains(syncId))
        return PendingState::Authorised;
    const std::optional<QByteArray> content = m_pending.load(syncId);
    const std::optional<PendingReceipt> receipt = content ? decodePendingReceipt(*content)
                                                          : std::nullopt;
    // Content that is there but does not decode may belong to a request already sent, so it counts
    // as awaiting ARCA and not as nothing pending.
    if (!receipt)
        return content ? PendingState::AwaitingArca : PendingState::None;
    if (receipt->isAuthorised())
        return PendingState::Authorised;
    if (receipt->request && m_authorizer.awaitsAnswer(*receipt->request))
        return PendingState::AwaitingArca;
    // A file can still exist here: its request was never sent, or its answer was read and
    // authorised nothing. settle would drop such a receipt.
    return PendingState::None;
}

// Brings one receipt to an end: drops it, stores it, or leaves it for later when ARCA's answer is
// still unknown. The parameters are taken by value because the coroutine uses them after
// suspending, when a caller's references might be gone.
QCoro::Task<SalesService::Settlement> SalesService::settle(PendingReceipt receipt,
                                                           BusinessProfile settings)
{
    Settlement settled;
    const QString key = receipt.key();
    if (!receipt.isAuthorised()) {
        if (!receipt.request || !m_authorizer.awaitsAnswer(*receipt.request)) {
            // Never sent, or ARCA's answer was read and authorised nothing.
            m_pending.remove(key);
            settled.notice = droppedText(receipt);
            co_return settled;
        }
        PendingReceiptJournal journal(m_pending, receipt);
        const UnansweredResolution resolution =
            co_await m_authorizer.resolveUnanswered(settings, *receipt.request, journal);
        switch (resolution.outcome) {
        // The file stays, so a later attempt can ask about the same request again.
        case UnansweredResolution::Outcome::Unknown:
            settled.kind = Settlement::Kind::Unresolved;
            settled.reason = resolution.reason;
            co_return settled;
        case UnansweredResolution::Outcome::NotAuthorised:
            m_pending.remove(key);
            settled.notice = droppedText(receipt);
            co_return settled;
        case UnansweredResolution::Outcome::Authorised:
            // The journal followed the resolution, while the copy held here dates from before it,
            // so the journal's receipt is the one to store.
            receipt = journal.receipt();
            settled.notice = recoveredText(receipt, resolution.result);
            settled.noticeIsWarning = true;
            break;
        }
    }
    // A receipt already authorised when settle began comes straight here, without asking ARCA. The
    // file is not removed by settle on this path.
    settled.outcome = storeReceipt(receipt);
    settled.kind = settled.outcome.outcome.succeeded ? Settlement::Kind::Stored
                                                     : Settlement::Kind::Refused;
    co_return settled;
}

// Settles what an earlier attempt left under this same key. An empty result means nothing stands
// in the way of a new request; an outcome is the final answer for this attempt, whether stored or
// refused.
QCoro::Task<std::optional<SaleOutcome>> SalesService::settleOwn(QString key, BusinessProfile settings)
{
    // Has to come before pendingReceipt, whose empty result would not tell a missing file from a
    // damaged one. A damaged one must stop the attempt, as its receipt may already be authorised.
    if (!m_pending.fileOf(key))
        co_return std::nullopt;
    const std::optional<PendingReceipt> own = pendingReceipt(key);
    if (!own)
        co_return SaleOutcome::refused(QStringLiteral("No se pudo leer el respaldo local de este comprobante y se "
                                                      "guardó aparte: revisá en ARCA si quedó autorizado antes de "
                                                      "intentarlo de nuevo."));
    const Settlement settled = co_await settle(*own, std::move(settings));
    switch (settled.kind) {
    case Settlement::Kind::Stored:
    case Settlement::Kind::Refused:
        co_return settled.outcome;
    case Settlement::Kind::Unresolved:
        co_return SaleOutcome::refused(QStringLiteral("Este comprobante ya se envió a ARCA y todavía no se pudo "
                                                      "confirmar si quedó autorizado (%1). Reintentá en unos minutos.")
                                           .arg(settled.reason));
    // A dropped receipt authorised nothing, so the caller may go on. Busy is set by
    // settleUnlessBusy, not by settle.
    case Settlement::Kind::Dropped:
    case Settlement::Kind::Busy:
        break;
    }
    co_return std::nullopt;
}

QCoro::Task<SalesService::Settlement> SalesService::settleUnlessBusy(PendingReceipt receipt,
                                                                     BusinessProfile settings)
{
    const QString key = receipt.key();
    // There is no co_await between this check and the insert, so another coroutine on the same
    // thread cannot slip in and settle the same receipt twice.
    if (m_inFlight.contains(key))
        co_return Settlement{Settlement::Kind::Busy, {}, {}, {}, false};
    m_inFlight.insert(key);
    // Frees the key on a return and on an exception alike; a key left behind would make the
    // receipt look busy from then on.
    const auto done = qScopeGuard([this, key] { m_inFlight.remove(key); });
    // What the file holds now, which another operation may have changed since it was listed.
    const std::optional<PendingReceipt> current = pendingReceipt(key);
    // The file went away or was set aside since it was listed, so there is nothing to settle from
    // the old copy.
    if (!current)
        co_return Settlement{Settlement::Kind::Busy, {}, {}, {}, false};
    co_return co_await settle(*current, std::move(settings));
}

// Clears the way for a new receipt by settling the others that asked for a number in the same
// numbering. Returns the text to show when one of them cannot be settled yet, and nothing when the
// way is clear.
QCoro::Task<std::optional<QString>> SalesService::settleNumbering(BusinessProfile settings,
                                                                  int receiptType, QString ownKey)
{
    const SentCaeRequest numbering = numberingOf(settings, receiptType);
    for (const PendingSaleWrites::File &file : m_pending.all()) {
        const std::optional<PendingReceipt> receipt =
            file.content ? decodePendingReceipt(*file.content) : std::nullopt;
        // The receipt under ownKey is settleOwn's concern. Authorised receipts and those that
        // asked for no number leave no doubt about the numbering.
        if (!receipt || receipt->key() == ownKey || receipt->isAuthorised() || !receipt->request
            || !receipt->request->sameNumbering(numbering))
            continue;
        const Settlement settled = co_await settleUnlessBusy(*receipt, settings);
        // Told before the checks below, so that a receipt recovered or dropped on the way is
        // announced even if a later one makes the user wait.
        tellSettlement(settled);
        if (settled.kind == Settlement::Kind::Unresolved)
            co_return waitText(*receipt, settled.reason);
        if (settled.kind == Settlement::Kind::Busy)
            co_return waitText(*receipt, QStringLiteral("se está confirmando ahora"));
    }
    co_return std::nullopt;
}

// Makes the same search as settleNumbering but only from the files and the authorizer's view of
// them: it settles nothing and does not suspend.
std::optional<QString> SalesService::numberingWait(const SentCaeRequest &request,
                                                   const QString &ownKey) const
{
    for (const PendingSaleWrites::File &file : m_pending.all()) {
        const std::optional<PendingReceipt> receipt =
            file.content ? decodePendingReceipt(*file.content) : std::nullopt;
        if (receipt && receipt->key() != ownKey && !receipt->isAuthorised() && receipt->request
            && receipt->request->sameNumbering(request)
            && m_authorizer.awaitsAnswer(*receipt->request))
            return waitText(*receipt, QStringLiteral("su respuesta no se leyó"));
    }
    return std::nullopt;
}

QString SalesService::afterFailedRequest(const PendingReceiptJournal &journal, const QString &error)
{
    const PendingReceipt &receipt = journal.receipt();
    // The promise added to the error depends on the file, so it is made only if the file can be
    // loaded, besides the answer being still awaited.
    if (receipt.request && m_authorizer.awaitsAnswer(*receipt.request)
        && m_pending.load(receipt.key())) {
        return error
               + QStringLiteral(
                   " Si ARCA llegó a autorizarla, se registrará sin pedir otro CAE al confirmar de "
                   "nuevo o al reabrir el sistema.");
    }
    // With no answer awaited, a file left here would be taken up as pending by the next attempt.
    m_pending.remove(receipt.key());
    return error;
}

// Reads the file back and decodes it, so the user is promised a later save only if the copy can be
// used. The retry text completes the sentence, and the leading space lets it follow another one.
QString SalesService::pendingSentence(const QString &key, const QString &retry) const
{
    const std::optional<QByteArray> content = m_pending.load(key);
    if (content && decodePendingReceipt(*content))
        return QStringLiteral(" Quedó pendiente y se guardará sin pedir otro CAE %1.").arg(retry);
    return QStringLiteral(" No quedó un respaldo en este equipo: anotá los datos del comprobante.");
}

void SalesService::tellSettlement(const Settlement &settled)
{
    // Both branches can apply: a receipt recovered from ARCA whose storing was refused is logged
    // and also announced.
    if (settled.kind == Settlement::Kind::Refused)
        qWarning().noquote() << "A pending receipt is still not stored:"
                             << settled.outcome.outcome.message;
    if (!settled.notice.isEmpty())
        Q_EMIT receiptNotice(settled.notice, settled.noticeIsWarning);
}

void SalesService::tellDamaged(const PendingSaleWrites::File &file, const QString &keptAs)
{
    // An empty keptAs is taken to mean that the file was not moved, so the full path is shown;
    // otherwise the new file name is enough.
    const QString where =
        keptAs.isEmpty()
            ? QStringLiteral("quedó en %1").arg(QDir::toNativeSeparators(file.path))
            : QStringLiteral("se guardó aparte como %1").arg(QFileInfo(keptAs).fileName());
    QString what;
    // The label is parsed apart from the content, so type, amount and date can be told even when
    // the content is unreadable. Failing that, the file's modification time identifies it.
    if (const std::optional<PendingReceiptLabel> label = parseLabelText(file.label)) {
        what = QStringLiteral("de la %1 de %2 del %3")
                   .arg(receiptTypeName(label->receiptType), moneyText(label->amount),
                        label->savedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    } else {
        what = QStringLiteral("de un comprobante pendiente guardado el %1")
                   .arg(file.modified.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    }
    Q_EMIT receiptNotice(
        QStringLiteral(
            "No se pudo leer el respaldo local %1: %2. Revisá en ARCA si quedó autorizado.")
            .arg(what, where),
        true);
}

// The kind of content chooses the writer, and settle reads from the outcome whether the receipt
// was stored.
SaleOutcome SalesService::storeReceipt(const PendingReceipt &receipt)
{
    return std::visit(
        Overloaded{[this](const PreparedSale &sale) { return writeSale(sale); },
                   [this](const Sale &invoiced) { return writeInvoicedSale(invoiced); },
                   [this](const PendingCreditNote &note) { return writeCreditNoteOf(note, true); }},
        receipt.content);
}

QCoro::Task<void> SalesService::replayPendingReceipts()
{
    // A run suspended at its co_await lets other code start a second one, which would go over the
    // same files.
    if (m_replaying)
        co_return;
    m_replaying = true;
    const auto done = qScopeGuard([this] { m_replaying = false; });
    try {
        const QList<PendingSaleWrites::File> files = m_pending.all();
        if (files.isEmpty())
            co_return;
        const BusinessProfile settings = SettingsStore(m_db).loadOrCreateSettings();
        for (const PendingSaleWrites::File &file : files) {
            const std::optional<PendingReceipt> receipt =
                file.content ? decodePendingReceipt(*file.content) : std::nullopt;
            if (!receipt) {
                // Setting the file aside keeps the next replay from reporting it again.
                tellDamaged(file, m_pending.setAside(file));
                continue;
            }
            // One receipt that is unresolved or busy does not hold back the rest, unlike in
            // settleNumbering. An exception does end the run.
            const Settlement settled = co_await settleUnlessBusy(*receipt, settings);
            tellSettlement(settled);
            if (settled.kind == Settlement::Kind::Unresolved)
                qWarning().noquote()
                    << "A receipt sent to ARCA is still unconfirmed:" << settled.reason;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "The pending receipts could not be replayed:" << error.what();
    }
}
