#include "CashModule.h"

#include "treasury/TreasuryState.h"
#include "treasury/cash/ShiftReceiptActions.h"
#include "treasury/screens/cash/CashRegisterScreen.h"
#include "treasury/screens/cash/PosCashHooks.h"

#include "app/ShellJobs.h"
#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "data/MessageError.h"
#include "pos/cart/PosState.h"
#include "pos/returns/SaleProducts.h"
#include "pos/sales/SalesService.h"
#include "printing/screens/ReceiptDialog.h"
#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"

namespace {

// Throws the refusal of a sales operation, so the cash screen shows its text.
Sale storedSale(const SaleOutcome &outcome)
{
    if (!outcome.sale)
        throw MessageError(outcome.outcome.message);
    return *outcome.sale;
}

// The shift's receipt actions over the process's sales service and the printing's receipt
// dialog.
class SalesReceiptActions final : public ShiftReceiptActions
{
public:
    // The units the note puts back show at once wherever the catalogue's products are listed.
    QCoro::Task<CashAnnulment> createInternalCreditNote(qint64 saleId) override
    {
        const SaleOutcome outcome = co_await SalesService::instance().createInternalCreditNote(saleId);
        if (outcome.sale)
            CatalogState::instance().liveProducts().refreshProducts(productIdsOf(*outcome.sale));
        CashAnnulment annulment{storedSale(outcome), outcome.voucher, outcome.outcome.message};
        co_return annulment;
    }

    QCoro::Task<Sale> invoiceExistingSale(QString document, QString name, QString vatCondition,
                                          QString letter, qint64 saleId) override
    {
        const SaleOutcome outcome = co_await SalesService::instance().invoiceExistingSale(
            std::move(document), std::move(name), std::move(vatCondition), std::move(letter), saleId);
        co_return storedSale(outcome);
    }

    QCoro::Task<Sale> updateReceiptClientData(QString document, QString name, QString vatCondition,
                                              QString paymentMethod, qint64 saleId) override
    {
        co_return SalesService::instance().updateReceiptClientData(document, name, vatCondition, paymentMethod,
                                                                   saleId);
    }

    QCoro::Task<void> showReceiptDialog(QWidget *over, BusinessProfile profile, Sale sale,
                                        std::function<void()> onAnnul) override
    {
        co_await ::showReceiptDialog(over, std::move(profile), std::move(sale), {}, std::move(onAnnul));
    }
};

} // namespace

void registerCashModule()
{
    static SalesReceiptActions actions;
    ShiftReceiptActions::setInstance(&actions);
    // Once a session starts (the profile's database is open) and before its pages are built,
    // the point of sale gets the drawer badge, whose "Gestión de Caja" opens this screen, and
    // the checkout its question for opening a closed cash.
    ShellJobRegistry::instance().addHook(
        [] {
            const PosCashHooks cash = posCashHooks();
            PosHooks &hooks = PosState::instance().hooks();
            hooks.createDrawerBadge = cash.drawerBadge;
            hooks.openCash = cash.openCash;
        },
        {});
    ShellPageRegistry::instance().add(
        {CashModule, QStringLiteral("Caja Diaria"), IconKind::Wallet, QStringLiteral("cash.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             auto *screen = new CashRegisterScreen(TreasuryState::instance(), context.state, parent);
             QObject::connect(&context.changes, &ChangeCounter::changed, screen, &CashRegisterScreen::reset);
             return screen;
         }});
}
