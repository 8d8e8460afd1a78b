#pragma once

#include "pos/cart/CartLine.h"

#include "data/Client.h"
#include "data/Quote.h"

#include <QDialog>

#include <functional>
#include <optional>

class CartState;
class LiveProducts;
class PosHooks;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QuotesList;
class SalesService;

// "Guardar Presupuesto": an optional note, then "Guardar y PDF" stores the cart as a quote and
// shares its PDF. A failed write keeps the dialog open with the error in red.
class SaveQuoteDialog final : public QDialog
{
    Q_OBJECT

public:
    SaveQuoteDialog(QWidget *parent, SalesService &sales, QList<CartLine> lines,
                    std::optional<Client> client, double subtotal);

    // "Guardar y PDF": the stored quote, or nothing when the write failed.
    std::optional<Quote> saveAndShare();

private:
    SalesService &m_sales;
    QList<CartLine> m_lines;
    std::optional<Client> m_client;
    double m_subtotal;
    QLineEdit *m_note;
    QLabel *m_error;
};

// "Presupuestos": every saved quote as a card, with "Reimprimir PDF" and, while pending,
// "Convertir a Venta", which loads it into the cart and marks it converted.
class QuotesDialog final : public QDialog
{
    Q_OBJECT

public:
    QuotesDialog(QWidget *parent, SalesService &sales, QuotesList &quotes, CartState &cart,
                 std::function<QList<Product>()> liveProducts);

    void convert(const Quote &quote);

private:
    void rebuild();

    SalesService &m_sales;
    QuotesList &m_quotes;
    CartState &m_cart;
    std::function<QList<Product>()> m_liveProducts;
    QVBoxLayout *m_body;
};

// Connects the point of sale screen's "Presupuesto" and "Ver Presupuestos" to the dialogs.
void installQuoteHooks(PosHooks &hooks, QuotesList &quotes, LiveProducts &liveProducts);
