#include "RouteStopsModel.h"

#include "RouteStops.h"

#include "partners/CardListDelegate.h"

#include "data/Money.h"

QString stopClientName(const Sale &stop, const QHash<qint64, Client> &clients)
{
    if (stop.clientName && !stop.clientName->isEmpty())
        return *stop.clientName;
    if (stop.clientId) {
        const auto found = clients.constFind(*stop.clientId);
        if (found != clients.cend() && !found->name.isEmpty())
            return found->name;
    }
    return QStringLiteral("Consumidor Final");
}

void RouteStopsModel::setStops(QList<Sale> stops, QHash<qint64, Client> clients)
{
    beginResetModel();
    m_stops = std::move(stops);
    m_clients = std::move(clients);
    endResetModel();
}

void RouteStopsModel::setStop(int row, Sale stop)
{
    m_stops[row] = std::move(stop);
    Q_EMIT dataChanged(index(row), index(row));
}

const Client *RouteStopsModel::clientOf(int row) const
{
    const Sale &stop = m_stops.at(row);
    const auto client = stop.clientId ? m_clients.constFind(*stop.clientId) : m_clients.cend();
    return client == m_clients.cend() ? nullptr : &*client;
}

QString RouteStopsModel::addressLine(int row) const
{
    const Client *client = clientOf(row);
    const QString address = client ? client->address.value_or(QString()).trimmed() : QString();
    return address.isEmpty() ? QStringLiteral("Sin dirección") : address;
}

int RouteStopsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_stops.size());
}

namespace {

QString stateChip(const Sale &stop)
{
    switch (stopState(stop)) {
    case StopState::Delivered:
        return stop.isCashOnDelivery ? QStringLiteral("ENTREGADO Y COBRADO")
                                     : QStringLiteral("ENTREGADO");
    case StopState::NotDelivered:
        return QStringLiteral("NO ENTREGADO");
    case StopState::Pending:
        break;
    }
    return QStringLiteral("PENDIENTE");
}

QList<CardAction> stopActions(const Sale &stop, const Client *client)
{
    const bool phoned = client && client->phone;
    QList<CardAction> actions{
        {.key = QStringLiteral("call"), .icon = IconKind::Phone,
         .hint = QStringLiteral("Llamar al cliente"), .enabled = phoned},
        {.key = QStringLiteral("whatsapp"), .icon = IconKind::ChatBubble,
         .hint = QStringLiteral("Enviar WhatsApp"), .tone = IconTone::Success, .enabled = phoned},
        {QStringLiteral("maps"), IconKind::Map, QStringLiteral("Navegar con Google Maps")},
        {QStringLiteral("note"), IconKind::Edit, QStringLiteral("Editar Nota")}};
    if (isStopVisited(stop)) {
        actions.append({QStringLiteral("reopen"), IconKind::Edit, {},
                        QStringLiteral("Cambiar Estado")});
    } else {
        actions.append({QStringLiteral("problem"), IconKind::Close, {}, QStringLiteral("Problema"),
                        IconTone::Error});
        actions.append({QStringLiteral("deliver"), IconKind::Check, {},
                        stop.isCashOnDelivery ? QStringLiteral("Cobrar y Entregar")
                                              : QStringLiteral("Entregado"),
                        IconTone::Success});
    }
    return actions;
}

} // namespace

QVariant RouteStopsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_stops.size())
        return {};
    const Sale &stop = m_stops.at(index.row());
    const Client *client = clientOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        return QStringLiteral("%1. ").arg(index.row() + 1) + stopClientName(stop, m_clients);
    case cardrole::Lines: {
        QStringList chips{stateChip(stop)};
        if (stop.isCashOnDelivery)
            chips << QStringLiteral("Contra Reembolso");
        QString place = addressLine(index.row());
        if (client && client->zone && !client->zone->isEmpty())
            place += QStringLiteral("  [") + *client->zone + QLatin1Char(']');
        QStringList lines{chips.join(QStringLiteral(" · ")), place,
                          QStringLiteral("Venta #%1").arg(stop.id)};
        if (stop.deliveryNote && !stop.deliveryNote->isEmpty())
            lines << QStringLiteral("Nota: ") + *stop.deliveryNote;
        return lines;
    }
    case cardrole::Trailing:
        return QStringLiteral("$") + formatFixed(stop.total);
    case cardrole::Actions:
        return QVariant::fromValue(stopActions(stop, client));
    default:
        return {};
    }
}
