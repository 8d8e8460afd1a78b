/*
 * Presents a route's stops to a list view, joining each sale with its client by id when a role is
 * read. The stops and clients are replaced together, while a single stop can be swapped in place.
 * Missing clients, names and addresses fall back to texts or empty values, so a card can be drawn
 * for every stop.
 */
#include "RouteStopsModel.h"

#include "RouteStops.h"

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
    // Both members change inside one reset, so views don't read new stops against old clients.
    beginResetModel();
    m_stops = std::move(stops);
    m_clients = std::move(clients);
    endResetModel();
}

void RouteStopsModel::setStop(int row, Sale stop)
{
    // The row must already exist, as nothing here checks it. The signal names no roles, which
    // tells views that all of them may have changed.
    m_stops[row] = std::move(stop);
    Q_EMIT dataChanged(index(row), index(row));
}

const Client *RouteStopsModel::clientOf(int row) const
{
    const Sale &stop = m_stops.at(row);
    const auto client = stop.clientId ? m_clients.constFind(*stop.clientId) : m_clients.cend();
    // The pointer leads into m_clients and must not be kept past the next setStops.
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
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_stops.size());
}

QVariant RouteStopsModel::data(const QModelIndex &index, int role) const
{
    // This check protects clientOf and addressLine below, which use the row without testing it.
    if (!index.isValid() || index.row() >= m_stops.size())
        return {};
    const Sale &stop = m_stops.at(index.row());
    const Client *client = clientOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return stopClientName(stop, m_clients);
    case stoprole::Position:
        return index.row() + 1;
    case stoprole::State:
        return int(stopState(stop));
    case stoprole::CashOnDelivery:
        return stop.isCashOnDelivery;
    case stoprole::Address:
        return addressLine(index.row());
    case stoprole::Zone:
        return client ? client->zone.value_or(QString()) : QString();
    case stoprole::Note:
        return stop.deliveryNote.value_or(QString());
    case stoprole::Total:
        return QStringLiteral("$") + formatFixed(stop.total);
    case stoprole::SaleId:
        return stop.id;
    case stoprole::Phoned:
        return client && client->phone.has_value();
    default:
        return {};
    }
}
