// Inventory screen over 100,000 products (tags, variants, a fifth with images): a search
// keystroke, a filter change, painting one page of tiles, the counts of a taxonomy tab of
// 2,000 items, and the list taking in a product whose stock changed. Prints the memory of the
// prepared keys and of the thumbnails.
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/ProductThumbnails.h"
#include "catalog/screens/inventory/InventoryTileDelegate.h"
#include "support/BenchClock.h"
#include "support/SampleCatalogue.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kProducts = 100000;

QTemporaryDir &imageDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString imagePath(int i)
{
    const QString path = imageDir().filePath(QStringLiteral("foto%1.png").arg(i % 50));
    if (!QFile::exists(path)) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i % 50 * 7, 200, 200));
        image.save(path);
    }
    return path;
}

const QList<Product> &products()
{
    static const QList<Product> list = [] {
        QList<Product> result;
        result.reserve(kProducts);
        for (int i = 0; i < kProducts; ++i) {
            Product p = sampleCatalogueProduct(i);
            p.id = i + 1;
            if (i % 5 == 0)
                p.mainImage = imagePath(i);
            result.append(p);
        }
        return result;
    }();
    return list;
}

void BM_SearchKeystroke(benchmark::State &state)
{
    InventoryProductsModel model;
    model.setProducts(products());
    InventoryFilters filters;
    int i = 0;
    for (auto _ : state) {
        filters.query = (i++ % 2) ? QStringLiteral("producto 12") : QStringLiteral("producto 1");
        model.setFilters(filters);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_FilterChange(benchmark::State &state)
{
    InventoryProductsModel model;
    model.setProducts(products());
    InventoryFilters filters;
    int i = 0;
    for (auto _ : state) {
        filters.brand = QStringLiteral("marca %1").arg(i++ % 90);
        model.setFilters(filters);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMillisecond);

void BM_PaintOnePage(benchmark::State &state)
{
    InventoryProductsModel model;
    model.setProducts(products());
    ProductThumbnails thumbnails;
    InventoryTileDelegate delegate(thumbnails);
    QImage canvas(900, 800, QImage::Format_ARGB32_Premultiplied);
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&canvas);
        for (int row = 0; row < 10; ++row) {
            QStyleOptionViewItem option;
            option.rect = QRect(0, row * 80, 900, 80);
            option.font = QApplication::font();
            option.palette = QApplication::palette();
            delegate.paint(&painter, option, model.index((first + row) % model.rowCount()));
        }
        first += 10; // the next page: new thumbnails are decoded as they come into view
    }
    std::printf("thumbnails held: %lld bytes\n", static_cast<long long>(thumbnails.memoryBytes()));
}
BENCHMARK(BM_PaintOnePage)->Unit(benchmark::kMillisecond);

// The keys are prepared once per list value (timed with the list's changes); a tab's counts
// walk them.
void BM_TaxonomyTabCounts(benchmark::State &state)
{
    const InventoryIndex index(products());
    for (auto _ : state)
        benchmark::DoNotOptimize(index.usageCounts(QStringLiteral("category")).size());
}
BENCHMARK(BM_TaxonomyTabCounts)->Unit(benchmark::kMillisecond);

// What the list does when the live products change after an adjustment: the live list edits
// the product in place (no one else holds a copy), the model prepares its keys again and the
// row gives its new text.
void BM_ListTakesAdjustedProduct(benchmark::State &state)
{
    QList<Product> live = products();
    live.detach();
    InventoryProductsModel model;
    model.setProducts(live);
    for (auto _ : state) {
        live[500].stock += 1;
        model.refreshProducts({live[500].id});
        benchmark::DoNotOptimize(model.index(500).data(InventoryProductsModel::SubtitleRole));
    }
    std::printf("prepared keys: %lld bytes\n", static_cast<long long>(model.keyIndex().memoryBytes()));
}
BENCHMARK(BM_ListTakesAdjustedProduct)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    products();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
