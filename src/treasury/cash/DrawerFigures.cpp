/*
 * Builds the drawer's figures from the held session and the shift totals, falling back from the
 * computed expected cash to the session's float and then to 0.
 */
#include "DrawerFigures.h"

#include "ShiftTotalsRules.h"
#include "treasury/TreasuryState.h"

DrawerFigures drawerFigures(TreasuryState &state)
{
    DrawerFigures figures;
    figures.session = state.cashSession().session();
    try {
        figures.totals = state.shiftTotals().value();
    } catch (const DatabaseError &) {
        // The drawer falls back on the session's own float.
    }
    if (figures.totals) {
        figures.cashSales = figures.totals->amount(kShiftCash);
        if (const std::optional<double> expected = figures.totals->find(kShiftExpectedCash)) {
            figures.expectedCash = *expected;
            return figures;
        }
    }
    // Also reached when totals exist without an expected figure; cashSales then keeps its computed
    // value.
    if (figures.session)
        figures.expectedCash = centsAmount(amountCents(figures.session->initialAmount));
    return figures;
}
