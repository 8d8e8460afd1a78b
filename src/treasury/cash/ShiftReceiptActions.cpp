/*
 * Gives the cash screen one access point for receipt actions: those installed, or a stand-by set
 * whose operations all end in refuse.
 */
#include "ShiftReceiptActions.h"

#include "data/MessageError.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ShiftReceiptActions> installedActions;

} // namespace

ShiftReceiptActions &ShiftReceiptActions::instance()
{
    return installedActions.installedOr([] { return UnavailableReceiptActions(); });
}

void ShiftReceiptActions::setInstance(ShiftReceiptActions *actions)
{
    installedActions.setInstance(actions);
}

QCoro::Task<CashAnnulment> UnavailableReceiptActions::createInternalCreditNote(qint64)
{
    refuse();
    // Never reached, but co_return makes this a coroutine: the error is then kept in the task and
    // thrown to whoever awaits it, not at the call.
    co_return CashAnnulment();
}

QCoro::Task<Sale> UnavailableReceiptActions::invoiceExistingSale(QString, QString, QString, QString, qint64)
{
    co_return refuse();
}

QCoro::Task<Sale> UnavailableReceiptActions::updateReceiptClientData(QString, QString, QString, QString, qint64)
{
    co_return refuse();
}

QCoro::Task<void> UnavailableReceiptActions::showReceiptDialog(QWidget *, BusinessProfile, Sale,
                                                               std::function<void()>)
{
    refuse();
    co_return;
}

// Declared to return a Sale so that the tasks yielding one can write co_return refuse().
[[noreturn]] Sale UnavailableReceiptActions::refuse()
{
    throw MessageError(QStringLiteral("Esta operación no está disponible."));
}
