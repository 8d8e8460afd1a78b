/*
 * Turns a product's variants into display strings and lists them in a dialog. variantCard()
 * formats one variant, and the constructor copies its fields into the item roles that
 * VariantCardDelegate paints. The dialog changes no product data: its result is the way it was
 * closed, plus the m_edit flag for the caller to read afterwards.
 */
#include "VariantsDialog.h"

#include "VariantCardDelegate.h"

#include "data/Money.h"
#include "data/ProductStock.h"
#include "ui/WindowMetrics.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// The product's price stands in just when the variant has none; a variant price of 0 is a value
// and is kept.
VariantCard variantCard(const ProductVariant &variant, const Product &product)
{
    // Equality with its floor marks a whole number, printed without decimals, so -3.0 reads
    // "Stock: -3". Zero and negative amounts count as not in stock.
    const double stock = variant.stock;
    return {variant.name, QStringLiteral("SKU: ") + variant.sku,
            QStringLiteral("$") + formatFixed(variant.price.value_or(product.price), 2),
            QStringLiteral("Stock: ")
                + (stock == std::floor(stock) ? QString::number(stock, 'f', 0) : shortestDecimalText(stock)),
            stock > 0};
}

QString variantsSummary(const Product &product)
{
    // Absent variants count as 0. The last two values go into one arg() call, which replaces them
    // in a single pass, so a percent sign in the unit text is not taken for a placeholder.
    return QStringLiteral("%1 variantes • Stock total: %2 %3")
        .arg(product.variants ? product.variants->size() : 0)
        .arg(shortestDecimalText(effectiveStock(product)), product.unitOfMeasure);
}

VariantsDialog::VariantsDialog(const Product &product, bool canEdit, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("variantsDialog"));
    setWindowTitle(product.name);
    setMinimumWidth(int(dialogWidth(parent, 480)));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(product.name, this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    layout->addWidget(title);
    auto *summary = new QLabel(variantsSummary(product), this);
    summary->setObjectName(QStringLiteral("variantsSummary"));
    layout->addWidget(summary);
    // An absent list and an empty one are treated alike and both lead to the "No hay variantes"
    // label.
    const QList<ProductVariant> variants = product.variants.value_or(QList<ProductVariant>());
    if (variants.isEmpty()) {
        auto *empty = new QLabel(QStringLiteral("No hay variantes configuradas."), this);
        empty->setObjectName(QStringLiteral("variantsEmpty"));
        empty->setMargin(16);
        layout->addWidget(empty);
    } else {
        auto *list = new QListWidget(this);
        list->setObjectName(QStringLiteral("variantsList"));
        // setItemDelegate does not take ownership, so the list is also given as the delegate's
        // parent.
        list->setItemDelegate(new VariantCardDelegate(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setSpacing(2);
        for (const ProductVariant &variant : variants) {
            const VariantCard card = variantCard(variant, product);
            // Passing the list to the constructor appends the item and makes the list its owner.
            auto *row = new QListWidgetItem(card.title, list);
            row->setData(VariantCardDelegate::SubtitleRole, card.subtitle);
            row->setData(VariantCardDelegate::PriceRole, card.price);
            row->setData(VariantCardDelegate::StockRole, card.stock);
            row->setData(VariantCardDelegate::InStockRole, card.inStock);
        }
        layout->addWidget(list);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    if (canEdit) {
        QPushButton *edit = buttons->addButton(QStringLiteral("Editar en Producto"), QDialogButtonBox::AcceptRole);
        edit->setObjectName(QStringLiteral("variantsEdit"));
        // The flag is set before accept(), so it already holds when the caller regains control.
        // The box's accepted signal is not connected; this handler is what closes the dialog.
        connect(edit, &QPushButton::clicked, this, [this] {
            m_edit = true;
            accept();
        });
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
