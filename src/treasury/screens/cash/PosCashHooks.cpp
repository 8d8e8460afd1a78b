/*
 * Builds the two hooks as closures that fetch the shared state instances when called, not when the
 * hooks are made.
 */
#include "PosCashHooks.h"

#include "CashDrawerBadge.h"
#include "CashRegisterScreen.h"
#include "OpenCashDialog.h"
#include "treasury/TreasuryState.h"

#include "app/ShellState.h"

PosCashHooks posCashHooks(std::function<void()> openCashScreen)
{
    PosCashHooks hooks;
    hooks.drawerBadge = [openCashScreen](QWidget *parent) -> QWidget * {
        auto *badge = new CashDrawerBadge(TreasuryState::instance(), ShellState::instance(),
                                          parent);
        // An empty openCashScreen tests false; the fallback then opens the register page from the
        // badge itself.
        badge->setCashScreenOpener(openCashScreen ? openCashScreen
                                                  : [badge] { openCashRegisterPage(badge); });
        return badge;
    };
    hooks.openCash = [](QWidget *screen) {
        return showOpenCashDialog(screen, TreasuryState::instance());
    };
    return hooks;
}
