/*
 * Runs the dialog on its own copy of a purchase line, so cancelling costs the caller nothing. The
 * constructor fills the inputs from the line and takes the reference cost and sale price from the
 * product, when there is one. Typing a cost then refreshes the percentage label and the proposed
 * sale price. apply() reads the texts back, checks them and changes the copy once everything has
 * passed. editPurchaseLine() wraps this in a modal run and copies the result out after acceptance.
 */
#include "PurchaseLineEditor.h"

#include "partners/purchases/PurchaseBooking.h"
#include "partners/purchases/PurchaseDraft.h"

#include "app/TypedNumber.h"
#include "data/Money.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/ModalDialog.h"
#include "ui/StyledTextField.h"
#include "ui/TakenAmountHint.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A number field; a text that is not a number is refused at "Actualizar". A sum of money
// shows under it the amount that will be taken.
QLineEdit *numberField(QVBoxLayout *body, QWidget *parent, const QString &label,
                       const QString &name, const QString &text, bool takesSum)
{
    auto *field = new StyledTextField({.label = label, .icon = IconKind::PriceTag}, parent);
    // The hint steers on-screen keyboards and does not filter what is typed, so the text still has
    // to be parsed in apply().
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->lineEdit()->setObjectName(name);
    field->lineEdit()->setText(text);
    if (takesSum)
        field->layout()->addWidget(new TakenAmountHint(field->lineEdit(), field));
    body->addWidget(field);
    // Callers get the inner line edit, which is what they read and connect to; the surrounding
    // field belongs to the parent widget.
    return field->lineEdit();
}

} // namespace

PurchaseLineEditor::PurchaseLineEditor(const PurchaseItem &line,
                                       const std::optional<Product> &product, QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("purchaseLineEditor"), IconKind::Edit,
                     IconTone::Primary,
                     QStringLiteral("Editar ") + line.productName.value_or(QString()), 440),
      m_line(line)
{
    // Without a product, or with one that has no cost, m_previousCost stays 0. That value means
    // "nothing to compare with" and switches off the old cost label, the percentage and the
    // proposed price.
    if (product) {
        m_previousCost = product->costPrice.value_or(0);
        m_salePrice = product->price;
    }
    m_cost = numberField(
        body(), this, QStringLiteral("Costo Unitario de Compra ($)"), QStringLiteral("lineCost"),
        line.costPrice ? shortestDecimalText(*line.costPrice) : QStringLiteral("0.0"), true);
    if (m_previousCost > 0)
        body()->addWidget(cashLabel(QStringLiteral("Costo anterior: ") + moneyText(m_previousCost),
                                    QStringLiteral("linePreviousCost"), this));
    m_change = cashLabel(QString(), QStringLiteral("lineCostChange"), this,
                         QStringLiteral("font-weight: bold;"));
    // Hidden until showCostChange() finds a difference to report.
    m_change->hide();
    body()->addWidget(m_change);
    m_quantity = numberField(
        body(), this, QStringLiteral("Cantidad a ingresar"), QStringLiteral("lineQuantity"),
        line.quantity ? purchaseQuantityText(*line.quantity) : QStringLiteral("1"), false);
    // The box exists just for products that have variants to choose from; otherwise m_variant
    // stays null, which apply() tests for.
    if (product && product->hasVariants && product->variants && !product->variants->isEmpty()) {
        m_variant = new QComboBox(this);
        m_variant->setObjectName(QStringLiteral("lineVariant"));
        m_variant->setPlaceholderText(QStringLiteral("Elegí la variante"));
        // Shows the name, or the SKU when the name is empty. The SKU travels as item data, since
        // that is what the line stores.
        for (const ProductVariant &variant : *product->variants)
            m_variant->addItem(variant.name.isEmpty() ? variant.sku : variant.name, variant.sku);
        // Set after the items are in, because findData() searches them. A line without a variant,
        // or with a SKU no longer in the list, gives -1 and shows the placeholder instead of
        // silently picking the first variant.
        m_variant->setCurrentIndex(line.variantSku ? m_variant->findData(*line.variantSku) : -1);
        body()->addWidget(m_variant);
    }
    auto *switchRow = new QHBoxLayout;
    auto *switchTexts = new QVBoxLayout;
    switchTexts->addWidget(cashLabel(QStringLiteral("¿Actualizar Precio de Venta?"), QString(),
                                     this, QStringLiteral("font-weight: bold;")));
    QLabel *subtitle = cashLabel(QStringLiteral("Ajusta el precio al público"), QString(), this);
    subtitle->setProperty("textRole", QStringLiteral("muted"));
    switchTexts->addWidget(subtitle);
    switchRow->addLayout(switchTexts, 1);
    m_updatePrice = new ToggleSwitch(this);
    m_updatePrice->setObjectName(QStringLiteral("lineUpdatePrice"));
    switchRow->addWidget(m_updatePrice);
    body()->addLayout(switchRow);
    m_price = numberField(body(), this, QStringLiteral("Nuevo Precio de Venta Minorista ($)"),
                          QStringLiteral("lineNewPrice"),
                          product ? shortestDecimalText(m_salePrice) : QString(), true);
    // The parent is the whole styled field, so hiding it takes the label and the amount hint along
    // with the input.
    m_priceField = m_price->parentWidget();
    m_priceField->hide();
    connect(m_updatePrice, &ToggleSwitch::toggled, m_priceField, &QWidget::setVisible);
    m_error = cashLabel(QString(), QStringLiteral("lineError"), this);
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->hide();
    body()->addWidget(m_error);
    // textEdited fires for the user's typing and not for setText(), so filling the field above
    // does not overwrite the sale price.
    connect(m_cost, &QLineEdit::textEdited, this, &PurchaseLineEditor::costEdited);
    // The stored cost may already differ from the product's, and no edit signal has announced it,
    // so the label is brought up to date here.
    showCostChange();

    connect(
        addButton(QStringLiteral("Cancelar"), QStringLiteral("lineCancel"), QStringLiteral("text")),
        &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton(QStringLiteral("Actualizar"), QStringLiteral("lineApply"),
                      QStringLiteral("filled")),
            &QPushButton::clicked, this, &PurchaseLineEditor::apply);
}

// Proposes a sale price that keeps the margin: with an old cost of 100 and a price of 150, typing
// 120 gives 120 * (150 / 100) = 180. This runs on each edit of the cost, even while the price
// field is hidden, and replaces a price typed by hand before it.
void PurchaseLineEditor::costEdited()
{
    showCostChange();
    const double typed = parseTypedNumber(m_cost->text()).value_or(0);
    // The product's present ratio of price to cost, carried over to the new cost.
    if (typed > 0 && m_previousCost > 0)
        m_price->setText(formatFixed(typed * (m_salePrice / m_previousCost)));
}

// Compares the typed cost with the previous one: 125 against 100 gives (125 - 100) / 100 * 100 =
// 25 percent, and 80 gives -20. Text that is not a number, zero and negative costs count as no
// change, which hides the label.
void PurchaseLineEditor::showCostChange()
{
    // Also guards the division below.
    if (m_previousCost <= 0)
        return;
    const double typed = parseTypedNumber(m_cost->text()).value_or(0);
    const double change = typed > 0 ? (typed - m_previousCost) / m_previousCost * 100 : 0;
    const QString percent = formatFixed(change, 1) + QLatin1Char('%');
    m_change->setVisible(change != 0);
    if (change != 0) {
        m_change->setText(change > 0 ? QStringLiteral("↗ Aumento del +") + percent
                                     : QStringLiteral("↘ Disminución del ") + percent);
        m_change->setStyleSheet(
            QStringLiteral("font-weight: bold; color: %1;")
                .arg(change > 0 ? cssColor(appliedTheme().error) : QStringLiteral("#2E7D32")));
    }
}

// Reads cost, quantity and price in that order and stops at the first problem, with the message
// shown and the focus on the field to correct. m_line and m_newPrice are untouched until every
// check has passed.
bool PurchaseLineEditor::apply()
{
    const auto readField = [this](QLineEdit *field) -> std::optional<double> {
        const std::optional<double> value = parseTypedNumber(field->text());
        if (!value) {
            m_error->setText(notANumberMessage(field->text()));
            m_error->show();
            field->setFocus();
        }
        return value;
    };
    const std::optional<double> cost = readField(m_cost);
    if (!cost)
        return false;
    const std::optional<double> quantity = readField(m_quantity);
    if (!quantity)
        return false;
    std::optional<double> price;
    // The price is parsed just when it will be used: with the switch off, a bad text in the hidden
    // field cannot block the update. A line without a product id has nothing to attach a price to.
    if (m_updatePrice->isChecked() && m_line.productId) {
        price = readField(m_price);
        if (!price)
            return false;
    }
    // The refusal check works on a copy, so a refused line leaves m_line as it was.
    PurchaseItem edited = m_line;
    edited.costPrice = *cost;
    edited.quantity = *quantity;
    if (const std::optional<QString> refusal = purchaseLineRefusal(edited)) {
        m_error->setText(*refusal);
        m_error->show();
        (*quantity > 0 ? m_cost : m_quantity)->setFocus();
        return false;
    }
    m_line = edited;
    // Kept in step with the two values it derives from: 3 units at 12.5 give 37.5.
    m_line.subtotal = *cost * *quantity;
    // With no variant selected the line keeps the SKU it came with.
    if (m_variant && m_variant->currentIndex() >= 0)
        m_line.variantSku = m_variant->currentData().toString();
    // A price of zero or less does not stop the update; it is simply not reported as a new price.
    if (price && *price > 0)
        m_newPrice = price;
    accept();
    return true;
}

bool editPurchaseLine(QWidget *over, PurchaseItem &line, const std::optional<Product> &product,
                      QHash<qint64, double> &newSalePrices)
{
    ModalDialog<PurchaseLineEditor> editor(line, product, over);
    if (!editor.exec())
        return false;
    // Reached after acceptance, so a cancelled dialog leaves both the line and the map unchanged.
    line = editor->line();
    // insert() replaces a price chosen earlier for the same product, so the latest choice wins.
    if (editor->newSalePrice() && line.productId)
        newSalePrices.insert(*line.productId, *editor->newSalePrice());
    return true;
}
