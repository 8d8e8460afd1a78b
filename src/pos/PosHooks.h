#pragma once

#include <functional>

class PosScreen;
class QWidget;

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
};
