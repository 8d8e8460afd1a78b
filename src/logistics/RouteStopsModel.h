#pragma once

#include "data/Client.h"
#include "data/Sale.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// The stops of a route sheet as cards, in route order: the position, the client, the state
// chips, the address (or "Sin dirección") with its zone, the note, the total, and the stop's
// controls: "call" and "whatsapp" (enabled when the client has a phone), "maps", "note", then
// "reopen", or "problem" and "deliver".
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
