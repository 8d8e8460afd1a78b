// Catalogue documents: the catalogue PDF of 5,000 products (a fifth with three variants,
// 2,000 with their own 1000 x 1000 JPEG) as a grid with photos and prices, from the options to
// the bytes, with the process's peak memory; and a sheet of 1,000 labels.
#include "catalog/documents/CatalogueDocument.h"
#include "catalog/documents/ProductLabels.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Times the building of two kinds of document from generated products: a large catalogue with
// photos, and a sheet of labels for one product. Products hold only the paths of their photos, so
// the temporary folder has to outlive them, which is why the caller owns it. One JPEG is encoded
// and then copied under a different name for each product with a photo, which keeps the setup
// short while every path stays distinct.
QList<Product> catalogueProducts(const QTemporaryDir &dir)
{
    QImage photo(1000, 1000, QImage::Format_RGB32);
    photo.fill(QColor(200, 120, 40));
    const QString first = dir.filePath(QStringLiteral("foto_0.jpg"));
    photo.save(first, "JPG");
    QList<Product> products;
    for (int i = 0; i < 5000; ++i) {
        Product p = initProduct();
        p.name = QStringLiteral("Producto de prueba número %1").arg(i);
        p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
        p.category = QStringLiteral("Categoría %1").arg(i % 12);
        p.brand = QStringLiteral("Marca %1").arg(i % 30);
        p.price = 100 + i % 900;
        p.stock = i % 20;
        if (i < 2000) {
            const QString path = dir.filePath(QStringLiteral("foto_%1.jpg").arg(i));
            // Product 0 uses the encoded file itself, so there is nothing to copy for it.
            if (i > 0)
                QFile::copy(first, path);
            p.mainImage = path;
        }
        // Products 0, 5, 10 and so on: 1,000 of the 5,000, with three variants each.
        if (i % 5 == 0) {
            p.hasVariants = true;
            QList<ProductVariant> variants;
            for (const char *size : {"S", "M", "L"}) {
                ProductVariant v = initProductVariant();
                v.name = QString::fromLatin1(size);
                // The size letter makes the code unique within the product: product 5 gives
                // 7790000005S, 7790000005M and 7790000005L.
                v.sku = p.barcode + v.name;
                v.stock = 3;
                variants << v;
            }
            p.variants = variants;
        }
        products << p;
    }
    return products;
}

void BM_CataloguePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QList<Product> products = catalogueProducts(dir);
    CatalogueOptions options;
    // The callback below adds to this by reference; that holds because waitFor returns only once
    // the document is finished.
    int steps = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const PdfFile file = QCoro::waitFor(
            buildCatalogueDocument(options, products, [&steps](const QString &) { ++steps; }));
        bytes = file.bytes.size();
    }
    // The peak covers the process since its start, including the generated products and photo.
    // This benchmark is registered before the labels, so their memory is not part of it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pdf_MB"] = double(bytes) / 1e6;
    // Linux gives ru_maxrss in kibibytes, so dividing by 1024 yields mebibytes, while pdf_MB
    // counts in millions of bytes.
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["progress_steps"] = steps;
}
BENCHMARK(BM_CataloguePdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ThousandLabels(benchmark::State &state)
{
    Product product = initProduct();
    product.name = QStringLiteral("Yerba mate suave 1 kg");
    product.barcode = QStringLiteral("7790001234567");
    // The label code travels through the benchmark's integer argument and is cast back here; each
    // iteration makes the whole sheet again.
    for (auto _ : state)
        benchmark::DoNotOptimize(productLabelsPdf(product, LabelCode(state.range(0)), 1000));
}
BENCHMARK(BM_ThousandLabels)
    ->Arg(int(LabelCode::Classic))
    ->Arg(int(LabelCode::Qr))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Has to come before the QApplication, which picks its platform on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
