// The catalogue push's in-memory work for 5,000 products (1,000 with three variants, with
// categories, tags and HTML descriptions) against a catalogue state of 5,000 entries: the
// change rule (which computes each signature), the category rows and the rows of all products.
#include "webstore/CatalogRows.h"

#include "data/Product.h"
#include "data/TaxonomyItem.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

namespace {

// Also the number of catalogue entries. The loop that fills the catalogue indexes the product list
// up to this value, so the list must be at least this long.
constexpr int kProducts = 5000;

// Builds the list from the index alone, so repeated runs get equal products.
QList<Product> products()
{
    QList<Product> out;
    for (int i = 0; i < kProducts; ++i) {
        Product p = initProduct();
        p.syncId = QStringLiteral("p-%1").arg(i);
        p.name = QStringLiteral("Producto %1").arg(i);
        p.barcode = QStringLiteral("779%1").arg(i);
        p.price = 100 + i;
        p.stock = i % 70;
        // Products 0, 10, 20 and so on have this switched off, 500 in all.
        p.syncWithNativeStore = i % 10 != 0;
        // Gives 40 and 7 distinct names: product 45 gets "Categoría 5" and "Rubro 3".
        p.categories = QStringList{QStringLiteral("Categoría %1").arg(i % 40), QStringLiteral("Rubro %1").arg(i % 7)};
        p.tags = QStringList{QStringLiteral("Oferta"), QStringLiteral("Nuevo %1").arg(i % 5)};
        p.description = QStringLiteral("<p>Un <b>producto</b> &amp; su <i>descripción</i> número %1.</p>"
                                       "<style>p{color:red}</style><ul><li>Uno</li><li>Dos &#x2013; tres</li></ul>")
                            .arg(i);
        // Steps of a little over a second make each time distinct and rising. The qint64 cast is
        // needed, as the last product's offset, about five billion, does not fit an int.
        p.lastUpdated = DateTime::fromMicrosecondsSinceEpoch(1704164645678000LL + qint64(i) * 1000123);
        if (i % 5 == 0) {
            p.hasVariants = true;
            QList<ProductVariant> variants;
            for (const char *size : {"S", "M", "L"}) {
                ProductVariant v = initProductVariant();
                v.sku = QStringLiteral("V-%1-%2").arg(i).arg(QLatin1String(size));
                v.name = QStringLiteral("Talle ") + QLatin1String(size);
                v.attributePairs = QStringList{QStringLiteral("Talle:") + QLatin1String(size)};
                v.stock = 3;
                variants << v;
            }
            p.variants = variants;
        }
        out << p;
    }
    return out;
}

void catalogueRows(benchmark::State &state)
{
    const QList<Product> all = products();
    CatalogState catalog;
    // Odd products are entered with the signature of their present content and even ones with
    // "old", so the change rule meets 2,500 of each kind.
    for (int i = 0; i < kProducts; ++i)
        catalog.insert(QStringLiteral("p-%1").arg(i), i % 2 ? productSyncSignature(all.at(i)) : QStringLiteral("old"));
    for (auto _ : state) {
        // Comes first because the payloads below need its ids.
        const CategoryRows categories = builderCategoryRows({}, all);
        QList<Product> selected;
        for (const Product &p : all)
            if (productNeedsPush(p, catalog))
                selected << p;
        std::stable_sort(selected.begin(), selected.end(), compareByLastUpdated);
        QStringList rows;
        // Walks all products, not the selected ones, so this part's cost does not depend on what
        // the change rule picks.
        for (const Product &p : all)
            rows.append(builderProductPayload(p, categories.ids, {}, std::nullopt, builderVariantPayload(p, std::nullopt)));
        // Keeps the compiler from dropping results that nothing else reads.
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(selected);
    }
}
// No iteration count is set, so the library chooses one that gives a steady time.
BENCHMARK(catalogueRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
