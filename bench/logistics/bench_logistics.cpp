// Logistics benchmark: the dispatch list and the sales offered to a new route sheet among
// 200,000 three-line sales over 400 days (500 a day, so 15,000 in the last 30 days), every
// tenth handed to a carrier (20,000 dispatches), with 50 open route sheets of 20 stops each;
// the sales belong to 2,000 clients with address, zone and phone; one more route sheet holds
// 200 stops.
#include "logistics/LogisticsRepository.h"
#include "logistics/LogisticsState.h"
#include "logistics/RouteStopsModel.h"
#include "logistics/screens/routes/PendingSalesModel.h"
#include "logistics/screens/routes/RouteSheetScreen.h"

#include "app/ShellState.h"
#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/DeliveryRouteQueries.h"
#include "data/SaleQueries.h"

#include "support/BenchClock.h"
#include "support/SampleSales.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

// The i-th sale: a three-line cash sale of one of the clients; every tenth handed to a carrier,
// every thirtieth to be collected on delivery.
Sale deliverySale(DateTime date, int i)
{
    Sale sale = threeLineSale(date, QStringLiteral("Efectivo"));
    sale.clientName = QStringLiteral("Cliente %1").arg(i % 500);
    sale.clientId = 1 + i % 2000;
    if (i % 10 == 0) {
        sale.shippingProvider = i % 20 ? QStringLiteral("Andreani")
                                       : QStringLiteral("Correo Argentino");
        sale.shippingStatus = QStringLiteral("Pendiente");
        sale.trackingNumber = QStringLiteral("TR-%1").arg(i);
        sale.isCashOnDelivery = i % 30 == 0;
    }
    return sale;
}

struct Shop
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<LogisticsRepository> logistics;
    DeliveryRoute longRoute;
};

DeliveryRoute fill(Database &db)
{
    const DateTime firstDay = DateTime::fromLocal(2025, 5, 7, 8, 0);
    QList<qint64> recent;
    DeliveryRoute long200;
    db.write([&](WriteTxn &txn) {
        for (int c = 1; c <= 2000; ++c) {
            Client client = initClient();
            client.id = c;
            client.name = QStringLiteral("Cliente %1").arg(c);
            client.documentNumber = QString::number(20000000 + c);
            client.accountType = QStringLiteral("Consumidor Final");
            client.defaultInvoiceType = QStringLiteral("Ticket");
            client.address = QStringLiteral("Calle %1 %2").arg(c % 90).arg(c);
            client.zone = QStringLiteral("Zona %1").arg(c % 8);
            client.phone = QStringLiteral("341 55%1").arg(c, 4, 10, QLatin1Char('0'));
            clientCollection(db).put(txn, client);
        }
        for (int i = 0; i < 200000; ++i) {
            // Day by day, 500 sales a day a minute apart.
            Sale sale = deliverySale(
                firstDay.addMicroseconds((i / 500) * kDayUs + (i % 500) * kMinuteUs), i);
            saleCollection(db).put(txn, sale);
            if (i >= 200000 - 15000 && !sale.shippingProvider)
                recent.append(sale.id);
        }
        for (int r = 0; r < 50; ++r) {
            DeliveryRoute route = initDeliveryRoute();
            route.date = DateTime::fromLocal(2026, 6, 9, 8, 0);
            route.driverName = QStringLiteral("Chofer %1").arg(r % 5);
            route.status = r % 2 ? QStringLiteral("EN_CURSO") : QStringLiteral("PENDIENTE");
            route.saleIds = recent.mid(r * 20, 20);
            deliveryRouteCollection(db).put(txn, route);
        }
        long200 = initDeliveryRoute();
        long200.date = DateTime::fromLocal(2026, 6, 10, 8, 0);
        long200.driverName = QStringLiteral("Chofer largo");
        long200.status = QStringLiteral("EN_CURSO");
        long200.saleIds = recent.mid(1000, 200);
        deliveryRouteCollection(db).put(txn, long200);
    });
    return long200;
}

// Made at first use; closed, with its temporary folder, as the program ends.
std::unique_ptr<Shop> openedShop;

Shop &shop()
{
    if (!openedShop) {
        openedShop = std::make_unique<Shop>();
        Shop &s = *openedShop;
        s.db = Database::open(s.dir.filePath(QStringLiteral("pos_bench.sqlite")));
        ensureRegisteredCollections(*s.db);
        s.longRoute = fill(*s.db);
        s.logistics = std::make_unique<LogisticsRepository>(*s.db);
    }
    return *openedShop;
}

void BM_DispatchList(benchmark::State &state)
{
    LogisticsRepository &logistics = *shop().logistics;
    for (auto _ : state)
        benchmark::DoNotOptimize(logistics.listDispatchedSales());
    state.counters["dispatches"] = double(logistics.listDispatchedSales().size());
}
BENCHMARK(BM_DispatchList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

void BM_PendingSalesForRoutes(benchmark::State &state)
{
    LogisticsRepository &logistics = *shop().logistics;
    for (auto _ : state)
        benchmark::DoNotOptimize(logistics.pendingSalesForRoutes());
    state.counters["offered"] = double(logistics.pendingSalesForRoutes().size());
}
BENCHMARK(BM_PendingSalesForRoutes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

// What the new route sheet does as it opens: the offered sales, their clients in one query,
// and the model over them.
void openPendingModel(PendingSalesModel &model)
{
    Shop &s = shop();
    QList<Sale> pending = s.logistics->pendingSalesForRoutes();
    QSet<qint64> clientIds;
    for (const Sale &sale : std::as_const(pending))
        if (sale.clientId)
            clientIds.insert(*sale.clientId);
    model.setPending(std::move(pending), deliveryClientsByIds(*s.db, clientIds));
}

void BM_NewRouteSheetOpens(benchmark::State &state)
{
    for (auto _ : state) {
        PendingSalesModel model;
        openPendingModel(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_NewRouteSheetOpens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

void BM_NewRouteSheetSearchKeystroke(benchmark::State &state)
{
    PendingSalesModel model;
    openPendingModel(model);
    const QStringList typed{QStringLiteral("cal"), QStringLiteral("calle 1"), QStringLiteral("341"),
                            QStringLiteral("12")};
    int i = 0;
    for (auto _ : state)
        model.setSearch(typed.at(i++ % typed.size()));
    state.counters["offered"] = double(model.rowCount());
}
BENCHMARK(BM_NewRouteSheetSearchKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true);

// The route sheet of 200 stops opening: its sales and their clients read, the screen built
// and painted with the stops that fit.
void BM_RouteSheetOpens(benchmark::State &state)
{
    Shop &s = shop();
    ShellState shell(*s.db);
    ShellState::setInstance(&shell);
    LogisticsState logistics(*s.db);
    LogisticsState::setInstance(&logistics);
    for (auto _ : state) {
        RouteSheetScreen screen(s.longRoute);
        screen.resize(1000, 760);
        screen.show();
        benchmark::DoNotOptimize(screen.grab());
        state.counters["stops"] = double(screen.stops()->rowCount());
    }
    LogisticsState::setInstance(nullptr);
    ShellState::setInstance(nullptr);
}
BENCHMARK(BM_RouteSheetOpens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    openedShop.reset();
    return 0;
}
