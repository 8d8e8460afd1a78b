/*
 * Holds all pending sales in one list and shows them through a second list of indexes, rebuilt
 * whenever the sales, the zone filter or the search change. setPending prepares a search text and
 * a zone key per sale, at the sale's own index, so filtering only compares ready strings. The
 * selection is kept by sale id and apart from the filter: a list for the order and a set for
 * lookup, which must always be changed together. Rows that come from a view are positions in the
 * filtered list, never in m_sales.
 */
#include "PendingSalesModel.h"

#include "partners/screens/CardListDelegate.h"

#include "app/TextFormat.h"
#include "data/Money.h"

#include <algorithm>

namespace {

// The text search looks for, joined by a character nobody types.
const QChar kSeparator(0x1F);

} // namespace

// The zone filter and the search stay in force for the new sales. The work happens inside one
// model reset because earlier row numbers mean nothing afterwards.
void PendingSalesModel::setPending(QList<Sale> sales, QHash<qint64, Client> clients)
{
    beginResetModel();
    m_sales = std::move(sales);
    m_clients = std::move(clients);
    // A set first, since several clients can share a zone. The zones keep their case here, while
    // m_saleZones holds the lower-case form the filter compares.
    QSet<QString> zones;
    for (const Client &client : std::as_const(m_clients))
        if (const QString zone = client.zone.value_or(QString()).trimmed(); !zone.isEmpty())
            zones.insert(zone);
    m_zones = QStringList(zones.begin(), zones.end());
    std::sort(m_zones.begin(), m_zones.end());
    m_haystacks.clear();
    m_saleZones.clear();
    QSet<qint64> stillPending;
    for (const Sale &sale : std::as_const(m_sales)) {
        stillPending.insert(sale.id);
        // Looks in m_clients, so the new clients must be in place before this loop.
        const Client *client = clientOf(sale);
        const QString name = sale.clientName.value_or(client ? client->name : QString());
        QStringList parts{name};
        if (client)
            parts << client->address.value_or(QString()) << client->phone.value_or(QString());
        parts << QString::number(sale.id);
        // The separator stops a search from matching across two fields: with address "Mitre 12"
        // and phone "345", searching "12345" finds nothing.
        m_haystacks.append(parts.join(kSeparator).toLower());
        // Appended for a sale without a client too, to keep the indexes in step with m_sales. Its
        // empty zone equals no chosen zone, so such a sale is listed only while no zone is set.
        m_saleZones.append(client ? client->zone.value_or(QString()).trimmed().toLower()
                                  : QString());
    }
    const qsizetype before = m_selected.size();
    // removeIf keeps the order of the ids that stay; the set is then rebuilt from the list.
    m_selected.removeIf([&](qint64 id) { return !stillPending.contains(id); });
    m_selectedSet = QSet<qint64>(m_selected.begin(), m_selected.end());
    refilter();
    endResetModel();
    // Ids are only removed here, so comparing sizes is enough to see a change. The signal waits
    // for the end of the reset, so that listeners read the finished state.
    if (m_selected.size() != before)
        Q_EMIT selectionChanged();
}

// The sale zones were trimmed and this one is not, so it must come without outer spaces, as
// zones() gives it. Case does not matter.
void PendingSalesModel::setZoneFilter(const QString &zone)
{
    beginResetModel();
    m_zone = zone.toLower();
    refilter();
    endResetModel();
}

void PendingSalesModel::setSearch(const QString &text)
{
    beginResetModel();
    m_search = text.trimmed().toLower();
    refilter();
    endResetModel();
}

// Tells no view, so callers wrap it in a model reset. The zone must match whole, the search
// anywhere in the text. If only sales 0 and 2 pass, m_listed is {0, 2} and row 1 shows sale 2.
void PendingSalesModel::refilter()
{
    m_listed.clear();
    for (int i = 0; i < m_sales.size(); ++i) {
        if (!m_zone.isEmpty() && m_saleZones.at(i) != m_zone)
            continue;
        if (!m_search.isEmpty() && !m_haystacks.at(i).contains(m_search))
            continue;
        m_listed.append(i);
    }
}

void PendingSalesModel::toggle(int row)
{
    if (row < 0 || row >= m_listed.size())
        return;
    const qint64 id = m_sales.at(m_listed.at(row)).id;
    // remove() returns whether the id was there, so it tests and unpicks in one step. A sale
    // picked again goes to the end of the order.
    if (m_selectedSet.remove(id))
        m_selected.removeOne(id);
    else {
        m_selectedSet.insert(id);
        m_selected.append(id);
    }
    Q_EMIT dataChanged(index(row), index(row));
    Q_EMIT selectionChanged();
}

// Adds to the selection: sales picked earlier but now filtered out stay picked, and those already
// picked keep their place.
void PendingSalesModel::selectListed()
{
    for (int i : std::as_const(m_listed)) {
        const qint64 id = m_sales.at(i).id;
        if (!m_selectedSet.contains(id)) {
            m_selectedSet.insert(id);
            m_selected.append(id);
        }
    }
    // An empty list has no last row to name, hence the test.
    if (!m_listed.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_listed.size()) - 1));
    Q_EMIT selectionChanged();
}

void PendingSalesModel::clearListed()
{
    for (int i : std::as_const(m_listed))
        m_selectedSet.remove(m_sales.at(i).id);
    // The set is reduced first, and the list then follows it in a single pass that keeps the
    // order.
    m_selected.removeIf([this](qint64 id) { return !m_selectedSet.contains(id); });
    if (!m_listed.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_listed.size()) - 1));
    Q_EMIT selectionChanged();
}

PendingSalesModel::Totals PendingSalesModel::totals() const
{
    Totals totals;
    for (const Sale &sale : m_sales) {
        if (!m_selectedSet.contains(sale.id))
            continue;
        (sale.isFiscal ? totals.fiscal : totals.nonFiscal) += sale.total;
    }
    return totals;
}

// The pointer leads into m_clients, so it must not be kept past the next setPending. Null when the
// sale has no client or its client is not in the hash.
const Client *PendingSalesModel::clientOf(const Sale &sale) const
{
    if (!sale.clientId)
        return nullptr;
    const auto found = m_clients.constFind(*sale.clientId);
    return found == m_clients.cend() ? nullptr : &*found;
}

QString PendingSalesModel::clientName(const Sale &sale) const
{
    if (sale.clientName && !sale.clientName->isEmpty())
        return *sale.clientName;
    const Client *client = clientOf(sale);
    return client ? client->name : QStringLiteral("Consumidor Final");
}

int PendingSalesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_listed.size());
}

QVariant PendingSalesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_listed.size())
        return {};
    const Sale &sale = m_sales.at(m_listed.at(index.row()));
    const Client *client = clientOf(sale);
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        return clientName(sale);
    case cardrole::Lines: {
        QStringList badges{sale.isFiscal ? QStringLiteral("Fiscal") : QStringLiteral("X")};
        if (sale.isCashOnDelivery)
            badges << QStringLiteral("C. Reembolso");
        const QString address = client ? client->address.value_or(QString()).trimmed() : QString();
        QString place = address.isEmpty() ? QStringLiteral("Sin dirección registrada") : address;
        // A client at "Mitre 12" in zone "Norte" reads "Mitre 12  [Norte]".
        if (client && client->zone && !client->zone->trimmed().isEmpty())
            place += QStringLiteral("  [") + client->zone->trimmed() + QLatin1Char(']');
        QStringList third;
        if (client && client->phone && !client->phone->isEmpty())
            third << QStringLiteral("Tel: ") + *client->phone;
        third << sale.date.toLocalQDateTime().toString(QStringLiteral("dd/MM HH:mm"));
        if (sale.deliveryNote && !sale.deliveryNote->isEmpty())
            third << QStringLiteral("Nota: ") + *sale.deliveryNote;
        return QStringList{badges.join(QStringLiteral(" · ")), place,
                           third.join(QStringLiteral("  ")),
                           QStringLiteral("Venta #%1").arg(sale.id)};
    }
    case cardrole::Trailing:
        return moneyText(sale.total);
    case cardrole::Checked:
        return m_selectedSet.contains(sale.id);
    case Qt::UserRole:
        return sale.id;
    default:
        return {};
    }
}
