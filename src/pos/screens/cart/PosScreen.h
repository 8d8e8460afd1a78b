#pragma once

#include "pos/cart/CounterProducts.h"

#include "data/Client.h"

#include <QWidget>

#include <optional>

class CartPane;
class LiveProducts;
class PosState;
class ProductSearchPane;
class QStackedWidget;
class QTabWidget;
class ShellState;

// "Punto de Venta": the products pane and the cart pane, side by side from 900 × 550 and as
// two tabs below that, under a title bar with the guide button, the drawer badge and the
// saved quotes. It holds the client of the sale; after every action the keyboard focus goes
// back to the search field, so a barcode reader always types into it.
class PosScreen final : public QWidget
{
    Q_OBJECT

public:
    PosScreen(ShellState &shell, PosState &pos, LiveProducts &live, QWidget *parent = nullptr);

    PosState &pos() const { return m_pos; }
    const std::optional<Client> &selectedClient() const { return m_client; }
    void setSelectedClient(const std::optional<Client> &client);
    void focusSearch();
    // Empties the cart (back to "Minorista"), drops the client and focuses the search: the
    // cart's "Cancelar", a completed sale and a saved quote end the sale this way.
    void clearSale();
    // The cart's "Cancelar": a cart with lines is emptied only once the cashier confirms it.
    void cancelSale();

    ProductSearchPane *productsPane() const { return m_products; }
    CartPane *cartPane() const { return m_cart; }
    bool isWideLayout() const;

    // The guided tour's highlight keys, in their order.

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *titleBar();
    void connectHooks();
    void markTourAnchors();
    void applyLayout();
    void updateCartTab();

    PosState &m_pos;
    CounterProducts &m_counterProducts;
    ProductSearchPane *m_products;
    CartPane *m_cart;
    QStackedWidget *m_layouts;
    QWidget *m_wide;
    QTabWidget *m_tabs;
    std::optional<Client> m_client;
    bool m_shown = false;
};
