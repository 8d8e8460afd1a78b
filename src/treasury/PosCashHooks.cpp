#include "PosCashHooks.h"

#include "CashDrawerBadge.h"
#include "OpenCashDialog.h"

PosCashHooks posCashHooks(TreasuryState &state, ShellState &shell)
{
    PosCashHooks hooks;
    hooks.drawerBadge = [&state, &shell](QWidget *parent) -> QWidget * {
        return new CashDrawerBadge(state, shell, parent);
    };
    hooks.openCash = [&state](QWidget *screen) { return showOpenCashDialog(screen, state); };
    return hooks;
}
