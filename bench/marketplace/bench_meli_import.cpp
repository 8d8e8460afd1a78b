// "Sincronizar ventas" against the local fake bridge: 100 pending orders of three lines each,
// two of them linked to local products; the import from the request of the orders to the last
// report, and the button of the sales tab from the press to the reloaded cards.
#include "marketplace/MarketplaceScreenFixture.h"
#include "support/SalesTestFixture.h"
#include "support/ProductSamples.h"
#include "support/FakeMeliBridge.h"

#include "marketplace/MeliOrderImport.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

// The message expected in pressSyncSales spells this number out as 100, so the two have to change
// together.
constexpr int kOrders = 100;

// Order numbers run on from firstNumber, one per order. The ones used here stay below 2^53, so
// they keep their exact value even where JSON numbers are held as doubles.
QJsonArray pendingOrders(qint64 firstNumber)
{
    QJsonArray orders;
    for (int i = 0; i < kOrders; ++i) {
        // The lines add up to the order's total: 1500 + 2 x 800 + 650.5 = 3750.5. MLA-9 is absent
        // from the links both benchmarks give the bridge, which makes it the line without a local
        // product.
        const QJsonArray items{
            QJsonObject{
                {"item_id", "MLA-1"}, {"title", "Yerba"}, {"quantity", 1}, {"unit_price", 1500}},
            QJsonObject{
                {"item_id", "MLA-2"}, {"title", "Mate"}, {"quantity", 2}, {"unit_price", 800}},
            QJsonObject{{"item_id", "MLA-9"},
                        {"title", "Bombilla"},
                        {"quantity", 1},
                        {"unit_price", 650.5}}};
        // items_json carries the lines as a string of compact JSON, not as a nested array.
        orders.append(QJsonObject{{"meli_order_id", firstNumber + i},
                                  {"status", "paid"},
                                  {"buyer_nickname", "COMPRADOR"},
                                  {"total_amount", 3750.5},
                                  {"fees_amount", 450},
                                  {"order_date", "2026-12-30 10:00:00"},
                                  {"items_json", QString::fromUtf8(QJsonDocument(items).toJson(
                                                     QJsonDocument::Compact))}});
    }
    return orders;
}

void importHundredOrders(benchmark::State &state)
{
    FakeMeliBridge bridge;
    // The global instance refers to the bridge's settings, so it is cleared at the end while the
    // bridge still exists. The inner block destroys the fixture first, with the settings still in
    // place.
    InstallationSettings::setInstance(&bridge.installation());
    {
        SalesTestFixture f;
        f.granted().insert(QStringLiteral("marketplace.manage"));
        for (const auto &[name, itemId] :
             {std::pair{"Yerba", "MLA-1"}, std::pair{"Mate", "MLA-2"}}) {
            // The stock is far beyond what is sold: at two per order, five iterations of 100
            // orders ask for 1,000 units of Mate.
            Product p = f.product(QString::fromUtf8(name), 1500, 1000000);
            // The sync id ties the product to its listing: sync-Yerba matches the product_sync_id
            // given for MLA-1 in setItems() below.
            p.syncId = QStringLiteral("sync-") + QString::fromUtf8(name);
            f.store(p);
        }
        bridge.setItems({QJsonObject{{"ml_item_id", "MLA-1"}, {"product_sync_id", "sync-Yerba"}},
                         QJsonObject{{"ml_item_id", "MLA-2"}, {"product_sync_id", "sync-Mate"}}});
        qint64 next = 2000000000000001;
        for (auto _ : state) {
            bridge.setOrders(pendingOrders(next));
            // Moves on to unused numbers, so the second iteration starts at 2000000000000101.
            // Repeating a range would offer orders that were already imported.
            next += kOrders;
            QElapsedTimer timer;
            timer.start();
            // waitFor() runs an event loop until the coroutine ends, so the events handled
            // meanwhile count in the time.
            const MeliImportResult result = QCoro::waitFor(importMeliOrders(f.db(), f.service()));
            // Manual time is given in seconds: 250,000,000 ns becomes 0.25.
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            if (result.created != kOrders)
                state.SkipWithError("not every order became a sale");
        }
    }
    InstallationSettings::setInstance(nullptr);
}

// Runs the event loop, as the program does, until the tab's action has ended (QTest's waits
// sleep between rounds of events, which would be counted once per request).
void runUntilIdle(const MeliSalesTab &tab)
{
    QEventLoop loop;
    QTimer check;
    // The tab is polled every millisecond, so its end is noticed about a millisecond late at
    // worst, and that delay is part of the measured time.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!tab.busy())
            loop.quit();
    });
    check.start(1);
    // Bounds the wait for an action that does not end. The caller is not told of the timeout; its
    // own check of the cards and the message has to catch it.
    QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);
    loop.exec();
}

void pressSyncSales(benchmark::State &state)
{
    MarketplaceScreenFixture f;
    for (const auto &[name, itemId] : {std::pair{"Yerba", "MLA-1"}, std::pair{"Mate", "MLA-2"}}) {
        Product p = sampleProduct(QString::fromUtf8(name), QString::fromUtf8(itemId), 1500);
        p.stock = 1000000;
        p.syncId = QStringLiteral("sync-") + QString::fromUtf8(name);
        f.shell().profile().store(p);
    }
    f.bridge().setItems({QJsonObject{{"ml_item_id", "MLA-1"}, {"product_sync_id", "sync-Yerba"}},
                         QJsonObject{{"ml_item_id", "MLA-2"}, {"product_sync_id", "sync-Mate"}}});
    // openTab() runs only if open() succeeded. On failure the function returns before the loop, so
    // no iteration is timed.
    if (!f.open() || !f.openTab(3)) {
        state.SkipWithError("the sales tab did not open");
        return;
    }
    qint64 next = 2000000000000001;
    for (auto _ : state) {
        f.bridge().setOrders(pendingOrders(next));
        next += kOrders;
        QElapsedTimer timer;
        timer.start();
        f.click(QStringLiteral("meliSyncSales"));
        runUntilIdle(f.screen().sales());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // Checked after the time is set, so looking up the cards is not counted.
        if (f.cards(QStringLiteral("meliOrderCard")).size() != kOrders
            || !f.driver().snackText().startsWith(QStringLiteral("100 venta(s) importadas")))
            state.SkipWithError("not every order became a sale");
    }
}

} // namespace

BENCHMARK(importHundredOrders)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK(pressSyncSales)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Keeps a platform chosen by whoever starts the program; offscreen is used only when the
    // variable is unset or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
