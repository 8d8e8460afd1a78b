// Start-up benchmark: from the start of the program's process to the first paint of the login
// screen, over a big shop's profile of 100,000 products and 200,000 sales.
//
// The benchmark starts itself as a child process ("--child") for every run. The child is the
// program's own start-up: it builds the application and runs startVendrix with "--perfil=" the
// seeded profile, exactly as main does, and reports when the login screen first paints. The
// parent times each child from the moment it starts it (loading of the executable and its
// libraries included) to that report; the child's own figure, from startVendrix to the paint,
// is kept as a counter. One run before the measured ones warms the file and font caches; as
// the first open of the file here, it also checks the whole file, which later starts after a
// normal close do not.
#include "shell/Startup.h"

#include "app/ProfileStore.h"

#include "data/CollectionRegistry.h"
#include "data/AppDatabase.h"
#include "data/ProductQueries.h"
#include "data/RecordConventions.h"
#include "data/SaleQueries.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"
#include "support/RepetitionRange.h"
#include "support/SampleSales.h"
#include "support/ThrowAwayHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

const QString kProfileId = QStringLiteral("bench");
constexpr int kProducts = 100000;
constexpr int kSales = 200000;

// Quits the application at the login screen's first paint.
class LoginShownProbe final : public QObject
{
public:
    std::optional<Clock::time_point> shownAt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!shownAt && event->type() == QEvent::Paint && watched->inherits("LoginScreen")) {
            shownAt = Clock::now();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

int runChild(int argc, char *argv[])
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));
    LoginShownProbe probe;
    app.installEventFilter(&probe);
    QTimer::singleShot(std::chrono::seconds(30), &app, [] { QCoreApplication::exit(2); });
    const Clock::time_point start = Clock::now();
    startVendrix({QStringLiteral("vendrix"), QStringLiteral("--perfil=") + kProfileId});
    const int code = app.exec();
    // The program's normal end, as runVendrix ends it.
    AppDatabase::instance().endSession();
    if (!probe.shownAt)
        return code ? code : 3;
    std::printf("shown %.3f\n", std::chrono::duration<double, std::milli>(*probe.shownAt - start).count());
    std::fflush(stdout);
    return 0;
}

// A profile listed in perfiles.json with 100,000 products, 200,000 sales of three lines over
// the last 400 days and one user, so that the login gate shows the login screen.
void seedProfile()
{
    ProfileStore &store = ProfileStore::instance();
    ProfileList list;
    list.perfiles.append({kProfileId, QStringLiteral("Bench"), DateTime::now()});
    store.saveProfileList(list);
    std::unique_ptr<Database> db = Database::open(store.profileDatabasePath(kProfileId));
    ensureRegisteredCollections(*db);
    QList<Product> products;
    products.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        Product p = initProduct();
        p.barcode = QStringLiteral("779%1").arg(i, 8, 10, QLatin1Char('0'));
        p.name = QStringLiteral("Producto %1").arg(i);
        p.price = 100 + i;
        p.stock = 50;
        p.companyId = companyIdValue();
        p.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        products.append(p);
    }
    User admin = initUser();
    admin.name = QStringLiteral("Administrador");
    admin.email = QStringLiteral("admin@negocio.test");
    admin.role = QStringLiteral("ADMIN");
    admin.pinCode = QStringLiteral("1234");
    admin.companyId = companyIdValue();
    const qint64 stepUs = 400 * kDayUs / kSales;
    const QStringList methods{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")};
    db->write([&](WriteTxn &txn) {
        productCollection(*db).putAll(txn, products);
        userCollection(*db).put(txn, admin);
        for (int i = 0; i < kSales; ++i) {
            Sale sale = threeLineSale(benchNow().addMicroseconds(-i * stepUs), methods[i % 2]);
            saleCollection(*db).put(txn, sale);
        }
    });
}

// Milliseconds from starting a child to its report, and the child's own figure.
std::optional<std::pair<double, double>> timeOneStart()
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child")});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start();
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    const double wall = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    if (!output.startsWith("shown "))
        return std::nullopt;
    return std::pair(wall, output.mid(6).trimmed().toDouble());
}

void BM_StartToLoginShown(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<std::pair<double, double>> run = timeOneStart();
        if (!run) {
            state.SkipWithError("the child did not show the login screen");
            return;
        }
        state.SetIterationTime(run->first / 1000.0);
        state.counters["in_process_ms"] = run->second;
    }
}
BENCHMARK(BM_StartToLoginShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->Apply(withRepetitionRange)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--child")
            return runChild(argc, argv);
    }

    const ThrowAwayHome home;
    QCoreApplication app(argc, argv);
    seedProfile();
    if (!timeOneStart()) {
        std::fprintf(stderr, "the program did not reach the login screen\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
