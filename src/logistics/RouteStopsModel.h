#pragma once

#include "data/Client.h"
#include "data/Sale.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// The stops of a route sheet as cards, in route order: the position, the client, the state
// chips, the address (or "Sin dirección") with its zone, the note, the total, and the stop's
// controls ("note", "reopen", "problem", "deliver").
class RouteStopsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setStops(QList<Sale> stops, QHash<qint64, Client> clients);
    void setStop(int row, Sale stop);
    const QList<Sale> &stops() const { return m_stops; }
    const QHash<qint64, Client> &clients() const { return m_clients; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Sale> m_stops;
    QHash<qint64, Client> m_clients;
};

// The name a stop shows: the sale's client name, else the client's, else "Consumidor Final".
QString stopClientName(const Sale &stop, const QHash<qint64, Client> &clients);
