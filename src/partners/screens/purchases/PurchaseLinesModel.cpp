/*
 * Presents a copy of the purchase lines as a flat list, turning each line into the texts and
 * action buttons that the card roles ask for. Views see new content when setLines() replaces the
 * whole list.
 */
#include "PurchaseLinesModel.h"

#include "partners/purchases/PurchaseDraft.h"
#include "partners/screens/CardListDelegate.h"

#include "data/Money.h"

void PurchaseLinesModel::setLines(const QList<PurchaseItem> &lines)
{
    // The swap has to sit between the two reset calls, so that views drop their old indexes and
    // read the rows again.
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int PurchaseLinesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent reports zero rows.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant PurchaseLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const PurchaseItem &line = m_lines[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        // The variant SKU follows in parentheses, telling apart lines of the same product.
        return line.productName.value_or(QString())
               + (line.variantSku ? QStringLiteral(" (") + *line.variantSku + QLatin1Char(')')
                                  : QString());
    case cardrole::Lines:
        // A missing quantity or cost is shown as 0.
        return QStringList{purchaseQuantityText(line.quantity.value_or(0))
                           + QStringLiteral(" un. x $")
                           + shortestDecimalText(line.costPrice.value_or(0))};
    case cardrole::Trailing:
        // Shows the stored subtotal rather than multiplying here, so whoever changes a line must
        // update it too.
        return moneyText(line.subtotal.value_or(0));
    case cardrole::Actions:
        return QVariant::fromValue(QList<CardAction>{{.key = QStringLiteral("edit"),
                                                      .icon = IconKind::Edit,
                                                      .hint = QStringLiteral("Editar")},
                                                     {.key = QStringLiteral("delete"),
                                                      .icon = IconKind::DeleteForever,
                                                      .hint = QStringLiteral("Quitar"),
                                                      .tone = IconTone::Error}});
    default:
        return {};
    }
}
