#pragma once

#include "data/Voucher.h"
#include "ui/SnackBar.h"

#include <QDialog>
#include <QStringList>

#include <optional>

// What a return or an annulment gave back: the heading in bold, one line per other effect (the
// current account lowered, what the cashier must still do) and, when a voucher was issued,
// "Se ha generado un Voucher a favor del cliente.", its code, its amount and "IMPRIMIR TICKET"
// (prints the voucher ticket, the dialog stays); "CERRAR" closes it.
class RefundSuccessDialog final : public QDialog
{
    Q_OBJECT

public:
    RefundSuccessDialog(QWidget *parent, const QString &heading, const QStringList &lines,
                        const std::optional<Voucher> &voucher);
};

// Tells the success of an annulment: the snack bar of the text, or, when the credit note gave a
// voucher or left the cashier something to do (the notice), this dialog with both over the
// screen until it is closed.
void showAnnulmentSuccess(QWidget *screen, const QString &text, SnackKind kind,
                          const std::optional<Voucher> &voucher, const QString &notice);
