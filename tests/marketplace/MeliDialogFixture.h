/*
 * Sets up what marketplace dialogs need in a test and publishes the installation settings and the
 * catalogue as process-wide instances for the fixture's lifetime. Products stored through it go to
 * the profile, and the catalogue is then told to reload. Since those instances are shared, two of
 * these fixtures must not be alive at once.
 */
#pragma once

#include "support/FakeMeliBridge.h"
#include "support/ShellStateFixture.h"

#include "catalog/CatalogState.h"
#include "marketplace/MeliActions.h"

#include <QJsonArray>
#include <QWidget>

// The fake bridge with a category tree, an opened profile whose catalogue is the process's,
// a shown screen to open dialogs over and the marketplace actions with a switchable right.
class MeliDialogFixture
{
public:
    MeliDialogFixture()
    {
        InstallationSettings::setInstance(&bridge.installation());
        CatalogState::setInstance(&catalog);
        bridge.setCategories("", categories({"Hogar", "Deportes"}));
        bridge.setCategories("MLA-Hogar", categories({"Cocina", "Baño"}));
        bridge.setCategories("MLA-Deportes", categories({"Camping"}));
        bridge.setCategories("MLA-Cocina", {});
        screen.resize(900, 700);
        screen.show();
    }
    // Runs before the members are destroyed, so the global pointers are cleared while their
    // targets still exist.
    ~MeliDialogFixture()
    {
        CatalogState::setInstance(nullptr);
        InstallationSettings::setInstance(nullptr);
    }

    // Derives each id from the name, so "Hogar" becomes MLA-Hogar, the key its children are
    // registered under.
    static QJsonArray categories(const QStringList &names)
    {
        QJsonArray list;
        for (const QString &name : names)
            list.append(QJsonObject{{"id", "MLA-" + name}, {"name", name}});
        return list;
    }
    CloudApiClient client() const
    {
        return {bridge.installation().cloudApiBaseUrl, bridge.accountKey(), "PC-1",
                std::chrono::milliseconds(5000)};
    }
    // Reads manage on every call, so a test can flip it after actions is built.
    bool grants(const QString &key) const { return manage && key == "marketplace.manage"; }
    Product storeProduct(const QString &name, const QString &syncId, double price, double stock)
    {
        Product product = initProduct();
        product.name = name;
        product.barcode = name + "-779";
        product.price = price;
        product.stock = stock;
        product.companyId = companyIdValue();
        if (!syncId.isEmpty())
            product.syncId = syncId;
        product = shell.profile().store(product);
        catalog.liveProducts().invalidate();
        return product;
    }

    // Order matters: catalog is built from shell, and actions from client(), which reads bridge.
    FakeMeliBridge bridge;
    ShellStateFixture shell;
    CatalogState catalog{shell.state()};
    bool manage = true;
    MeliActions actions{client(), [this](const QString &key) { return grants(key); }};
    QWidget screen;
};
