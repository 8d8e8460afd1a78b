#pragma once

#include "data/Client.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

// The clients directory's rows: the live clients of clientList in stored order that match
// the search, with the selection of the selection mode. A client matches an empty search, or
// one that its lower-cased name or document number contains (accents are not folded).
class ClientDirectoryModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ClientDirectoryModel(QObject *parent = nullptr);

    // Keeps the clients not marked deleted.
    void setClients(const QList<Client> &clients);
    // Stored lower-cased, not trimmed.
    void setSearchText(const QString &text);
    const QString &searchText() const { return m_search; }
    int listedCount() const { return int(m_listed.size()); }
    const Client &clientAt(int row) const { return m_listed.at(m_shown.at(row)); }

    bool selectionMode() const { return m_selectionMode; }
    void setSelectionMode(bool on, const QSet<qint64> &selected = {});
    const QSet<qint64> &selected() const { return m_selected; }
    bool isSelected(qint64 id) const { return m_selected.contains(id); }
    void toggle(qint64 id);
    // Adds the visible clients to the selection; the earlier selection stays.
    void selectAllVisible();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();
    void repaintAll();

    QList<Client> m_listed;
    QStringList m_keys; // lower-cased name and document number, for each listed client
    QList<int> m_shown;
    QString m_search;
    bool m_selectionMode = false;
    QSet<qint64> m_selected;
};
