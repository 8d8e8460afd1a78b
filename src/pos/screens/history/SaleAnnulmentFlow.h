#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QCoroTask>

#include <functional>

class LiveProducts;
class QWidget;
class SalesService;

// What an annulment needs of the screen that starts it.
struct AnnulmentScreen
{
    // The dialogs' parent. Once it is gone nothing more is shown; once the progress dialog has
    // opened, the credit note is still made.
    QWidget *screen = nullptr;
    std::function<bool(const QString &)> hasPermission;
    SalesService *sales = nullptr;    // nullptr: SalesService::instance()
    LiveProducts *products = nullptr; // read again for the units that went back to stock
    // After the note's commit, while the screen is shown: the screen's own refresh.
    std::function<void(const Sale &note)> annulled;
};

// The annulment from the sales history: a credit note stops at once; without "pos.refund"
// the permission dialog. An X receipt asks "Anular Venta Interna"; an invoice offers the
// internal annulment or ARCA's credit note (after a notice when "billing.creditNote" is
// missing). The note is made by the sales service while a progress dialog waits; success is
// told in a green snack bar, a failure in the fiscal error dialog. Completes when all is done.
QCoro::Task<> annulSaleFromHistory(AnnulmentScreen on, Sale sale);
// The same from a client's profile: the question without the paragraph on its effects,
// "Venta anulada correctamente." for both notes and "Error" as the title of a failure that
// is not ARCA's. annulled lets the profile show the lowered balance at once.
QCoro::Task<> annulSaleFromClientProfile(AnnulmentScreen on, Sale sale);
// A client's profile opens a sale's receipt dialog: "Anular / NC" runs
// annulSaleFromClientProfile, offered when the user holds "pos.refund" and the sale is neither
// a credit note nor returned; there is no exchange there.
void openClientProfileReceipt(AnnulmentScreen on, const BusinessProfile &settings,
                              const Sale &sale);
