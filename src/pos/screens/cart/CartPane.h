#pragma once

#include "pos/cart/CartLine.h"
#include "pos/promotions/AppliedPromotion.h"

#include "data/Client.h"

#include <QWidget>

#include <optional>

class CartLineRow;
class ClientPicker;
class CounterProducts;
class PosState;
class QComboBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TotalsPanel;

// The "Ticket" pane: the price-list selector, the client area, one row per cart line and the
// totals panel. It follows the cart, its promotions and the products; the actions that reach
// beyond the cart go to the screen through its signals.
class CartPane final : public QWidget
{
    Q_OBJECT

public:
    CartPane(PosState &pos, CounterProducts &products, QWidget *parent = nullptr);

    ClientPicker *clientPicker() const { return m_clientPicker; }
    TotalsPanel *totals() const { return m_totals; }
    // The cart's lines (or the empty-cart note).
    QStackedWidget *lines() const { return m_lines; }
    // Shows everything again from the cart, the products, the hooks and the permissions.
    void refresh();
    // "Agregar Gratis": a free line of the promotion's gift, when its product is still listed.
    void giveBonus(const AppliedPromotion &applied);

Q_SIGNALS:
    void focusSearchRequested();
    void cancelRequested();

private:
    QWidget *header();
    void showPriceLists();
    void showLines();
    void updateActions();
    CartLineRow *rowAt(int index);

    PosState &m_pos;
    CounterProducts &m_products;
    QComboBox *m_priceLists;
    ClientPicker *m_clientPicker;
    QStackedWidget *m_lines;
    QVBoxLayout *m_rows;
    TotalsPanel *m_totals;
    // The lines and the price right the rows show now.
    QList<CartLine> m_shown;
    bool m_shownCanEditPrice = false;
};
