/*
 * Builds the two callbacks the point of sale runs later; the badge callback keeps its own copy of
 * openCashScreen, while both hold the states by reference.
 */
#include "PosCashHooks.h"

#include "CashDrawerBadge.h"
#include "OpenCashDialog.h"

PosCashHooks posCashHooks(TreasuryState &state, ShellState &shell,
                          std::function<void()> openCashScreen)
{
    PosCashHooks hooks;
    hooks.drawerBadge = [&state, &shell, openCashScreen](QWidget *parent) -> QWidget * {
        auto *badge = new CashDrawerBadge(state, shell, parent);
        badge->setCashScreenOpener(openCashScreen);
        return badge;
    };
    hooks.openCash = [&state](QWidget *screen) { return showOpenCashDialog(screen, state); };
    return hooks;
}
