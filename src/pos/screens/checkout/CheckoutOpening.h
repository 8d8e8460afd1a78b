#pragma once

#include "pos/checkout/CheckoutServices.h"

#include <QCoroTask>

#include <optional>

struct PosHooks;
class PosScreen;
class QWidget;

// "COBRAR": for a cart with lines, makes sure the cash is open or that the cashier sells with
// it closed, works out the receipt kinds the user may make and opens the checkout dialog on a
// fresh state with a new sale syncId; completes when that dialog closes. Writes nothing.
QCoro::Task<> openCheckout(PosScreen &screen, CheckoutServices services);

// "Caja Cerrada": true for "Continuar Cobro", false for "Cancelar", none when dismissed.
std::optional<bool> askCashClosed(QWidget *parent);
// "Facturación no permitida", with one button.
void showNoBillingPermission(QWidget *parent);

// Installs the checkout as the screen's "COBRAR", and the receipt dialog of the printing
// module after a sale unless another is installed.
void installCheckout(PosHooks &hooks, CheckoutServices services);
// The same over the process's shell state, sales service and live products, read at each
// press (the profile's database is open by then).
void installProcessCheckout(PosHooks &hooks);
