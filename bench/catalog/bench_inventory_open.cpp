// The inventory page opened over 100,000 stored products (bench_inventory_screen's catalogue),
// as the user meets it: milliseconds from the page asked for to its list painted with rows,
// and the longest time the event loop was held from the request until half a second after
// that paint (the longest gap between the ticks of a 5 ms timer). Three cases: the first open
// with the live list not read yet (the inventory is the first page to need it), the first open
// with the list already read (the counter's preparation went first), and the open page after
// the list was invalidated (what a large import does) until it shows the list read again.
#include "catalog/CatalogState.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/screens/inventory/InventoryScreen.h"

#include "support/BenchClock.h"
#include "support/RepetitionRange.h"
#include "support/SampleCatalogue.h"
#include "support/ShellStateFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kProducts = 100000;
constexpr auto kWatchedAfterPaint = std::chrono::milliseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(30);

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct OpenRun
{
    double painted = 0;
    double longestGap = 0;
};

// Runs `open` from the event loop and waits for the inventory list of the screen it names to
// paint with rows, ticking a 5 ms timer meanwhile and for a while after.
class PaintProbe final : public QObject
{
public:
    std::optional<OpenRun> run(const std::function<InventoryScreen *()> &open)
    {
        QEventLoop loop;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(5);
        Steady::time_point lastTick;
        double longestGap = 0;
        QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
            const Steady::time_point now = Steady::now();
            longestGap = std::max(longestGap, msBetween(lastTick, now));
            lastTick = now;
            if ((m_paintedAt && now - *m_paintedAt >= kWatchedAfterPaint)
                || now - m_askedAt >= kGiveUp)
                loop.quit();
        });
        m_paintedAt.reset();
        QTimer::singleShot(0, &loop, [&] {
            m_askedAt = Steady::now();
            lastTick = m_askedAt;
            ticks.start();
            m_screen = open();
            m_list = m_screen->findChild<QAbstractItemView *>(QStringLiteral("inventoryList"));
            m_list->viewport()->installEventFilter(this);
        });
        loop.exec();
        m_list->viewport()->removeEventFilter(this);
        if (!m_paintedAt)
            return std::nullopt;
        return OpenRun{msBetween(m_askedAt, *m_paintedAt), longestGap};
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_paintedAt && m_screen->model()->rowCount() > 0)
            m_paintedAt = Steady::now();
        return false;
    }

private:
    InventoryScreen *m_screen = nullptr;
    QAbstractItemView *m_list = nullptr;
    Steady::time_point m_askedAt;
    std::optional<Steady::time_point> m_paintedAt;
};

// The profile with its catalogue, stored by main().
ShellStateFixture *shopProfile = nullptr;

// The products of the repetition before are freed; the allocator gathers that memory now,
// not at the next open's first large allocation.
void gatherFreedMemory()
{
    malloc_trim(0);
}

std::unique_ptr<InventoryScreen> newScreen(CatalogState &catalog)
{
    auto screen = std::make_unique<InventoryScreen>(catalog, 0, nullptr);
    screen->resize(1366, 768);
    screen->show();
    return screen;
}

void report(benchmark::State &state, const std::optional<OpenRun> &run)
{
    if (!run) {
        state.SkipWithError("the list never painted with rows");
        return;
    }
    state.SetIterationTime(run->painted / 1000.0);
    state.counters["longest_gap_ms"] = run->longestGap;
}

// `readBefore`: the live list is read before the page is asked for.
void BM_FirstOpen(benchmark::State &state, bool readBefore)
{
    for (auto _ : state) {
        gatherFreedMemory();
        CatalogState catalog(shopProfile->state());
        if (readBefore)
            catalog.liveProducts().value();
        std::unique_ptr<InventoryScreen> screen;
        const std::optional<OpenRun> run = PaintProbe().run([&] {
            screen = newScreen(catalog);
            return screen.get();
        });
        report(state, run);
    }
}

void BM_OpenPageAfterInvalidate(benchmark::State &state)
{
    for (auto _ : state) {
        CatalogState catalog(shopProfile->state());
        catalog.liveProducts().value();
        std::unique_ptr<InventoryScreen> screen = newScreen(catalog);
        QEventLoop settle;
        QTimer::singleShot(std::chrono::seconds(2), &settle, &QEventLoop::quit);
        settle.exec();
        gatherFreedMemory();
        const std::optional<OpenRun> run = PaintProbe().run([&] {
            catalog.liveProducts().invalidate();
            return screen.get();
        });
        report(state, run);
    }
}

void asPageOpens(benchmark::internal::Benchmark *benchmark)
{
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->Apply(withRepetitionRange)
        ->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(BM_FirstOpen, list_not_read, false)->Apply(asPageOpens);
BENCHMARK_CAPTURE(BM_FirstOpen, list_read, true)->Apply(asPageOpens);
BENCHMARK(BM_OpenPageAfterInvalidate)->Apply(asPageOpens);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShellStateFixture shell;
    shell.state().currentUser().set(
        shell.addUser(QStringLiteral("Ana"), QStringLiteral("ADMIN"), QStringLiteral("1234")));
    storeSampleCatalogue(shell.db(), kProducts);
    CatalogState(shell.state()).taxonomy().ensureTaxonomySeeded();
    shopProfile = &shell;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
