/*
 * Turns the supplier list into the rows and roles that the card delegate paints. The whole list
 * and the lower-cased query are kept, and a change of either rebuilds the shown subset inside a
 * model reset. data() then works out each card on demand from its supplier, the mode and the
 * selected ids, so nothing is cached per card. The buttons of a wide card come from the action
 * table defined here, which also holds the menu texts.
 */
#include "SuppliersModel.h"

#include "partners/screens/CardListDelegate.h"

#include "data/Money.h"

namespace {

// A key without an entry gets the Info icon, so an action added to supplierCardActions alone still
// draws.
IconKind actionIcon(const QString &key)
{
    static const QHash<QString, IconKind> icons{
        {QStringLiteral("pdf"), IconKind::Description},
        {QStringLiteral("pedido"), IconKind::Checklist},
        {QStringLiteral("pagar"), IconKind::Wallet},
        {QStringLiteral("comprar"), IconKind::Cart},
        {QStringLiteral("historial"), IconKind::TaskDone},
        {QStringLiteral("editar"), IconKind::Edit},
        {QStringLiteral("eliminar"), IconKind::DeleteForever}};
    return icons.value(key, IconKind::Info);
}

} // namespace

// The table is built once and handed out by reference; its order is also the button order on wide
// cards, and its last value marks actions that need the manage right.
const QList<SupplierCardAction> &supplierCardActions()
{
    static const QList<SupplierCardAction> actions{
        {QStringLiteral("pdf"), QStringLiteral("Estado de Cuenta (PDF)"),
         QStringLiteral("Exportar Estado de Cuenta (PDF)"), false},
        {QStringLiteral("pedido"), QStringLiteral("Generar Pedido"),
         QStringLiteral("Generar Pedido (Faltantes)"), false},
        {QStringLiteral("pagar"), QStringLiteral("Saldar Deuda"),
         QStringLiteral("Saldar Deuda / Registrar Pago"), false},
        {QStringLiteral("comprar"), QStringLiteral("Cargar Compra"),
         QStringLiteral("Cargar Compra"), true},
        {QStringLiteral("historial"), QStringLiteral("Historial Facturas/Pagos"),
         QStringLiteral("Ver Facturas y Pagos"), false},
        {QStringLiteral("editar"), QStringLiteral("Editar Proveedor"),
         QStringLiteral("Editar Datos"), true},
        {QStringLiteral("eliminar"), QStringLiteral("Eliminar"),
         QStringLiteral("Eliminar Proveedor"), true},
    };
    return actions;
}

// Only the supplier's side is lowered here, so the query must arrive in lower case: "acme" finds
// "Acme SA", "ACME" finds nothing.
QList<Supplier> filterSuppliers(const QList<Supplier> &suppliers, const QString &searchQuery)
{
    QList<Supplier> shown;
    for (const Supplier &supplier : suppliers) {
        if (searchQuery.isEmpty() || supplier.name.toLower().contains(searchQuery)
            || supplier.documentNumber.toLower().contains(searchQuery))
            shown.append(supplier);
    }
    return shown;
}

void SuppliersModel::setSuppliers(QList<Supplier> suppliers)
{
    m_all = std::move(suppliers);
    refilter();
}

void SuppliersModel::setSearchQuery(const QString &query)
{
    m_query = query.toLower();
    refilter();
}

// The mode alters the leading icon, the check mark and the buttons of every card, hence a full
// reset rather than a dataChanged for single roles.
void SuppliersModel::setMode(Mode mode)
{
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

void SuppliersModel::setSelectedIds(const QSet<qint64> &ids)
{
    // Ids hidden by the search stay in the set, so their marks are back once the search shows them
    // again.
    m_selected = ids;
    // With no rows the last index would be row -1, so nothing is signalled.
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), {cardrole::Checked});
}

void SuppliersModel::refilter()
{
    beginResetModel();
    m_shown = filterSuppliers(m_all, m_query);
    endResetModel();
}

int SuppliersModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a card, and cards have no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant SuppliersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Supplier &supplier = m_shown[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        return supplier.name;
    case cardrole::Lines: {
        // Only a missing phone becomes "N/D"; one that is present but empty leaves the place
        // blank.
        QStringList lines{QStringLiteral("CUIT: ") + supplier.documentNumber
                          + QStringLiteral(" | Tel: ")
                          + supplier.phone.value_or(QStringLiteral("N/D"))};
        if (!supplier.address.value_or(QString()).isEmpty())
            lines << QStringLiteral("Dir: ") + *supplier.address;
        lines << QStringLiteral("Saldo Deudor: ") + moneyText(supplier.balance);
        return lines;
    }
    case cardrole::Leading:
        // Truck and check mark exclude each other: an empty variant tells that the card has no
        // such part in this mode.
        return m_mode.selecting ? QVariant() : QVariant(int(IconKind::Truck));
    case cardrole::Checked:
        return m_mode.selecting ? QVariant(m_selected.contains(supplier.id)) : QVariant();
    case cardrole::Actions: {
        QList<CardAction> actions;
        // A selecting card offers no buttons, but still returns a typed, empty list.
        if (m_mode.selecting)
            return QVariant::fromValue(actions);
        // The map button is not in the action table, so it is added here, for both layouts and
        // only with an address.
        if (!supplier.address.value_or(QString()).isEmpty())
            actions.append({.key = QStringLiteral("mapa"),
                            .icon = IconKind::Map,
                            .hint = QStringLiteral("Ver en el mapa")});
        if (!m_mode.wide) {
            actions.append({QStringLiteral("menu"), IconKind::Menu, QStringLiteral("Acciones"),
                            QString(), IconTone::Text});
            return QVariant::fromValue(actions);
        }
        // With an address, a wide card has 8 buttons for a user with the manage right and 5
        // without: the map, "pdf", "pedido", "pagar" and "historial".
        for (const SupplierCardAction &action : supplierCardActions()) {
            if (action.needsManage && !m_mode.canManage)
                continue;
            const bool labelled = action.key == QLatin1String("comprar");
            actions.append(
                {action.key, actionIcon(action.key), action.hint,
                 labelled ? action.menuText : QString(),
                 action.key == QLatin1String("eliminar") ? IconTone::Error : IconTone::Primary});
        }
        return QVariant::fromValue(actions);
    }
    default:
        return {};
    }
}
