#pragma once

#include <functional>

class QWidget;

// What the treasury installs in the point of sale at start-up, once the sale screen offers
// its drawer-badge hook and the checkout its open-cash hook.
struct PosCashHooks
{
    // The sale screen's app-bar drawer badge, made over the given parent.
    std::function<QWidget *(QWidget *parent)> drawerBadge;
    // The checkout's question when the cash is closed: true when a session was opened.
    std::function<bool(QWidget *screen)> openCash;
};

// The hooks over the process's treasury and shell states, read when a hook runs (the
// profile's database is open by then). The drawer sheet's "Gestión de Caja" runs
// openCashScreen, or by default opens the cash register screen as a page over the window.
PosCashHooks posCashHooks(std::function<void()> openCashScreen = {});
