// Building receipt PDFs with the fonts already loaded: a 60-line roll receipt and an A4 invoice.

#include "printing/ReceiptFonts.h"
#include "printing/ReceiptPdfService.h"
#include "printing/layout/PdfRenderer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

BusinessProfile settings()
{
    BusinessProfile settings = initBusinessProfile();
    settings.businessName = QStringLiteral("Almacén Don Pepe");
    settings.legalName = QStringLiteral("Pepe Distribuciones S.R.L.");
    settings.taxId = QStringLiteral("30-71234567-8");
    settings.vatCondition = QStringLiteral("Responsable Inscripto");
    settings.address = QStringLiteral("Av. Siempreviva 742, Rosario");
    settings.receiptFooter = QStringLiteral("¡Gracias por su compra!");
    return settings;
}

Sale invoice(int lines)
{
    Sale sale = initSale();
    sale.id = 42;
    sale.date = DateTime::fromLocal(2024, 3, 5, 9, 7);
    sale.isFiscal = true;
    sale.invoiceLetter = QStringLiteral("B");
    sale.pointOfSale = 1;
    sale.invoiceNumber = 42;
    sale.cae = QStringLiteral("74123456789012");
    sale.caeVoidDate = DateTime::fromLocal(2024, 3, 15);
    sale.qrDataUrl = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=eyJ2ZXIiOjEsImZlY2hhIjoiMjAyNC0wMy0wNSIsImN1aXQiOj"
                                    "MwNzEyMzQ1Njc4LCJwdG9WdGEiOjEsInRpcG9DbXAiOjYsIm5yb0NtcCI6NDJ9");
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.clientName = QStringLiteral("Juan Pérez");
    double total = 0;
    for (int i = 0; i < lines; ++i) {
        SaleItem item = initSaleItem();
        item.productName = QStringLiteral("Producto de almacén número %1").arg(i + 1);
        item.quantity = 2;
        item.unitPrice = 150.25;
        item.subtotal = 300.5;
        item.vatRate = 21;
        sale.items << item;
        total += 300.5;
    }
    sale.total = total;
    sale.netAmount = total / 1.21;
    sale.vatAmount = total - *sale.netAmount;
    return sale;
}

void rollReceiptOf60Lines(benchmark::State &state)
{
    const BusinessProfile profile = settings();
    const Sale sale = invoice(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPdf(buildReceiptPdf(false, true, profile, sale)));
}

void a4Invoice(benchmark::State &state)
{
    const BusinessProfile profile = settings();
    const Sale sale = invoice(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPdf(buildReceiptPdf(false, false, profile, sale)));
}

} // namespace

BENCHMARK(rollReceiptOf60Lines)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(a4Invoice)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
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
