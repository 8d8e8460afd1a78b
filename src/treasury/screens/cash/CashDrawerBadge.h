#pragma once

#include <QPushButton>

#include <functional>

class ShellState;
class TreasuryState;

// The sale screen's drawer button. Takes no space while the session loads or failed; with
// the cash open it shows "Gaveta: $" and the expected cash in green and opens the drawer
// sheet; with it closed, "Caja Cerrada" in orange, and it opens the cash. Follows the shift
// totals, which follow every change of the session.
class CashDrawerBadge final : public QPushButton
{
    Q_OBJECT

public:
    CashDrawerBadge(TreasuryState &state, ShellState &shell, QWidget *parent = nullptr);

    // What "Gestión de Caja" of the drawer sheet runs; without it that action is disabled.
    void setCashScreenOpener(std::function<void()> open) { m_openCashScreen = std::move(open); }

private:
    void refresh();
    void press();

    TreasuryState &m_state;
    ShellState &m_shell;
    std::function<void()> m_openCashScreen;
};
