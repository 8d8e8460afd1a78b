#pragma once

#include "treasury/cash/DrawerFigures.h"

#include <QDialog>

#include <functional>

class ShellState;
class TreasuryState;

class QVBoxLayout;

// "Gaveta de Efectivo": the cash the drawer should hold and where it came from. Its two
// actions accept it, each leaving its own action(); "Cerrar" rejects it.
class DrawerSheet final : public QDialog
{
    Q_OBJECT

public:
    enum class Action { None, ManageCash, TakeMoney };

    // The figures must hold a session. "Gestión de Caja" is enabled only when the cash
    // register screen can be opened.
    DrawerSheet(const DrawerFigures &figures, bool canManageCash, QWidget *parent = nullptr);

    Action action() const { return m_action; }

private:
    void addLine(const QString &label, double amount, bool inflow, const QColor &color);
    void finish(Action action);

    QVBoxLayout *m_lines;
    Action m_action = Action::None;
};

// Opens the sheet over the parent with the figures held now, then what its action asks:
// the cash register screen (through openCashScreen, when given), or, with "cash.manage",
// the withdrawal and expense dialog.
void openDrawerSheet(QWidget *parent, TreasuryState &state, ShellState &shell,
                     const std::function<void()> &openCashScreen);
