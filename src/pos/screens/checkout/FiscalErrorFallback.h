#pragma once

#include "pos/cart/PosHooks.h"

// The checkout's own error dialog while no other is installed: the title, the message,
// "Guardar como Comprobante X" when offered, and "Entendido". True when saving as X was chosen.
bool showPlainFiscalError(QWidget *parent, const FiscalErrorNotice &notice);
