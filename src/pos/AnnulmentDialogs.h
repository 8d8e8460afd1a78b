#pragma once

#include "data/Sale.h"

#include <optional>

class QWidget;

// The questions of annulling a receipt from the sales history.

// "Permiso requerido": the user lacks "Emitir devoluciones".
void showRefundPermissionDialog(QWidget *parent);
// "Anular Venta Interna": true to annul the X receipt, false otherwise.
bool askAnnulInternalSale(QWidget *parent, const Sale &sale);
// "Anular Factura Electrónica": nothing to stop, false for the internal annulment, true for the
// electronic credit note (offered only when allowed).
std::optional<bool> askAnnulFiscalSale(QWidget *parent, const Sale &sale, bool electronicAllowed);
