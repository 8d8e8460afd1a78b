/*
 * Drives whole catalogue runs against the fake builder and reads back what was pushed. The
 * fixture's constructor stores a session and turns automatic sync on, so a test only has to store
 * products, call runCycle and look at the recorded requests. The helpers that read pushes take
 * them from the builder's request log, which grows with each run, so a test with several runs sees
 * the batches of all of them.
 */
#pragma once

#include "support/StoreBuilderFixture.h"

#include "cloud/BuilderSession.h"
#include "data/Product.h"
#include "data/ProductQueries.h"
#include "data/storage/Collection.h"
#include "webstore/CatalogRows.h"
#include "webstore/CatalogSync.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// One catalogue run, waited for.
inline BuilderResult runCycle()
{
    BuilderResult out;
    bool done = false;
    // The coroutine reaches its captures through this closure, so the lambda needs a name that
    // outlives the call; a temporary would be gone at the first suspension.
    auto task = [&]() -> QCoro::Task<> {
        out = co_await CatalogSync::instance().runCatalogSync();
        done = true;
    };
    // A QCoro task starts at once and runs on after its Task object is dropped; the wait below
    // turns the event loop it needs to finish.
    static_cast<void>(task());
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done; }, 20000);
    return out;
}

// A profile linked to the fake builder (device session, automatic sync on) whose products
// the tests store with distinct change times.
class CatalogSyncFixture : public StoreBuilderFixture
{
public:
    CatalogSyncFixture()
    {
        saveBuilderSession({QStringLiteral("ana@local.test"), QStringLiteral("t-1"), QStringLiteral("Almacén Ana"),
                            builder().issueDeviceToken()});
        setAutoSync(true);
    }

    void setAutoSync(bool on)
    {
        // Loads the whole profile first so that saving it changes this one switch and keeps the
        // other settings.
        BusinessProfile profile = state().settings().loadOrCreateSettings();
        profile.builderSyncCatalog = on;
        state().settings().saveSettings(profile);
    }

    static Product published(int n)
    {
        Product p = initProduct();
        // Padding to five digits makes text order equal number order: 2 gives p-00002, which sorts
        // before p-00010.
        p.syncId = QStringLiteral("p-%1").arg(n, 5, 10, QLatin1Char('0'));
        p.name = QStringLiteral("Producto %1").arg(n);
        p.barcode = QStringLiteral("779%1").arg(n);
        p.price = 100 + n;
        p.stock = 5;
        p.syncWithNativeStore = true;
        // Products lie one second apart. The cast keeps the product in 64 bits; as int it would
        // overflow from n = 2148.
        p.lastUpdated = DateTime::fromMicrosecondsSinceEpoch(1704164645678000LL + qint64(n) * 1000000);
        return p;
    }

    // Stores the products in one transaction; returns them with their ids.
    QList<Product> storeAll(QList<Product> products)
    {
        Database &db = f().profile().db();
        db.write([&](WriteTxn &txn) {
            // Iterates by reference so that what the collection writes into a product reaches the
            // returned list.
            for (Product &p : products)
                productCollection(db).put(txn, p);
        });
        return products;
    }
    QList<Product> storeCount(int count, int first = 1)
    {
        QList<Product> products;
        for (int n = first; n < first + count; ++n)
            products << published(n);
        return storeAll(products);
    }

    QList<RecordedRequest> pushes() { return builder().requestsTo(QStringLiteral("/sync/push")); }
    static QJsonArray rowsOf(const RecordedRequest &push)
    {
        // A level absent from the body yields an empty array, so a malformed push shows as zero
        // rows.
        return QJsonDocument::fromJson(push.body).object().value(QStringLiteral("data")).toObject()
            .value(QStringLiteral("products")).toArray();
    }
    QList<int> batchSizes()
    {
        QList<int> sizes;
        for (const RecordedRequest &push : pushes())
            sizes << int(rowsOf(push).size());
        return sizes;
    }
    // Needs at least one push with at least one row, since last() on an empty list is not allowed.
    QJsonObject lastRow() { return rowsOf(pushes().last()).last().toObject(); }

    static ScriptedAnswer pushAnswer(const QString &products, int delayMs = 0)
    {
        ScriptedAnswer answer = jsonAnswer(200, {{QStringLiteral("status"), QStringLiteral("success")},
                                                 {QStringLiteral("message"), QStringLiteral("Catálogo sincronizado")},
                                                 {QStringLiteral("results"),
                                                  QJsonObject{{QStringLiteral("products"), products}}}});
        answer.delayMs = delayMs;
        return answer;
    }
};
