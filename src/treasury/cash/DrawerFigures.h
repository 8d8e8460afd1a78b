#pragma once

#include "ShiftTotalsMap.h"

#include "data/CashRegister.h"

#include <optional>

class TreasuryState;

// What the point of sale's drawer shows, from the session and the shift totals.
struct DrawerFigures
{
    std::optional<CashRegister> session;
    // Nothing while the totals are not available (loading or failed).
    std::optional<ShiftTotalsMap> totals;
    // "Efectivo Esperado"; without it the session's float; without a session 0.
    double expectedCash = 0;
    // "Efectivo"; 0 without totals.
    double cashSales = 0;
};

// The figures of the session held now (the totals computed when they are not yet).
DrawerFigures drawerFigures(TreasuryState &state);
