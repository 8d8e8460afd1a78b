/*
 * Turns a client list into searchable rows: m_listed holds the clients, m_keys their search texts
 * at the same positions, and m_shown the positions in m_listed that match the search. New clients
 * or a new search rebuild m_shown inside a model reset, while selection changes only announce a
 * repaint. The selection holds client ids rather than rows, so it survives both.
 */
#include "ClientDirectoryModel.h"

#include "ClientBalance.h"

ClientDirectoryModel::ClientDirectoryModel(QObject *parent) : QAbstractListModel(parent)
{
}

void ClientDirectoryModel::setClients(const QList<Client> &clients)
{
    beginResetModel();
    m_listed.clear();
    m_keys.clear();
    for (const Client &client : clients) {
        if (client.isDeleted)
            continue;
        m_listed.append(client);
        // A line break cannot be typed into the search field, so no match spans both.
        m_keys.append(client.name.toLower() + QLatin1Char('\n') + client.documentNumber.toLower());
    }
    refilter();
    endResetModel();
}

void ClientDirectoryModel::setSearchText(const QString &text)
{
    const QString lowered = text.toLower();
    // Typing "ANA" over "ana" changes no match, so the views are spared a reset.
    if (lowered == m_search)
        return;
    beginResetModel();
    m_search = lowered;
    refilter();
    endResetModel();
}

void ClientDirectoryModel::refilter()
{
    m_shown.clear();
    for (int i = 0; i < m_listed.size(); ++i) {
        if (m_search.isEmpty() || m_keys.at(i).contains(m_search))
            m_shown.append(i);
    }
}

void ClientDirectoryModel::setSelectionMode(bool on, const QSet<qint64> &selected)
{
    m_selectionMode = on;
    m_selected = selected;
    repaintAll();
}

void ClientDirectoryModel::toggle(qint64 id)
{
    // QSet::remove reports whether the id was present; when it was not, the toggle adds it.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    repaintAll();
}

void ClientDirectoryModel::selectAllVisible()
{
    for (const int at : std::as_const(m_shown))
        m_selected.insert(m_listed.at(at).id);
    repaintAll();
}

void ClientDirectoryModel::repaintAll()
{
    // Without rows there is no valid index to announce.
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1));
}

int ClientDirectoryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children under a row.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ClientDirectoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return clientAt(index.row()).name;
    if (role == Qt::AccessibleDescriptionRole)
        return clientBalanceLine(clientAt(index.row()));
    return {};
}
