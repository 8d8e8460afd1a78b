#pragma once

#include <QString>

#include <functional>

class PosScreen;
class QWidget;
struct BusinessProfile;
struct Sale;

// A failed confirmation as the checkout reports it.
struct FiscalErrorNotice
{
    QString title;
    QString message;
    bool fiscal = false;        // an invoice ARCA refused or never answered
    QString report;             // the technical report of the last ARCA attempt
    bool offerSaveAsX = false;  // "Guardar como Comprobante X"
};

// What later modules install for the point of sale screen. An action whose hook is not
// installed is disabled (or hidden, for the new-product and new-client buttons; the drawer
// badge leaves an empty place).
struct PosHooks
{
    // "COBRAR": opens the checkout for the screen's cart and client.
    std::function<void(PosScreen &)> openCheckout;
    // "Presupuesto": the save-quote dialog; "Ver Presupuestos": the saved quotes.
    std::function<void(PosScreen &)> saveQuote;
    std::function<void(PosScreen &)> openQuotes;
    // The new-product and new-client pages; each calls closed() when its page closes.
    std::function<void(PosScreen &, std::function<void()> closed)> openNewProduct;
    std::function<void(PosScreen &, std::function<void()> closed)> openNewClient;
    // The cash drawer badge of the title bar.
    std::function<QWidget *(QWidget *parent)> createDrawerBadge;

    // The checkout's question while the cash is closed: true when a session was opened.
    // Not installed, the cash stays closed.
    std::function<bool(QWidget *screen)> openCash;
    // The error dialog of a failed confirmation; true when "Guardar como Comprobante X" was
    // chosen. Not installed, the checkout's plain dialog shows it.
    std::function<bool(QWidget *parent, const FiscalErrorNotice &notice)> showFiscalError;
    // The receipt dialog after a sale, not awaited. Not installed, the receipt is printed,
    // asking its kind first.
    std::function<void(QWidget *parent, const BusinessProfile &settings, const Sale &sale)> showReceipt;
};
