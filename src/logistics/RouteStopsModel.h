#pragma once

#include "data/Client.h"
#include "data/Sale.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// What a stop card shows, one role each.
namespace stoprole {
enum : int {
    Position = Qt::UserRole + 200, // 1 for the first stop
    State,                         // int of StopState
    CashOnDelivery,                // bool
    Address,                       // the location line: the address trimmed, or "Sin dirección"
    Zone,                          // the client's zone, empty without one
    Note,                          // the delivery note, empty without one
    Total,                         // "$" and the total with two decimals
    SaleId,                        // qint64
    Phoned,                        // bool: the stop's client has a phone
};
}

// The stops of a route sheet in route order, with the clients they were sold to; the display
// role is the name a stop shows.
class RouteStopsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setStops(QList<Sale> stops, QHash<qint64, Client> clients);
    void setStop(int row, Sale stop);
    const QList<Sale> &stops() const { return m_stops; }
    const QHash<qint64, Client> &clients() const { return m_clients; }
    // The loaded client of the stop, if any.
    const Client *clientOf(int row) const;
    // The stop's location line: the client's address trimmed, or "Sin dirección".
    QString addressLine(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Sale> m_stops;
    QHash<qint64, Client> m_clients;
};

// The name a stop shows: the sale's client name, else the client's, else "Consumidor Final".
QString stopClientName(const Sale &stop, const QHash<qint64, Client> &clients);
