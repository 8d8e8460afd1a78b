#pragma once

#include "data/Product.h"

#include <QWidget>

#include <optional>

class CartState;
class CounterProducts;
class FloatingList;
class ProductResultsModel;
class QLineEdit;
class QToolButton;

// The products pane: one search field for typing and for a barcode reader, the results that
// float under it, the new-product button and the notice behind. Every addition ends in the
// cart. A scan ends with Enter or Tab (a CR LF pair adds once, the LF finding an empty field);
// Enter chooses a result only after the arrow keys moved the highlight into the list.
class ProductSearchPane final : public QWidget
{
    Q_OBJECT

public:
    ProductSearchPane(CounterProducts &products, CartState &cart, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_field; }
    QToolButton *newProductButton() const { return m_newProduct; }
    FloatingList *resultList() const { return m_results; }

    // Puts the keyboard focus in the search field.
    void focusSearch();
    // Adds the product of the trimmed code (a barcode, else a variant's sku); the field is
    // emptied and focused before any dialog opens.
    void scanCode(const QString &text);
    // The one road into the cart: asks for the variant of a product sold through variants and
    // for the amount of one sold in fractions; a cancelled dialog adds nothing and keeps the text.
    void addProductToCart(const Product &product,
                          const std::optional<ProductVariant> &variant = std::nullopt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateResults();
    void showResults();
    void hideResults();
    void chooseResult(int row);

    CounterProducts &m_products;
    CartState &m_cart;
    QLineEdit *m_field;
    QToolButton *m_newProduct;
    FloatingList *m_results;
    ProductResultsModel *m_model;
    bool m_highlightMoved = false;
};
