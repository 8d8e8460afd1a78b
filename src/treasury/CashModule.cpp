/*
 * Adds the daily cash page to the shell and installs receipt actions that call the sales service.
 * The page's builder runs when the shell asks for the page, and ties the new screen to the
 * context's change counter, whose signal resets it.
 */
#include "CashModule.h"

#include "CashRegisterScreen.h"
#include "ShiftReceiptActions.h"
#include "TreasuryState.h"

#include "app/ShellState.h"
#include "data/MessageError.h"
#include "pos/CreditNote.h"
#include "pos/SalesService.h"
#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"

namespace {

// The actions over the process's sales service. Invoicing an X receipt and the receipt dialog
// belong to modules that install their own actions once they exist.
class SalesReceiptActions final : public UnavailableReceiptActions
{
public:
    QCoro::Task<Sale> createInternalCreditNote(qint64 saleId) override
    {
        const SaleOutcome outcome
            = SalesService::instance().createCreditNote(saleId, std::nullopt, cashRegisterReasons());
        // Thrown inside the coroutine, so the error reaches the caller when it awaits the task.
        if (!outcome.sale)
            throw MessageError(outcome.outcome.message);
        co_return *outcome.sale;
    }

    QCoro::Task<Sale> updateReceiptClientData(QString document, QString name, QString vatCondition,
                                              QString paymentMethod, qint64 saleId) override
    {
        co_return SalesService::instance().updateReceiptClientData(document, name, vatCondition, paymentMethod,
                                                                   saleId);
    }
};

} // namespace

void registerCashModule()
{
    // The registration hands over just the address, so the object is static to stay valid after
    // this function returns.
    static SalesReceiptActions actions;
    ShiftReceiptActions::setInstance(&actions);
    ShellPageRegistry::instance().add(
        {CashModule, QStringLiteral("Caja Diaria"), IconKind::Wallet, QStringLiteral("cash.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             auto *screen = new CashRegisterScreen(TreasuryState::instance(), context.state, parent);
             // With the screen as receiver, the connection ends when the screen is deleted.
             QObject::connect(&context.changes, &ChangeCounter::changed, screen, &CashRegisterScreen::reset);
             return screen;
         }});
}
