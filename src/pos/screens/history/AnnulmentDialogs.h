#pragma once

#include "data/Sale.h"

#include <QDialog>

#include <optional>

class QWidget;

// The questions of annulling a receipt from the sales history or a client's profile.

// "Permiso requerido": the user lacks "Emitir devoluciones".
void showRefundPermissionDialog(QWidget *parent);
// The notice before the choice of an invoice's annulment when the user lacks "Emitir Notas de
// Crédito fiscales".
void showCreditNotePermissionNotice(QWidget *parent);
// "Anular Venta Interna": true to annul the X receipt. mentionEffects adds the paragraph on
// stock, balance and cash that the sales history shows.
bool askAnnulInternalSale(QWidget *parent, const Sale &sale, bool mentionEffects = true);
// "Anular Factura Electrónica": nothing to stop, false for the internal annulment, true for the
// electronic credit note (offered only when allowed).
std::optional<bool> askAnnulFiscalSale(QWidget *parent, const Sale &sale, bool electronicAllowed);

// The wait while a credit note is made: a spinner the user cannot dismiss.
class AnnulmentProgress final : public QDialog
{
    Q_OBJECT

public:
    explicit AnnulmentProgress(QWidget *parent);

    void reject() override {}
};
