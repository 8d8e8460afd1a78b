// The shop import against the local fake shop: 2,000 products in 20 pages of 100, half new and
// half known here with a changed stock, their images already in the image folder. Measured:
// the whole import (request to result) and, apart, the longest write transaction of a page.
#include "support/FakeWooShop.h"
#include "support/ShellStateFixture.h"

#include "catalog/editor/ProductImages.h"
#include "data/BusinessProfileQueries.h"
#include "data/ProductQueries.h"
#include "data/StockMovementQueries.h"
#include "data/TaxonomyItemQueries.h"
#include "support/BenchClock.h"
#include "webstore/woo/WooCommerceService.h"
#include "webstore/woo/WooConnection.h"
#include "webstore/woo/WooImportPage.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 2000;
// Must stay kProducts divided by the 100 products asked for per page; with fewer pages, part of
// the shop would not be read.
constexpr int kPages = 20;

// One small image, encoded once and served under every product's own address. QImage::save() opens
// the buffer itself.
QByteArray pngBytes()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

// A profile connected to a fake shop of 2,000 products whose images are already downloaded.
class ShopAndProfile
{
public:
    // The service takes its database from m_state. The settings are saved and the shop is stocked
    // here, outside any timed section.
    ShopAndProfile() : m_service(m_state.db())
    {
        WooCommerceService::setInstance(&m_service);
        BusinessProfile settings = m_state.state().settings().loadOrCreateSettings();
        settings.wooEnableSync = true;
        settings.wooStoreUrl = m_shop.rootUrl();
        settings.wooConsumerKey = m_shop.consumerKey();
        settings.wooConsumerSecret = m_shop.consumerSecret();
        m_state.state().settings().saveSettings(settings);
        const QByteArray png = pngBytes();
        for (int i = 1; i <= kProducts; ++i) {
            // The last argument is i % 50 + 1, while resetCatalogue() stores i % 50 + 4 for the
            // same i. Product 7 thus has 8 in the shop and 11 here, and no known product matches
            // already.
            QJsonObject product = FakeWooShop::sampleProduct(QStringLiteral("Producto %1").arg(i),
                                                             QStringLiteral("SKU-%1").arg(i), QStringLiteral("1500"),
                                                             i % 50 + 1);
            // The id equals the wooCommerceId that resetCatalogue() gives the local copy.
            product.insert(QStringLiteral("id"), i);
            const QString src = m_shop.addUpload(QStringLiteral("img%1.png").arg(i), png);
            product.insert(QStringLiteral("images"), QJsonArray{QJsonObject{{QStringLiteral("src"), src}}});
            product.insert(QStringLiteral("categories"),
                           QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Rubro %1").arg(i % 20)}}});
            m_shop.addProduct(product);
            // Waits until the image is stored before going on, so that no download is left running
            // when a measurement starts.
            QCoro::waitFor(saveImageLocally(src, QStringLiteral("woo")));
        }
    }
    // The registered pointer refers to a member, so it is cleared before the members are
    // destroyed.
    ~ShopAndProfile() { WooCommerceService::setInstance(nullptr); }

    Database &db() { return m_state.db(); }
    WooCommerceService &service() { return m_service; }
    FakeWooShop &shop() { return m_shop; }

    // The catalogue before an import: the first 1,000 shop products known here with another stock.
    void resetCatalogue()
    {
        Database &database = db();
        // Clearing and refilling share one transaction, so the catalogue is replaced as a whole.
        // Stock movements and taxonomy items go too, otherwise a second run would start with what
        // the first import left behind.
        database.write([&](WriteTxn &txn) {
            productCollection(database).clear(txn);
            stockMovementCollection(database).clear(txn);
            taxonomyItemCollection(database).clear(txn);
            // Only ids 1 to 1,000 are stored; 1,001 to 2,000 stay unknown and are new to the
            // import.
            for (int i = 1; i <= kProducts / 2; ++i) {
                Product p = initProduct();
                p.companyId = QStringLiteral("EMPRESA_A");
                p.syncId = QStringLiteral("local-%1").arg(i);
                p.name = QStringLiteral("Producto %1").arg(i);
                // Barcode and shop id both agree with the shop's product i, so the import can
                // recognise it as known.
                p.barcode = QStringLiteral("SKU-%1").arg(i);
                p.price = 1500;
                p.stock = i % 50 + 4;
                p.wooCommerceId = QString::number(i);
                productCollection(database).put(txn, p);
            }
        });
    }

private:
    // Declaration order matters: m_state must be constructed before m_service, which is given its
    // database.
    ShellStateFixture m_state;
    FakeWooShop m_shop;
    WooCommerceService m_service;
};

// Built by the first benchmark to run, when the QApplication in main() already exists, and reused
// by the other because preparing 2,000 images is slow.
ShopAndProfile &shared()
{
    static ShopAndProfile shop;
    return shop;
}

void importTwoThousandProducts(benchmark::State &state)
{
    ShopAndProfile &setup = shared();
    for (auto _ : state) {
        // Restores the starting catalogue before the timer starts. Without it a second run would
        // find all 2,000 products known.
        setup.resetCatalogue();
        QElapsedTimer timer;
        timer.start();
        const WooResult result = QCoro::waitFor(setup.service().importFromWooCommerce());
        // Google Benchmark expects seconds, hence the division of the nanoseconds by 1e9.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // The text must match exactly, count included, so a partial import fails the run instead
        // of passing as a fast one. It has to change along with kProducts or the service's
        // wording.
        if (result.message != QStringLiteral("Se importaron/actualizaron 2000 productos."))
            state.SkipWithError(qPrintable(result.message));
    }
}

// The pages read as the import reads them, each write transaction timed on its own.
void longestPageWrite(benchmark::State &state)
{
    ShopAndProfile &setup = shared();
    const QString base = wooApiBase(setup.shop().rootUrl());
    const HttpHeaders headers = wooAuthHeaders(setup.shop().consumerKey(), setup.shop().consumerSecret());
    // Lives outside the loop, so it holds the longest write over all iterations of this run, while
    // writes starts again at zero in each.
    double longest = 0;
    for (auto _ : state) {
        setup.resetCatalogue();
        double writes = 0;
        for (int page = 1; page <= kPages; ++page) {
            // Fetching and reading the page happen before the timer starts, so network and parsing
            // time stay out of the figure.
            const HttpReply reply = QCoro::waitFor(sendWooRequest(
                "GET", base + QStringLiteral("/products?per_page=100&page=") + QString::number(page), headers));
            WooImportPage read = QCoro::waitFor(
                readWooImportPage(setup.db(), QJsonDocument::fromJson(reply.body).array(), 21));
            QElapsedTimer timer;
            timer.start();
            // The only timed call. Pages are stored one after another, so later ones write into a
            // catalogue that already holds the earlier ones.
            storeWooImport(setup.db(), read);
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            writes += seconds;
            longest = std::max(longest, seconds);
        }
        state.SetIterationTime(writes);
    }
    // The iteration time is the sum over 20 pages; this counter gives the single longest write,
    // turned from seconds into milliseconds.
    state.counters["longest_page_write_ms"] = benchmark::Counter(longest * 1000);
}

} // namespace

// UseManualTime makes the reported time the one passed to SetIterationTime, which leaves the
// catalogue reset out.
BENCHMARK(importTwoThousandProducts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(longestPageWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Has to exist before the benchmarks run, since waiting for a coroutine turns the Qt event
    // loop.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
