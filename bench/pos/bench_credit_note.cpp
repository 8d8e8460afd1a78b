// An electronic annulment of a 20-line invoice against the local fake ARCA with a cached
// login ticket: from the confirmation to the stored note (ARCA's authorisation included).
#include "support/FakeArcaSetup.h"
#include "support/SalesTestFixture.h"

#include "pos/sales/ArcaInvoiceAuthorizer.h"

#include "app/SettingsStore.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 20;

void electronicAnnulment(benchmark::State &state)
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    QList<CartLine> lines;
    for (int i = 0; i < kLines; ++i)
        lines.append(cartLine(f.product(QStringLiteral("Producto %1").arg(i), 100 + i, 1000, i % 3 ? 21 : 10.5), 2));

    for (auto _ : state) {
        SaleRequest request = invoice(lines);
        request.settings = FakeArcaSetup::profile();
        const Sale sale = *f.complete(request).sale; // the first one also logs in
        QElapsedTimer timer;
        timer.start();
        const SaleOutcome note = QCoro::waitFor(f.service().createElectronicCreditNote(sale.id));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!note.outcome.succeeded)
            state.SkipWithError(note.outcome.message.toStdString().c_str());
    }
}

} // namespace

BENCHMARK(electronicAnnulment)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30)->Repetitions(3);

int main(int argc, char **argv)
{
    const BenchClock clock;
    QApplication app(argc, argv);
    if (!fakeArcaPki().isValid())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
