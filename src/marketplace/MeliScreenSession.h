#pragma once

#include "MeliActions.h"

#include "cloud/CloudApiClient.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

class Database;

// What the tabs of the marketplace screen share: the screen's cloud client, built once on
// first need, and whether the user may change things at Mercado Libre ("marketplace.manage",
// followed as the permission set changes).
class MeliScreenSession final : public QObject
{
    Q_OBJECT

public:
    explicit MeliScreenSession(QObject *parent = nullptr);

    // Builds the client on the first call from the installation's cloud settings and this
    // computer's identifier; makes no request. The client is read with client().
    QCoro::Task<> ensureClient();
    const std::optional<CloudApiClient> &client() const { return m_client; }
    // The changing actions over the client; only once the client exists.
    MeliActions actions() const;
    bool manage() const;
    Database &database() const;

Q_SIGNALS:
    void manageChanged();

private:
    std::optional<CloudApiClient> m_client;
};
