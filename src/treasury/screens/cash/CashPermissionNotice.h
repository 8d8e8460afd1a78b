#pragma once

#include <QDialog>

class ShellState;

// "Permiso requerido": the user lacks "Abrir, cerrar y retirar fondos". One button,
// "Entendido", closes it.
class CashPermissionNotice final : public QDialog
{
    Q_OBJECT

public:
    explicit CashPermissionNotice(QWidget *parent = nullptr);
};

// True when the logged-in user holds "cash.manage". Otherwise shows the notice over the
// screen (unless the screen is gone), waits until it is closed, and gives false.
bool requireCashPermission(QWidget *screen, ShellState &shell);
