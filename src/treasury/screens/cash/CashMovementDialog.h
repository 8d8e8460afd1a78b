#pragma once

#include "data/CashRegister.h"

class QWidget;
struct CashScreenContext;
struct DrawerMovementWording;

// The cash screen's wording of the drawer-movement dialog ("Registrar Retiro de Efectivo" /
// "Registrar Gasto de Caja"), with the expense's receipt number.
const DrawerMovementWording &cashScreenDrawerWording();

// Needs "cash.manage" (else the permission notice); registers a withdrawal or an expense in
// the name of the logged-in user (the session's opener when nobody is logged in) and shows
// the green message. True when a movement was stored.
bool openDrawerMovementDialog(QWidget *screen, const CashScreenContext &context, const CashRegister &session,
                              double expectedCash);
