// Login benchmark: from the PIN accepted to the dashboard painted with its figures, and the
// longest time the window does not answer in the first 5 s after it, on the profile of a big
// shop (100,000 products, 200,000 sales over a year, an open shift of 500 sales).
//
// Every run is a child process ("--child") that starts as the program does: the modules
// register, the application starts with "--perfil=" the seeded profile, and once the login
// screen paints the PIN is typed and submitted. The child reports three figures: milliseconds
// from the PIN accepted (its check over, the user about to be logged in) to the first paint of
// the dashboard's sales figure, the longest gap between the ticks of a 5 ms timer during the
// 5 s after the login (how long the event loop was held), and how many gaps passed 100 ms.
#include "shell/Startup.h"
#include "startup/ModuleRegistration.h"

#include "app/ProfileStore.h"
#include "app/SecretHashing.h"
#include "data/CashRegisterQueries.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/RecordConventions.h"
#include "data/SaleQueries.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"
#include "support/RepetitionRange.h"
#include "support/ThrowAwayHome.h"
#include "support/SampleSales.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using Steady = std::chrono::steady_clock;

const QString kProfileId = QStringLiteral("tienda");
constexpr int kProducts = 100000;
constexpr int kSales = 200000;
constexpr int kShiftSales = 500;
constexpr auto kWatched = std::chrono::seconds(5);

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Drives the child: types the PIN when the login screen first paints, notes when the user is
// logged in and when the dashboard's figure first paints, and watches the event loop.
class LoginProbe final : public QObject
{
public:
    LoginProbe()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(5);
        connect(&m_ticks, &QTimer::timeout, this, &LoginProbe::tick);
    }

    int report() const
    {
        if (!m_loggedInAt || !m_paintedAt)
            return 3;
        std::printf("painted %.3f longest %.3f over100 %d\n",
                    msBetween(*m_loggedInAt, *m_paintedAt), m_longestGap, m_gapsOver100);
        std::fflush(stdout);
        return 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The PIN is accepted when its check ends with a user: the unlock button's progress
        // ring hides just before the login.
        if (m_pinTyped && !m_loggedInAt && event->type() == QEvent::Hide && watched->parent()
            && watched->parent()->objectName() == QLatin1String("unlockButton")) {
            m_loggedInAt = Steady::now();
            m_lastTick = *m_loggedInAt;
            m_ticks.start();
        }
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_pinTyped && watched->inherits("LoginScreen")) {
            m_pinTyped = true;
            QTimer::singleShot(0, this, [watched] {
                auto *pin = watched->findChild<QLineEdit *>(QStringLiteral("pinInput"));
                pin->setText(QStringLiteral("1234"));
                Q_EMIT pin->returnPressed();
            });
        }
        if (m_loggedInAt && !m_paintedAt
            && watched->objectName() == QLatin1String("dashboardSalesTotal")
            && !static_cast<QLabel *>(watched)->text().isEmpty())
            m_paintedAt = Steady::now();
        return false;
    }

private:
    void tick()
    {
        const Steady::time_point now = Steady::now();
        const double gap = msBetween(m_lastTick, now);
        m_lastTick = now;
        m_longestGap = std::max(m_longestGap, gap);
        if (gap > 100)
            ++m_gapsOver100;
        if (now - *m_loggedInAt >= kWatched) {
            m_ticks.stop();
            QCoreApplication::quit();
        }
    }

    QTimer m_ticks;
    bool m_pinTyped = false;
    std::optional<Steady::time_point> m_loggedInAt;
    std::optional<Steady::time_point> m_paintedAt;
    Steady::time_point m_lastTick;
    double m_longestGap = 0;
    int m_gapsOver100 = 0;
};

int runChild(int argc, char *argv[])
{
    registerModules();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrix"));
    LoginProbe probe;
    app.installEventFilter(&probe);
    QTimer::singleShot(std::chrono::seconds(60), &app, [] { QCoreApplication::exit(2); });
    startVendrix({QStringLiteral("vendrix"), QStringLiteral("--perfil=") + kProfileId});
    const int code = app.exec();
    return code ? code : probe.report();
}

Product shopProduct(int i)
{
    Product p = initProduct();
    p.barcode = QStringLiteral("779%1").arg(i, 9, 10, QLatin1Char('0'));
    p.name = QStringLiteral("Producto %1 de la casa").arg(i);
    p.category = QStringLiteral("Categoría %1").arg(i % 40);
    p.categories = QStringList{*p.category};
    p.brand = QStringLiteral("Marca %1").arg(i % 90);
    p.price = 100 + i % 1000;
    p.costPrice = 60 + i % 500;
    p.stock = i % 50;
    p.companyId = companyIdValue();
    p.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return p;
}

// The profile, listed in perfiles.json: the products, a year of sales ending in the open
// shift, and the administrator whose PIN is 1234.
void seedProfile()
{
    ProfileStore &store = ProfileStore::instance();
    ProfileList list;
    list.perfiles.append({kProfileId, QStringLiteral("Tienda"), DateTime::now()});
    store.saveProfileList(list);
    std::unique_ptr<Database> db = Database::open(store.profileDatabasePath(kProfileId));
    ensureRegisteredCollections(*db);
    const DateTime now = DateTime::now();
    const DateTime shiftStart = now.addMicroseconds(-kShiftSales * kMinuteUs);
    const DateTime first = shiftStart.addMicroseconds(-365 * kDayUs);
    const qint64 step = 365 * kDayUs / (kSales - kShiftSales);
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kProducts; ++i) {
            Product p = shopProduct(i);
            productCollection(*db).put(txn, p);
        }
        for (int i = 0; i < kSales; ++i) {
            const bool inShift = i >= kSales - kShiftSales;
            Sale sale = threeLineSale(
                inShift ? shiftStart.addMicroseconds((i - kSales + kShiftSales) * kMinuteUs)
                        : first.addMicroseconds(step * i),
                QStringLiteral("Efectivo"));
            sale.invoiceLetter = QStringLiteral("B");
            saleCollection(*db).put(txn, sale);
        }
        CashRegister shift = initCashRegister();
        shift.openedAt = shiftStart;
        shift.openedBy = QStringLiteral("Administrador");
        shift.initialAmount = 1000;
        shift.status = QStringLiteral("OPEN");
        cashRegisterCollection(*db).put(txn, shift);
        User admin = initUser();
        admin.name = QStringLiteral("Administrador");
        admin.email = QStringLiteral("admin@negocio.test");
        admin.role = QStringLiteral("ADMIN");
        admin.pinCode = hashSecret(QStringLiteral("1234"));
        admin.companyId = companyIdValue();
        userCollection(*db).put(txn, admin);
    });
}

struct LoginRun
{
    double painted = 0;
    double longestGap = 0;
    int gapsOver100 = 0;
};

std::optional<LoginRun> runOneLogin()
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child")});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 6 || words[0] != "painted")
        return std::nullopt;
    return LoginRun{words[1].toDouble(), words[3].toDouble(), words[5].toInt()};
}

void BM_PinAcceptedToDashboardPainted(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<LoginRun> run = runOneLogin();
        if (!run) {
            state.SkipWithError("the child did not reach the dashboard");
            return;
        }
        state.SetIterationTime(run->painted / 1000.0);
        state.counters["longest_gap_ms"] = run->longestGap;
        state.counters["gaps_over_100ms"] = run->gapsOver100;
    }
}
BENCHMARK(BM_PinAcceptedToDashboardPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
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
    // One run warms the file and font caches.
    if (!runOneLogin()) {
        std::fprintf(stderr, "the program did not reach the dashboard\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
