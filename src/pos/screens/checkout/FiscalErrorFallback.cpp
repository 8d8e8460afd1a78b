/*
 * Asks in one modal dialog how to go on after a failed confirmation, and reduces the answer to
 * whether the sale is to be saved as X.
 */
#include "FiscalErrorFallback.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QPushButton>

bool showPlainFiscalError(QWidget *parent, const FiscalErrorNotice &notice)
{
    ModalDialog<ConfirmDialog> dialog(parent, notice.title, QStringLiteral("Entendido"),
                                      QStringLiteral("Guardar como Comprobante X"), IconKind::Info, IconTone::Error);
    dialog->setObjectName(QStringLiteral("fiscalErrorDialog"));
    dialog->addText(notice.message);
    if (!notice.offerSaveAsX) {
        // One answer only: the filled button closes it.
        dialog->confirmButton()->hide();
        dialog->cancelButton()->setDefault(true);
    }
    // Without the offer the result is false, however the dialog was closed.
    return dialog.exec() && notice.offerSaveAsX;
}
