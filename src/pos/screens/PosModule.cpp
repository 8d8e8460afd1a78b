#include "PosModule.h"

#include "pos/cart/PosState.h"
#include "pos/quotes/QuoteItems.h"
#include "pos/screens/cart/PosScreen.h"
#include "pos/screens/checkout/CheckoutOpening.h"
#include "pos/screens/quotes/QuoteDialogs.h"

#include "pos/cart/CounterProducts.h"

#include "app/ShellJobs.h"
#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "shell/ShellPages.h"

#include <QTimer>

#include <chrono>

namespace {

// Time for the first page to be built and painted before the preparation begins.
constexpr std::chrono::milliseconds kPrepareAfterLogin(300);

} // namespace

void registerPosPage()
{
    ShellPageRegistry::instance().add(
        {PosModule, QStringLiteral("Punto de Venta"), IconKind::PointOfSale,
         QStringLiteral("pos.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             PosState &pos = PosState::instance();
             if (!pos.hooks().openCheckout)
                 installProcessCheckout(pos.hooks());
             LiveProducts &live = CatalogState::instance().liveProducts();
             // The screen's quotes list; each new screen installs the hooks over its own.
             auto *quotes = new QuotesList(context.state.database());
             installQuoteHooks(pos.hooks(), *quotes, live);
             auto *screen = new PosScreen(context.state, pos, live, parent);
             quotes->setParent(screen);
             return screen;
         }});
    // After each login the counter's products get ready in the background, once the first
    // page is painted, so the first sale of a large catalogue does not wait for them.
    ShellJobRegistry::instance().addHook(
        [] {
            if (!hasPermission(QStringLiteral("pos.view")))
                return;
            QTimer::singleShot(kPrepareAfterLogin, &CatalogState::instance().liveProducts(), [] {
                LiveProducts &live = CatalogState::instance().liveProducts();
                static_cast<void>(sharedCounterProducts(live).prepareInSteps());
            });
        },
        {});
}
