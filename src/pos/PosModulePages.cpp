/*
 * Registers two pages in the shell, each with a factory that builds a screen together with the
 * data holder it reads. The holder is created first, because the screen's constructor needs it,
 * and then becomes the screen's child so that both go away together.
 */
#include "PosModulePages.h"

#include "PromotionRepository.h"
#include "PeriodSalesList.h"
#include "PromotionsScreen.h"
#include "SalesHistoryScreen.h"

#include "app/ShellState.h"
#include "catalog/LiveProducts.h"
#include "reports/ReportPeriodState.h"
#include "shell/ShellPages.h"

namespace {

QWidget *createPromotionsScreen(const ShellPageContext &context, QWidget *parent)
{
    auto *products = new LiveProducts(context.state.database());
    auto *screen = new PromotionsScreen(PromotionRepository::instance(), [products] { return products->value(); },
                                        parent);
    // The lambda keeps a bare pointer, so the list must live as long as the screen. Qt deletes
    // children in the base destructor, after the screen's own members are gone.
    products->setParent(screen);
    return screen;
}

QWidget *createSalesHistoryScreen(const ShellPageContext &context, QWidget *parent)
{
    auto *sales = new PeriodSalesList(context.state.database(), ReportPeriodState::instance(),
                                      context.state.currentUser());
    auto *screen = new SalesHistoryScreen(context.state.database(), *sales, ReportPeriodState::instance(),
                                          &hasPermission, parent);
    // The screen got the list by reference; as its child, the list is freed with it and not
    // before.
    sales->setParent(screen);
    return screen;
}

} // namespace

void registerPosModulePages()
{
    ShellPageRegistry::instance().add({PromotionsModule, QStringLiteral("Promociones"), IconKind::PriceTag,
                                       QStringLiteral("promotions.view"), createPromotionsScreen});
    ShellPageRegistry::instance().add({TrackingModule, QStringLiteral("Seguimientos"), IconKind::TaskDone,
                                       QStringLiteral("tracking.view"), createSalesHistoryScreen});
}
