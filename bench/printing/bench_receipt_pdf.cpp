// Building receipt PDFs with the fonts already loaded: a 60-line roll receipt and an A4 invoice.

#include "support/ReceiptSamples.h"

#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "support/BenchClock.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void rollReceiptOf60Lines(benchmark::State &state)
{
    const BusinessProfile profile = sampleSettings();
    const Sale sale = fiscalSale(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPdf(buildReceiptPdf(false, true, profile, sale)));
}

void a4Invoice(benchmark::State &state)
{
    const BusinessProfile profile = sampleSettings();
    const Sale sale = fiscalSale(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPdf(buildReceiptPdf(false, false, profile, sale)));
}

} // namespace

BENCHMARK(rollReceiptOf60Lines)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(a4Invoice)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Fonts and text layout need a GUI application; no window is ever shown.
    int appArgc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char *appArgv[] = {argv[0], platform, offscreen, nullptr};
    QGuiApplication app(appArgc, appArgv);
    ReceiptFonts::theme();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
