/*
 * Lets the user adjust suggested order quantities and copies the resulting order as text. The
 * quantities live in m_quantities, keyed by product id; the row widgets just display them. Every
 * change goes through changeQuantity(), which updates the number, the label and the minus button
 * together. orderText() builds the text from the same map, so it matches what the rows show.
 */
#include "RestockOrderDialog.h"

#include "partners/suppliers/RestockOrder.h"
#include "partners/suppliers/SupplierState.h"

#include "data/Money.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/Clipboard.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton *stepButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; padding: 0 8px;"));
    return button;
}

} // namespace

RestockOrderDialog::RestockOrderDialog(const QString &supplierName, const QList<Product> &products,
                                       QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("restockDialog"), IconKind::Checklist,
                     IconTone::Primary, QStringLiteral("Pedido de Reposición"), 550, 400),
      m_supplierName(supplierName),
      m_products(products)
{
    // Added before the check for an empty list, so that the dialog has its close button in both
    // cases.
    connect(
        addButton(QStringLiteral("Cerrar"), QStringLiteral("restockClose"), QStringLiteral("text")),
        &QPushButton::clicked, this, &QDialog::reject);
    if (products.isEmpty()) {
        body()->addWidget(emptyListLabel(
            QStringLiteral(
                "¡Excelente! Todos los productos de este proveedor tienen stock suficiente."),
            QStringLiteral("restockEmpty"), this));
        // With nothing to order, the rows and the copy button are left out.
        return;
    }
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *rows = new QVBoxLayout(content);
    for (const Product &product : products) {
        // The quantity has to be in the map before changeQuantity() runs for this row, since a
        // missing id would start from 0.
        m_quantities.insert(product.id, suggestedRestockQuantity(product));
        auto *row = new QFrame(content);
        row->setObjectName(QStringLiteral("restockRow%1").arg(product.id));
        row->setProperty("card", true);
        auto *layout = new QHBoxLayout(row);
        auto *texts = new QVBoxLayout;
        texts->addWidget(
            cashLabel(product.name, QString(), row, QStringLiteral("font-weight: bold;")));
        texts->addWidget(cashLabel(
            QStringLiteral("Stock Actual: ") + shortestDecimalText(product.stock)
                + QStringLiteral(" | Mínimo: ") + shortestDecimalText(product.minStock.value_or(0)),
            QString(), row));
        layout->addLayout(texts, 1);
        // These object names repeat in every row; they are unique just within one row, which is
        // how changeQuantity() looks them up.
        QToolButton *minus = stepButton(QStringLiteral("−"), QStringLiteral("restockMinus"), row);
        QLabel *quantity = cashLabel(QString(), QStringLiteral("restockQuantity"), row,
                                     QStringLiteral("font-weight: bold;"));
        QToolButton *plus = stepButton(QStringLiteral("+"), QStringLiteral("restockPlus"), row);
        layout->addWidget(minus);
        layout->addWidget(quantity);
        layout->addWidget(plus);
        // The lambdas outlive the loop, so they capture the id by value and not the product
        // reference.
        const qint64 id = product.id;
        connect(minus, &QToolButton::clicked, this, [this, id] { changeQuantity(id, -1); });
        connect(plus, &QToolButton::clicked, this, [this, id] { changeQuantity(id, 1); });
        // Registered before the call below, which finds the row through this map.
        m_rows.insert(id, row);
        rows->addWidget(row);
        // A step of 0 leaves the quantity alone but writes the first label text and sets the state
        // of the minus button.
        changeQuantity(id, 0);
    }
    // Keeps a few rows together at the top instead of spreading them over the height.
    rows->addStretch(1);
    scroll->setWidget(content);
    body()->addWidget(scroll);
    QPushButton *copy = addButton(QStringLiteral("Copiar Pedido"), QStringLiteral("restockCopy"),
                                  QStringLiteral("filled"));
    copy->setIcon(themedIcon(IconKind::Description, IconTone::OnPrimary));
    connect(copy, &QPushButton::clicked, this, &RestockOrderDialog::copyOrder);
}

QString RestockOrderDialog::orderText() const
{
    return restockOrderText(m_supplierName, m_products, m_quantities);
}

void RestockOrderDialog::copyOrder()
{
    Clipboard::instance().setText(orderText());
    // Shown over the parent where there is one, because this dialog closes right after.
    showSnackBar(parentWidget() ? parentWidget() : this,
                 QStringLiteral("¡Lista de pedido copiada al portapapeles!"), SnackKind::Success);
    accept();
}

// The id must belong to a product of this dialog: the row and the product are used without a check
// for a failed lookup. The buttons meet this, as their ids come from the same list.
void RestockOrderDialog::changeQuantity(qint64 id, double step)
{
    // A reference into the map, so the addition is stored at once.
    double &quantity = m_quantities[id];
    quantity += step;
    QWidget *row = m_rows.value(id);
    // Finds the product just for its unit of measure, which follows the number in the label.
    const auto unit = std::find_if(m_products.cbegin(), m_products.cend(),
                                   [id](const Product &p) { return p.id == id; });
    row->findChild<QLabel *>(QStringLiteral("restockQuantity"))
        ->setText(restockQuantityText(quantity) + QLatin1Char(' ') + unit->unitOfMeasure);
    // Minus works above 1 and no lower: going from 2 to 1 disables it, and from 1.5 one click
    // still leads to 0.5. A click therefore never brings the quantity to zero or below; plus
    // enables the button again once the quantity exceeds 1.
    row->findChild<QToolButton *>(QStringLiteral("restockMinus"))->setEnabled(quantity > 1);
}

void showRestockOrder(QWidget *over, const QString &supplierName)
{
    const QList<Product> products =
        SupplierState::instance().repository().lowStockProductsOfSupplier(supplierName);
    // The products are read once before opening, so stock changes made meanwhile do not appear.
    ModalDialog<RestockOrderDialog> dialog(supplierName, products, over);
    dialog.exec();
}
