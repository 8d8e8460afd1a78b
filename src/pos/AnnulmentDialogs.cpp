/*
 * Asks the user about annulling a sale and reports the answer. Each function fills a ConfirmDialog
 * held by a ModalDialog, blocks in exec() and turns the way the dialog closed into its result;
 * nothing is stored or sent here, so acting on the answer is left to the caller. The fiscal
 * question has three outcomes, which is why it adds a button of its own and a flag beside exec()'s
 * result.
 */
#include "AnnulmentDialogs.h"

#include "data/Money.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QPushButton>

#include <cmath>

namespace {

const QString kRed = QStringLiteral("background: #D32F2F; color: white; border: none;");

} // namespace

void showRefundPermissionDialog(QWidget *parent)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Permiso requerido"), QString(),
                                      QStringLiteral("Entendido"), IconKind::Lock);
    dialog->setObjectName(QStringLiteral("refundPermissionDialog"));
    // There is nothing to decide here, so only the acknowledging button stays and exec()'s result
    // is ignored.
    dialog->cancelButton()->hide();
    dialog->addText(
        QStringLiteral("Tu usuario no tiene el permiso \"Emitir devoluciones\".\n\n"
                       "Solicitale a un administrador que te lo asigne para poder anular ventas."));
    dialog.exec();
}

bool askAnnulInternalSale(QWidget *parent, const Sale &sale)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Anular Venta Interna"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Anular y Devolver"));
    dialog->setObjectName(QStringLiteral("annulInternalDialog"));
    dialog->confirmButton()->setStyleSheet(kRed);
    // The amount is shown without its sign: a total of -1500 is asked about as a positive 1500.
    dialog->addText(
        QStringLiteral("¿Estás seguro de anular el ticket Nº %1 por $%2?\n\n"
                       "Se devolverá el stock, se restaurará el saldo del cliente y se restará el "
                       "dinero de la caja diaria.")
            .arg(sale.id)
            .arg(formatFixed(std::abs(sale.total))));
    return dialog.exec();
}

std::optional<bool> askAnnulFiscalSale(QWidget *parent, const Sale &sale, bool electronicAllowed)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Anular Factura Electrónica"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Nota de Crédito AFIP"));
    dialog->setObjectName(QStringLiteral("annulFiscalDialog"));
    dialog->addText(
        QStringLiteral(
            "El ticket Nº %1 es una Factura legal autorizada.\n\n"
            "¿Deseas generar una Nota de Crédito en AFIP o solo anularlo internamente en tu caja?")
            .arg(sale.id));
    dialog->confirmButton()->setStyleSheet(kRed);
    // When the electronic note is not allowed its button stays visible but cannot be clicked,
    // while the internal annulment and the cancel button still work.
    dialog->confirmButton()->setEnabled(electronicAllowed);
    auto *internal = new QPushButton(QStringLiteral("Anulación Interna"), dialog.get());
    internal->setObjectName(QStringLiteral("internalButton"));
    internal->setProperty("variant", QStringLiteral("tonal"));
    dialog->addBodyWidget(internal);
    bool internalChosen = false;
    // reject() makes exec() return false just as cancelling does, so the flag must be set before
    // it. Capturing the local by reference works because clicks arrive while exec() below is still
    // running.
    QObject::connect(internal, &QPushButton::clicked, dialog.get(),
                     [&internalChosen, d = dialog.get()] {
                         internalChosen = true;
                         d->reject();
                     });
    if (dialog.exec())
        return true;
    if (internalChosen)
        return false;
    return std::nullopt;
}
