#pragma once

#include "data/Client.h"
#include "data/Sale.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

// The sales a new route sheet may take, as cards of CardListDelegate: those that pass the
// zone filter and the search, in the order read, with the sales picked in the order of picking.
class PendingSalesModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Totals
    {
        double fiscal = 0;
        double nonFiscal = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the sales and their clients; picked sales that are no longer among them are
    // dropped, so that the picked ids and the totals agree.
    void setPending(QList<Sale> sales, QHash<qint64, Client> clients);
    // The distinct trimmed client zones, sorted.
    const QStringList &zones() const { return m_zones; }
    // An empty zone lists every zone.
    void setZoneFilter(const QString &zone);
    void setSearch(const QString &text);

    void toggle(int row);
    void selectListed();
    void clearListed();
    const QList<qint64> &selectedIds() const { return m_selected; }
    bool isSelected(qint64 saleId) const { return m_selectedSet.contains(saleId); }
    // Over the picked sales, listed or not.
    Totals totals() const;
    // The sale's client name, else its client record's, else "Consumidor Final".
    QString clientName(const Sale &sale) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void selectionChanged();

private:
    const Client *clientOf(const Sale &sale) const;
    void refilter();

    QList<Sale> m_sales;
    QHash<qint64, Client> m_clients;
    QStringList m_zones;
    QStringList m_haystacks; // per sale: what the search looks through, in lower case
    QStringList m_saleZones; // per sale: its client's zone, trimmed, in lower case
    QString m_zone;
    QString m_search;
    QList<int> m_listed; // indexes into m_sales
    QList<qint64> m_selected;
    QSet<qint64> m_selectedSet;
};
