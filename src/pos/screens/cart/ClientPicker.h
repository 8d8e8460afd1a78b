#pragma once

#include "data/Client.h"

#include <QAbstractListModel>
#include <QWidget>

#include <optional>

class AllClients;
class ElidedLabel;
class FloatingList;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// The stored clients whose lower-case name or document contains the lower-case text (not
// trimmed), in list order and without a limit; every client for an empty text.
class ClientOptionsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void filter(QList<Client> clients, const QString &text);
    const Client &clientAt(int row) const { return m_clients.at(m_rows.at(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Client> m_clients;
    QList<qsizetype> m_rows;
};

// The client of the sale: a search over the stored clients while none is chosen, the chosen
// client's card otherwise. The options float over `host`.
class ClientPicker final : public QWidget
{
    Q_OBJECT

public:
    ClientPicker(AllClients &clients, QWidget *host, QWidget *parent = nullptr);

    void setClient(const std::optional<Client> &client);
    // The "Registrar nuevo cliente" button, shown only when asked.
    void setNewClientVisible(bool visible);
    QLineEdit *searchField() const { return m_field; }
    FloatingList *optionList() const { return m_options; }

Q_SIGNALS:
    void clientChosen(const Client &client);
    void clientCleared();
    void newClientRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *searchPage();
    QWidget *cardPage();
    void showOptions();
    void choose(int row);

    AllClients &m_clients;
    QWidget *m_host;
    QStackedWidget *m_pages;
    QLineEdit *m_field = nullptr;
    QToolButton *m_newClient = nullptr;
    FloatingList *m_options;
    ClientOptionsModel *m_model;
    ElidedLabel *m_name = nullptr;
    ElidedLabel *m_details = nullptr;
};
