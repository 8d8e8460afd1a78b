/*
 * Lets the user pick one product from a given list by typing part of its name. filter rebuilds the
 * visible rows at each change of the text and records which product each row stands for; a click
 * uses that record to set the choice and accept the dialog. pickProduct wraps this in one modal
 * call, and productNames separately turns a product source into a lookup by id.
 */
#include "ProductPickerDialog.h"

#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ProductPickerDialog::ProductPickerDialog(QWidget *parent, QList<Product> products)
    : QDialog(parent),
      m_products(std::move(products)),
      m_search(new QLineEdit(this)),
      m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("productPicker"));
    setWindowTitle(QStringLiteral("Seleccionar Producto"));
    resize(int(dialogWidth(parent ? parent : this, 400)), 360);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Seleccionar Producto"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(title);
    m_search->setObjectName(QStringLiteral("productSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar producto..."));
    m_search->addAction(themedIcon(IconKind::Eye, IconTone::Muted), QLineEdit::LeadingPosition);
    layout->addWidget(m_search);
    m_list->setObjectName(QStringLiteral("productList"));
    layout->addWidget(m_list, 1);
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &ProductPickerDialog::filter);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // With "Café", "Leche" and "Té con leche", the search "LECHE" gives m_shown = {1, 2}; a
        // click on row 1 then takes product 2.
        m_chosen = m_products.at(m_shown.at(m_list->row(item)));
        accept();
    });
    // An empty text is contained in every name, so the dialog opens with the full list.
    filter(QString());
}

void ProductPickerDialog::filter(const QString &text)
{
    const QString wanted = text.toLower();
    // Rows and indexes are cleared and filled together; a click relies on their having the same
    // order.
    m_list->clear();
    m_shown.clear();
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const Product &product = m_products.at(i);
        if (!product.name.toLower().contains(wanted))
            continue;
        m_shown.append(i);
        m_list->addItem(product.name + QStringLiteral("\nSKU: ") + product.barcode);
    }
}

std::optional<Product> pickProduct(QWidget *parent, const QList<Product> &products)
{
    ModalDialog<ProductPickerDialog> picker(parent, products);
    if (!picker.exec())
        return std::nullopt;
    return picker->chosen();
}

QHash<qint64, QString> productNames(const ProductSource &products)
{
    QHash<qint64, QString> names;
    try {
        // An empty source counts as an empty list, since calling an empty std::function would
        // throw.
        for (const Product &product : products ? products() : QList<Product>())
            names.insert(product.id, product.name);
    } catch (const std::exception &) {
        // Unknown names show by id.
    }
    return names;
}
