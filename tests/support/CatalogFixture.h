/*
 * Gives a test a catalogue over a logged-in shell, with helpers that store products straight
 * through the profile and read products and movements back from the same database. Expected
 * results can so be compared with what is really stored.
 */
#pragma once

#include "support/ShellStateFixture.h"
#include "support/SyncReasonRecorder.h"

#include "app/LocalChangeNotifier.h"
#include "app/SyncRequests.h"
#include "catalog/CatalogState.h"
#include "data/ProductQueries.h"
#include "data/StockMovementQueries.h"

#include <QStringList>
#include <QTest>

// An opened profile with a user of the given role logged in and the catalogue's state over it.
class CatalogFixture
{
public:
    // The user becomes current in the body, after the members are built, so CatalogState is
    // constructed before anyone is logged in.
    explicit CatalogFixture(const QString &role = QStringLiteral("ADMIN"))
    {
        m_shell.state().currentUser().set(
            m_shell.addUser(QStringLiteral("Ana"), role, QStringLiteral("1234")));
    }

    ShellStateFixture &shell() { return m_shell; }
    Database &db() { return m_shell.db(); }
    CatalogState &catalog() { return m_catalog; }
    SyncReasonRecorder &reasons() { return m_reasons; }

    // A product of "EMPRESA_A" stored directly, without movements.
    Product storeProduct(const QString &name, const QString &barcode, double stock = 0,
                         const std::function<void(Product &)> &edit = {})
    {
        Product product = initProduct();
        product.name = name;
        product.barcode = barcode;
        product.price = 100;
        product.stock = stock;
        product.companyId = QStringLiteral("EMPRESA_A");
        // Derived from the barcode, "REM" giving "REM-sync", so products with distinct barcodes
        // get distinct sync ids.
        product.syncId = barcode + QStringLiteral("-sync");
        // Runs last before storing, so a test can override the defaults above.
        if (edit)
            edit(product);
        return m_shell.profile().store(product);
    }
    // "Remera" ("REM", stock 5) sold through two variants: S ("REM-S", 2) and M ("REM-M", 3).
    Product storeShirtWithVariants()
    {
        // The product's stock is written by hand and matches its variants: 2 + 3 = 5.
        return storeProduct(QStringLiteral("Remera"), QStringLiteral("REM"), 5, [](Product &p) {
            p.hasVariants = true;
            p.variants = QList<ProductVariant>{variant("S", "REM-S", 2), variant("M", "REM-M", 3)};
        });
    }
    static ProductVariant variant(const QString &name, const QString &sku, double stock)
    {
        ProductVariant v = initProductVariant();
        v.name = name;
        v.sku = sku;
        v.stock = stock;
        return v;
    }
    std::optional<Product> product(qint64 id) { return productCollection(db()).get(id); }
    QList<StockMovement> movements() { return stockMovementCollection(db()).query().all(); }

private:
    ShellStateFixture m_shell;
    SyncReasonRecorder m_reasons;
    // Must stay declared after m_shell, whose state it takes while being constructed.
    CatalogState m_catalog{m_shell.state()};
};
