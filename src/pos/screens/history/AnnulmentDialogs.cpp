/*
 * Builds the modal questions and notices of an annulment and turns the button pressed into a plain
 * value for the caller. Nothing is annulled here: the functions block until the user answers and
 * return the choice. AnnulmentProgress is the exception, a window that the caller opens without
 * blocking and has to remove itself.
 */
#include "AnnulmentDialogs.h"

#include "data/Money.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/WindowMetrics.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Marks the button that carries out the annulment in both questions.
const QString kRed = QStringLiteral("background: #D32F2F; color: white; border: none;");

// A notice with one answer, "Entendido".
void showNotice(QWidget *parent, const QString &name, const QString &title, const QString &text,
                std::optional<IconKind> icon = std::nullopt)
{
    ModalDialog<ConfirmDialog> dialog(parent, title, QString(), QStringLiteral("Entendido"), icon,
                                      IconTone::Error);
    dialog->setObjectName(name);
    // The dialog is built with an empty cancel text, and hiding that button leaves "Entendido" as
    // the one answer.
    dialog->cancelButton()->hide();
    dialog->addText(text);
    dialog.exec();
}

} // namespace

void showRefundPermissionDialog(QWidget *parent)
{
    showNotice(
        parent, QStringLiteral("refundPermissionDialog"), QStringLiteral("Permiso requerido"),
        QStringLiteral("Tu usuario no tiene el permiso \"Emitir devoluciones\".\n\n"
                       "Solicitale a un administrador que te lo asigne para poder anular ventas."),
        IconKind::Lock);
}

void showCreditNotePermissionNotice(QWidget *parent)
{
    showNotice(
        parent, QStringLiteral("creditNotePermissionNotice"), QStringLiteral("Permiso requerido"),
        QStringLiteral("Tu usuario no tiene el permiso \"Emitir Notas de Crédito fiscales\".\n\n"
                       "Solicitale a un administrador que te lo asigne. Por ahora podés hacer "
                       "anulaciones de uso interno (Comprobantes X) para corregir el stock y la "
                       "caja."));
}

bool askAnnulInternalSale(QWidget *parent, const Sale &sale, bool mentionEffects)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Anular Venta Interna"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Anular y Devolver"));
    dialog->setObjectName(QStringLiteral("annulInternalDialog"));
    dialog->confirmButton()->setStyleSheet(kRed);
    // The amount is shown without its sign: a total of -1500 reads as 1500 after the "$".
    QString text = QStringLiteral("¿Estás seguro de anular el ticket Nº %1 por $%2?")
                       .arg(sale.id)
                       .arg(formatFixed(std::abs(sale.total)));
    if (mentionEffects)
        text += QStringLiteral("\n\nSe devolverá el stock, se restaurará el saldo del cliente y se "
                               "restará el dinero de la caja diaria.");
    dialog->addText(text);
    return dialog.exec();
}

std::optional<bool> askAnnulFiscalSale(QWidget *parent, const Sale &sale, bool electronicAllowed)
{
    // Three answers come out of a dialog that itself reports only two: confirming gives true, the
    // added middle button gives false, and cancelling or closing gives nothing.
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Anular Factura Electrónica"),
                                      QStringLiteral("Cancelar"),
                                      QStringLiteral("Nota de Crédito AFIP"));
    dialog->setObjectName(QStringLiteral("annulFiscalDialog"));
    dialog->addText(
        QStringLiteral(
            "El ticket Nº %1 es una Factura legal autorizada.\n\n"
            "¿Deseás generar una Nota de Crédito en AFIP o solo anularlo internamente en tu caja?")
            .arg(sale.id));
    dialog->confirmButton()->setStyleSheet(kRed);
    // Without the permission the button stays visible but cannot be pressed, so the answer true is
    // out of reach; it also stops being the default that Enter would press.
    dialog->confirmButton()->setEnabled(electronicAllowed);
    if (!electronicAllowed)
        dialog->confirmButton()->setDefault(false);
    QPushButton *internal = dialog->addMiddleButton(QStringLiteral("Anulación Interna"),
                                                    QStringLiteral("internalButton"));
    internal->setStyleSheet(QStringLiteral("background: #E0E0E0; color: black; border: none;"));
    // Room for the three answers in one row where the window allows it.
    if (parent)
        dialog->setFixedWidth(int(dialogWidth(parent, 540)));
    // Both the middle button and "Cancelar" end exec() with false, and this flag tells them apart.
    // The lambda may hold it by reference because exec() returns before the function does.
    bool internalChosen = false;
    QObject::connect(internal, &QPushButton::clicked, dialog.get(),
                     [&internalChosen, d = dialog.get()] {
                         internalChosen = true;
                         d->reject();
                     });
    if (dialog.exec())
        return true;
    // Only reached when the dialog was not confirmed. Callers must test whether the optional has a
    // value before reading it: false means an internal annulment, not a refusal.
    if (internalChosen)
        return false;
    return std::nullopt;
}

// Escape and a request to close the window both go through reject(), which does nothing in this
// class, so the window stays until its owner deletes it. Being modal, it also keeps the user from
// starting another action on the parent window meanwhile.
AnnulmentProgress::AnnulmentProgress(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("annulmentProgress"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(new ProgressSpinner(this), 0, Qt::AlignCenter);
}
