// Invoice reader: preparing a 100,000-product catalogue for a reading, matching a text line and
// a structured line against it, parsing a 300-line invoice text, and parsing against the
// catalogue one 2,000-token line (a text layer without line breaks) and 8,000 ordinary lines.
#include "partners/invoicereader/InvoiceLineMatching.h"
#include "partners/invoicereader/InvoiceTextParser.h"
#include "support/BenchClock.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Times the invoice parser and matcher on inputs generated in memory, with no files or database.
// One generator makes the products; they feed the preparation benchmark directly and, through a
// shared catalogue built once, the benchmarks that match or parse against it. Inputs are made
// ahead of each timed loop, except the single lines to match, which are rebuilt in every
// iteration. The registrations at the end fix how often each benchmark runs, and main starts them.
constexpr int kProducts = 100000;

// Names as a shop writes them: a kind, a variety or brand and a size, from a few hundred words.
QList<Product> catalogueProducts()
{
    const QStringList kinds = {"Aceite", "Yerba", "Harina", "Fideos", "Arroz", "Azúcar", "Galletitas", "Leche",
                               "Queso", "Gaseosa", "Jabón", "Shampoo", "Detergente", "Café", "Té", "Mermelada",
                               "Atún", "Arvejas", "Tomate", "Vino", "Cerveza", "Agua", "Pan", "Manteca"};
    QStringList varieties;
    for (int i = 0; i < 300; ++i)
        varieties.append(QStringLiteral("Variedad%1").arg(i));
    const QStringList sizes = {"500g", "1kg", "900ml", "1.5L", "2.25L", "x12", "x6", "250g", "330ml"};
    // The fixed seed repeats the same draws from run to run. 24 kinds, 300 varieties and 9 sizes
    // give 64,800 different names, fewer than the products, so many products share a name.
    QRandomGenerator random(7);
    QList<Product> products;
    products.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        Product product = initProduct();
        // No database numbers these products, so the ids are given here, from 1.
        product.id = i + 1;
        product.name = kinds[random.bounded(int(kinds.size()))] + QLatin1Char(' ')
                       + varieties[random.bounded(int(varieties.size()))] + QLatin1Char(' ')
                       + sizes[random.bounded(int(sizes.size()))];
        // Eight digits padded with zeros keep the barcodes unique and equally long: product 42
        // gets 77900000042.
        product.barcode = QStringLiteral("779%1").arg(i, 8, 10, QLatin1Char('0'));
        // Costs run from 100 to 999 and start over: i = 950 gives 100 + 50 = 150, and a price of
        // 210. The cost must be set before the next line dereferences it.
        product.costPrice = 100 + i % 900;
        product.price = *product.costPrice * 1.4;
        products.append(product);
    }
    return products;
}

const InvoiceCatalogue &catalogue()
{
    // Built on the first call and kept until the program ends. Callers fetch it before their timed
    // loop, so the building stays out of their figures, and later repetitions reuse it.
    static const InvoiceCatalogue prepared(catalogueProducts());
    return prepared;
}

ParsedInvoiceLine textLine(const QString &description)
{
    ParsedInvoiceLine line;
    // The raw text repeats the fields set below, with dots for thousands and a comma for decimals:
    // 3 × 1,250 = 3,750. Change both together.
    line.rawText = QStringLiteral("3 ") + description + QStringLiteral(" 1.250,00 3.750,00");
    line.description = description;
    line.quantity = 3;
    line.unitCost = 1250;
    line.subtotal = 3750;
    return line;
}

void BM_PrepareCatalogue(benchmark::State &state)
{
    const QList<Product> products = catalogueProducts();
    for (auto _ : state) {
        // The catalogue is destroyed at the end of each iteration, so its destruction is timed
        // along with its construction.
        InvoiceCatalogue prepared(products);
        benchmark::DoNotOptimize(prepared);
    }
}

void BM_MatchTextLine(benchmark::State &state)
{
    const InvoiceCatalogue &prepared = catalogue();
    // From a description made wholly of catalogue words, through some that share one or two, to
    // one that shares none. The loop takes them in turn, so the result is a mean over the five.
    const QStringList descriptions = {"ACEITE VARIEDAD12 900ML", "GALLETITAS DULCES SURTIDAS", "YERBA MATE SUAVE 1KG",
                                      "PRODUCTO SIN NOMBRE", "QUESO"};
    qsizetype next = 0;
    for (auto _ : state) {
        ParsedInvoiceLine line = textLine(descriptions[next++ % descriptions.size()]);
        matchParsedLine(line, prepared);
        benchmark::DoNotOptimize(line);
    }
}

void BM_MatchStructuredLine(benchmark::State &state)
{
    const InvoiceCatalogue &prepared = catalogue();
    for (auto _ : state) {
        ParsedInvoiceLine line = textLine(QStringLiteral("Aceite Variedad12 900ml x caja"));
        // This text equals no barcode of the catalogue, since those are all 779 followed by eight
        // digits.
        matchStructuredLine(line, prepared, QStringLiteral("sin-codigo"));
        benchmark::DoNotOptimize(line);
    }
}

void BM_ParseInvoiceText300Lines(benchmark::State &state)
{
    QStringList lines = {QStringLiteral("FACTURA A N° 0003-00029154"), QStringLiteral("Fecha: 12/03/2024"),
                         QStringLiteral("C.U.I.T.: 30-71234567-8"), QStringLiteral("COD. CANT. DETALLE P.UNIT TOTAL")};
    // Four heading lines are already there, so this adds 295 lines, and the total below makes 300.
    for (int i = 0; lines.size() < 299; ++i) {
        // 42 of the lines carry no amounts. For i = 3 it is "X 500 GR CAJA 3", right after the
        // item "3 GALLETITAS DULCES N2 1.250,00 3750".
        if (i % 7 == 3)
            lines.append(QStringLiteral("X 500 GR CAJA %1").arg(i));
        else
            lines.append(QStringLiteral("%1 GALLETITAS DULCES N%2 1.250,00 %3").arg(i % 9 + 1).arg(i).arg((i % 9 + 1) * 1250));
    }
    lines.append(QStringLiteral("TOTAL $ 15.300,50"));
    const InvoiceCatalogue empty;
    for (auto _ : state) {
        ParsedInvoice invoice = parseInvoiceText(empty, lines);
        benchmark::DoNotOptimize(invoice);
    }
}

// One line of 2,000 tokens, words of the catalogue and amounts in turn, as a PDF's text layer
// or an OCR run without line breaks gives it; no three of its amounts make quantity × price.
QString longLine()
{
    const QStringList words = {"ACEITE", "VARIEDAD12", "900ML",  "YERBA",
                               "1KG",    "GALLETITAS", "DULCES", "X12"};
    QStringList tokens;
    // Each pass adds a word and an amount, so the list stops at exactly 2,000 tokens after 1,000
    // passes.
    for (int i = 0; tokens.size() < 2000; ++i) {
        tokens.append(words[i % words.size()]);
        // The inserted number keeps three digits, 100 to 999, so the amounts run from 1.100,50 to
        // 1.999,50. The product of any two exceeds 1.2 million, far above every amount in the
        // line.
        tokens.append(QStringLiteral("1.%1,50").arg(100 + i % 900));
    }
    return tokens.join(QLatin1Char(' '));
}

void BM_ParseLongLineAgainstCatalogue(benchmark::State &state)
{
    const InvoiceCatalogue &prepared = catalogue();
    const QStringList lines = {longLine()};
    for (auto _ : state) {
        ParsedInvoice invoice = parseInvoiceText(prepared, lines);
        benchmark::DoNotOptimize(invoice);
    }
}

// 8,000 item lines as invoices print them, with a wrapped description now and then.
QStringList ordinaryLines()
{
    const QStringList kinds = {"ACEITE",       "YERBA", "HARINA", "FIDEOS", "GALLETITAS DULCES",
                               "QUESO CREMOSO"};
    QStringList lines;
    // A wrapped item adds two lines, so the size is tested rather than i: 7,333 items, 667 of them
    // wrapped, end at exactly 8,000.
    for (int i = 0; lines.size() < 8000; ++i) {
        const int quantity = i % 9 + 1;
        const QString item = QStringLiteral("%1 %2 VARIEDAD%3")
                                 .arg(quantity)
                                 .arg(kinds[i % kinds.size()])
                                 .arg(i % 300);
        const QString amounts = QStringLiteral("1.250,00 %1").arg(quantity * 1250);
        // For i = 5 the quantity is 6, and the item takes two lines: "6 QUESO CREMOSO VARIEDAD5"
        // and "900ML CAJA 1.250,00 7500".
        if (i % 11 == 5)
            lines << item << QStringLiteral("900ML CAJA ") + amounts;
        else
            lines << item + QStringLiteral(" 900ML ") + amounts;
    }
    return lines;
}

void BM_ParseOrdinaryLines(benchmark::State &state)
{
    static const InvoiceCatalogue empty;
    // Both choices are const objects that outlive the call, so this binds a reference and copies
    // no catalogue. The argument comes from the registration: 0 for the empty one, 1 for the full
    // one.
    const InvoiceCatalogue &against = state.range(0) ? catalogue() : empty;
    const QStringList lines = ordinaryLines();
    for (auto _ : state) {
        ParsedInvoice invoice = parseInvoiceText(against, lines);
        benchmark::DoNotOptimize(invoice);
    }
}

} // namespace

BENCHMARK(BM_PrepareCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatchTextLine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MatchStructuredLine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseInvoiceText300Lines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Five repetitions of a single pass, each reported on its own, since no aggregates-only setting is
// made here.
BENCHMARK(BM_ParseLongLineAgainstCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1);
BENCHMARK(BM_ParseOrdinaryLines)
    ->ArgName("catalogue")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1);
int main(int argc, char **argv)
{
    const BenchClock clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
