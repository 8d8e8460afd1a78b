#pragma once

#include "marketplace/MeliActions.h"

#include "catalog/screens/editor/MarketplaceChannel.h"

#include <functional>

class Database;
class MeliStockPushes;

// The product editor's way to Mercado Libre: the items map and the publishing dialog on a
// client opened for each call, "Actualizar" as the publications tab sends it (the stored
// values, with the right to manage), and the background push through MeliStockPushes.
class MeliMarketplaceChannel final : public MarketplaceChannel
{
public:
    MeliMarketplaceChannel(MeliStockPushes &pushes, std::function<Database &()> database,
                           MeliActions::PermissionTest hasPermission);

    QCoro::Task<QVariantMap> fetchMeliItemsMap() override;
    QCoro::Task<QVariantMap> updateMeliItem(double price, QString syncId, int stock) override;
    QCoro::Task<std::optional<QVariantMap>> publish(QWidget *parent, Product product,
                                                    QStringList publishedSyncIds) override;
    QCoro::Task<bool> pushMeliPriceStock(QString syncId) override;

private:
    MeliStockPushes &m_pushes;
    std::function<Database &()> m_database;
    MeliActions::PermissionTest m_hasPermission;
};
