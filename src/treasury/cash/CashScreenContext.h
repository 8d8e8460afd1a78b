#pragma once

#include "ShiftReceiptActions.h"

class ShellState;
class TreasuryState;

// What the cash screen and its dialogs work with: the treasury's and the shell's state, and
// the receipt actions installed at start-up (read when an action runs).
struct CashScreenContext
{
    TreasuryState &treasury;
    ShellState &shell;

    ShiftReceiptActions &actions() const { return ShiftReceiptActions::instance(); }
    bool hasPermission(const QString &key) const;
    // The logged-in user's name, else the fallback.
    QString userName(const QString &fallback) const;
};
