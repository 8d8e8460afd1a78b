// "Sincronizar ventas" against the local fake bridge: 100 pending orders of three lines each,
// two of them linked to local products, from the request of the orders to the last report.
#include "pos/SalesTestFixture.h"
#include "support/FakeMeliBridge.h"

#include "marketplace/MeliOrderImport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOrders = 100;

QJsonArray pendingOrders(qint64 firstNumber)
{
    QJsonArray orders;
    for (int i = 0; i < kOrders; ++i) {
        const QJsonArray items{
            QJsonObject{
                {"item_id", "MLA-1"}, {"title", "Yerba"}, {"quantity", 1}, {"unit_price", 1500}},
            QJsonObject{
                {"item_id", "MLA-2"}, {"title", "Mate"}, {"quantity", 2}, {"unit_price", 800}},
            QJsonObject{{"item_id", "MLA-9"},
                        {"title", "Bombilla"},
                        {"quantity", 1},
                        {"unit_price", 650.5}}};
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
    InstallationSettings::setInstance(&bridge.installation());
    {
        SalesTestFixture f;
        f.granted().insert(QStringLiteral("marketplace.manage"));
        for (const auto &[name, itemId] :
             {std::pair{"Yerba", "MLA-1"}, std::pair{"Mate", "MLA-2"}}) {
            Product p = f.product(QString::fromUtf8(name), 1500, 1000000);
            p.syncId = QStringLiteral("sync-") + QString::fromUtf8(name);
            f.store(p);
        }
        bridge.setItems({QJsonObject{{"ml_item_id", "MLA-1"}, {"product_sync_id", "sync-Yerba"}},
                         QJsonObject{{"ml_item_id", "MLA-2"}, {"product_sync_id", "sync-Mate"}}});
        qint64 next = 2000000000000001;
        for (auto _ : state) {
            bridge.setOrders(pendingOrders(next));
            next += kOrders;
            QElapsedTimer timer;
            timer.start();
            const MeliImportResult result = QCoro::waitFor(importMeliOrders(f.db(), f.service()));
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            if (result.created != kOrders)
                state.SkipWithError("not every order became a sale");
        }
    }
    InstallationSettings::setInstance(nullptr);
}

} // namespace

BENCHMARK(importHundredOrders)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
