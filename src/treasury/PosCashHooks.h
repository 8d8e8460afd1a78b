#pragma once

#include <functional>

class QWidget;
class ShellState;
class TreasuryState;

// What the treasury installs in the point of sale at start-up, once the sale screen offers
// its drawer-badge hook and the checkout its open-cash hook.
struct PosCashHooks
{
    // The sale screen's app-bar drawer badge, made over the given parent.
    std::function<QWidget *(QWidget *parent)> drawerBadge;
    // The checkout's question when the cash is closed: true when a session was opened.
    std::function<bool(QWidget *screen)> openCash;
};

// The hooks over the given states, which must outlive them. openCashScreen, once the cash
// register screen exists, is what the drawer sheet's "Gestión de Caja" runs.
PosCashHooks posCashHooks(TreasuryState &state, ShellState &shell,
                          std::function<void()> openCashScreen = {});
