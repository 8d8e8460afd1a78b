/*
 * Asks for a number in a modal dialog and, for an existing line, writes the answer to the cart.
 * The three public functions share askNumber, which gives nullopt on cancel, so a cancelled dialog
 * never touches the cart. The edit functions return whether the user confirmed, which the cart
 * pane uses to give the focus back to the search.
 */
#include "CounterDialogs.h"

#include "NumberDialog.h"
#include "pos/cart/CartState.h"

#include "data/Money.h"
#include "ui/ModalDialog.h"

#include <cmath>

namespace {

std::optional<double> askNumber(QWidget *parent, const QString &title, const QString &confirmLabel,
                                const NumberDialog::Field &field,
                                std::function<bool(double)> accepts = {})
{
    ModalDialog<NumberDialog> dialog(parent, title, confirmLabel, field, std::move(accepts));
    if (!dialog.exec())
        return std::nullopt;
    return dialog->value();
}

// Together with the product id and the bonus flag, the SKU tells the cart which line is meant, so
// a gift and a sold line of one product are told apart.
std::optional<QString> skuOf(const CartLine &line)
{
    return line.variant ? std::optional(line.variant->sku) : std::nullopt;
}

} // namespace

std::optional<double> askAmount(QWidget *parent, const Product &product,
                                const std::optional<ProductVariant> &variant)
{
    QString subject = product.name;
    if (variant)
        subject += QStringLiteral(" (%1)").arg(variant->name);
    // The last argument is the acceptance test: 0 and negative amounts do not pass. The edit
    // dialogs below give no such test.
    return askNumber(parent, QStringLiteral("Ingresar Peso / Cantidad"), QStringLiteral("Agregar"),
                     {subject, QStringLiteral("Cantidad en %1").arg(product.unitOfMeasure),
                      QString(), QStringLiteral("Ej: 1.5 o 0.250"), QString()},
                     [](double amount) { return amount > 0; });
}

bool editLinePrice(QWidget *parent, CartState &cart, const CartLine &line)
{
    const std::optional<double> price =
        askNumber(parent, QStringLiteral("Editar precio de %1").arg(cartLineName(line)),
                  QStringLiteral("Guardar"),
                  {QString(), QStringLiteral("Nuevo Precio"), shortestDecimalText(line.unitPrice),
                   QString(), QStringLiteral("$ "), true});
    if (!price)
        return false;
    cart.setCartLinePrice(line.product.id, *price, skuOf(line), line.isBonus);
    return true;
}

bool editLineQuantity(QWidget *parent, CartState &cart, const CartLine &line)
{
    const double current = line.quantity;
    // A whole quantity is offered without decimals: 3.0 equals its truncation and is formatted
    // with 0 places, while 0.25 differs from 0 and takes the shortest decimal form.
    const QString text = current == std::trunc(current) ? formatFixed(current, 0)
                                                        : shortestDecimalText(current);
    const std::optional<double> quantity =
        askNumber(parent, QStringLiteral("Editar cantidad de %1").arg(cartLineName(line)),
                  QStringLiteral("Guardar"),
                  {QString(), QStringLiteral("Nueva Cantidad (%1)").arg(line.product.unitOfMeasure),
                   text, QString(), QString()});
    if (!quantity)
        return false;
    // Confirming 0 or less leaves the cart alone but still returns true, because the dialog was
    // not cancelled.
    if (*quantity > 0)
        cart.setCartLineQuantity(line.product.id, *quantity, skuOf(line), line.isBonus);
    return true;
}
