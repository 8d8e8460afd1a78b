/*
 * Connects the promotions and sales history pages to the shell and to the services they show.
 * registerPosModulePages adds the promotions page at once but leaves the link between sales and
 * reports to a session hook. createSalesHistoryScreen builds the history page together with the
 * list behind it.
 */
#include "PosModulePages.h"

#include "pos/history/PeriodSalesList.h"
#include "pos/promotions/PromotionRepository.h"
#include "pos/sales/SalesService.h"
#include "pos/screens/history/SalesHistoryScreen.h"
#include "pos/screens/promotions/PromotionsScreen.h"

#include "app/ShellJobs.h"
#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "printing/screens/WhatsAppShareDialog.h"
#include "reports/ReportPeriodState.h"
#include "reports/SalesChanges.h"
#include "shell/ShellPages.h"

namespace {

QWidget *createPromotionsScreen(const ShellPageContext &, QWidget *parent)
{
    // The products are fetched by a function, so the screen gets the current ones at each call.
    return new PromotionsScreen(
        PromotionRepository::instance(),
        [] { return CatalogState::instance().liveProducts().value(); }, parent);
}

} // namespace

QWidget *createSalesHistoryScreen(const ShellPageContext &context, QWidget *parent)
{
    auto *sales = new PeriodSalesList(context.state.database(), ReportPeriodState::instance(),
                                      context.state.currentUser());
    auto *screen = new SalesHistoryScreen(context.state.database(), *sales,
                                          ReportPeriodState::instance(), &hasPermission,
                                          &CatalogState::instance().liveProducts(), parent);
    // The screen needs the list in its constructor, so the list is made first and then handed
    // over, to be deleted with the screen.
    sales->setParent(screen);
    // New sales, returns and annulments made elsewhere show at the next look.
    QObject::connect(&SalesService::instance(), &SalesService::salesChanged, sales,
                     &PeriodSalesList::invalidate);
    return screen;
}

void registerPosModulePages()
{
    // The reports' holders follow the sales written here without linking this module. The
    // sales service needs the profile's database, open only once a session starts.
    ShellJobRegistry::instance().addHook(
        [] {
            // The hook can run for several sessions in one process; without the unique connection,
            // each would add another, and one sale would be announced several times.
            QObject::connect(&SalesService::instance(), &SalesService::salesChanged,
                             &SalesChanges::instance(), &SalesChanges::changed,
                             Qt::UniqueConnection);
        },
        {});
    SalesHistoryScreen::setWhatsAppShare(
        [](QWidget *over, const QString &phone, const BusinessProfile &settings, const Sale &sale) {
            static_cast<void>(showWhatsAppShareDialog(over, phone, settings, sale));
        });
    ShellPageRegistry::instance().add({PromotionsModule, QStringLiteral("Promociones"),
                                       IconKind::PriceTag, QStringLiteral("promotions.view"),
                                       createPromotionsScreen});
}
