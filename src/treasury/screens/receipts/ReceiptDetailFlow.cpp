/*
 * Shows a sale's receipt detail in a modal dialog and then starts the follow-up flow chosen there.
 * The dialog only reports a choice; the flow itself runs once the dialog is gone, with the same
 * screen, context and sale.
 */
#include "ReceiptDetailFlow.h"

#include "EditReceiptDialog.h"
#include "InvoiceReceiptDialog.h"
#include "ReceiptDetailDialog.h"
#include "SaleAnnulment.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"

#include "data/BusinessProfileQueries.h"
#include "ui/ModalDialog.h"

void openReceiptDetail(QWidget *screen, const CashScreenContext &context, const Sale &sale)
{
    if (!screen)
        return;
    const BusinessProfile profile = businessProfileCollection(context.treasury.database())
                                        .get(kBusinessProfileId)
                                        .value_or(initBusinessProfile());
    ReceiptDetailDialog::Choice choice = ReceiptDetailDialog::Choice::None;
    {
        // The inner block ends the detail dialog's life before a follow-up opens, so two dialogs
        // are not stacked. That is why the choice is copied into a variable declared outside it.
        ModalDialog<ReceiptDetailDialog> detail(context, sale, profile, screen);
        if (!detail.exec())
            return;
        choice = detail->choice();
    }
    switch (choice) {
    case ReceiptDetailDialog::Choice::Invoice:
        openInvoiceReceiptDialog(screen, context, sale);
        break;
    case ReceiptDetailDialog::Choice::Edit:
        openEditReceiptDialog(screen, context, sale);
        break;
    case ReceiptDetailDialog::Choice::Annul:
        annulSaleFromCashRegister(screen, context, sale);
        break;
    case ReceiptDetailDialog::Choice::None:
        break;
    }
}
