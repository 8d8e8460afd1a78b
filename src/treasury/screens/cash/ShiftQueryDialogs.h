#pragma once

#include "data/CashRegister.h"
#include "data/OperatingExpense.h"
#include "data/storage/DateTime.h"

#include <QList>

#include <functional>

class QWidget;
class TreasuryState;
struct CashScreenContext;

// The quick queries of the open shift, each read once when its dialog opens.

// "Cupones de Tarjeta del Turno": the card coupons taken strictly after the opening.
void openShiftCardCoupons(QWidget *screen, TreasuryState &state, DateTime openedAt);
// "Cheques Ingresados Hoy": the cheques of either kind registered strictly after the opening.
void openShiftCheques(QWidget *screen, TreasuryState &state, DateTime openedAt);

// The drawer's movements of the shift: the drawer-paid expenses dated at or after the window
// start, newest first, the very ones the shift totals count.
QList<OperatingExpense> shiftDrawerMovements(TreasuryState &state, const CashRegister &session);
// "Gastos y Retiros del Turno": the movements with their totals and their deletion (which
// needs "cash.manage"). "Nuevo Retiro / Gasto" closes it and runs newMovement.
void openShiftDrawerMovements(QWidget *screen, const CashScreenContext &context, const CashRegister &session,
                              const std::function<void()> &newMovement);
