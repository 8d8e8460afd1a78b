// Point of sale screen with 100,000 products (3 price tiers and 2 variants each): every
// keystroke of a word typed letter by letter (the first matches every product) filters and
// repaints the result list, and a scan's Enter shows the new row of a 50-line cart. Prints
// the time of each step and the memory of the prepared search texts.
#include "pos/promotions/ActivePromotions.h"
#include "pos/cart/CartState.h"
#include "pos/cart/PosState.h"
#include "pos/cart/ProductSearch.h"
#include "pos/screens/cart/CartPane.h"
#include "pos/screens/cart/FloatingList.h"
#include "pos/screens/cart/PosScreen.h"
#include "pos/screens/cart/ProductSearchPane.h"

#include "app/ShellState.h"
#include "catalog/LiveProducts.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/UserQueries.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <time.h>

namespace {

constexpr int kProducts = 100000;
constexpr int kCartLines = 50;
constexpr int kScans = 20;

Product product(int i)
{
    Product p = initProduct();
    p.barcode = QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0'));
    p.companyId = companyIdValue();
    p.name = QStringLiteral("Producto de prueba %1").arg(i);
    p.price = 100 + i % 900;
    p.stock = i % 50;
    p.category = QStringLiteral("Almacén");
    p.unitOfMeasure = QStringLiteral("u");
    p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), p.price * 0.8},
                                      {QStringLiteral("Distribuidor"), p.price * 0.7},
                                      {QStringLiteral("Especial"), p.price * 0.9}};
    p.hasVariants = true;
    p.variants = QList<ProductVariant>();
    for (const QString &color : {QStringLiteral("Rojo"), QStringLiteral("Azul")}) {
        ProductVariant v = initProductVariant();
        v.name = color;
        v.sku = p.barcode + QLatin1Char('-') + color;
        v.price = p.price;
        v.stock = 3;
        p.variants->append(v);
    }
    return p;
}

// The processor time of this thread: on a machine busy with other work it tells the step's
// own cost, which the wall-clock time mixes with the waits for a processor.
double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Times
{
    QList<double> wall;
    QList<double> cpu;
};

double milliseconds(const std::function<void()> &work, Times *times = nullptr)
{
    const double cpuStart = threadCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (times) {
        times->wall << wall;
        times->cpu << threadCpuMilliseconds() - cpuStart;
    }
    return wall;
}

void summary(const char *what, Times times)
{
    std::sort(times.wall.begin(), times.wall.end());
    std::sort(times.cpu.begin(), times.cpu.end());
    std::printf(
        "%-50s wall median %6.2f max %6.2f ms | cpu median %6.2f max %6.2f ms (%lld runs)\n", what,
        times.wall.at(times.wall.size() / 2), times.wall.last(), times.cpu.at(times.cpu.size() / 2),
        times.cpu.last(), qlonglong(times.wall.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
    ensureRegisteredCollections(*db);
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kProducts; ++i) {
            Product p = product(i);
            productCollection(*db).put(txn, p);
        }
        User admin = initUser();
        admin.name = QStringLiteral("Admin");
        admin.role = QStringLiteral("ADMIN");
        admin.isActive = true;
        admin.companyId = companyIdValue();
        userCollection(*db).put(txn, admin);
    });

    ShellState shell(*db);
    ShellState::setInstance(&shell);
    shell.currentUser().set(userCollection(*db).query().all().first());
    ActivePromotions promotions(*db);
    PosState pos(*db, shell.currentUser(), promotions);
    LiveProducts live(*db);
    const QList<Product> products = live.value();

    // What a new product list costs once: the screen prepares it at its first read.
    const double preparation = milliseconds([&] { PreparedProducts prepared(products); });
    const PreparedProducts prepared(products);
    std::printf("%-52s %7.2f ms\n", "preparing 100,000 products", preparation);
    std::printf("%-52s %7.1f MiB (%lld characters)\n", "prepared search texts (UTF-16 payload)",
                double(prepared.searchTextSize()) * 2 / (1024 * 1024),
                qlonglong(prepared.searchTextSize()));

    PosScreen screen(shell, pos, live);
    screen.resize(1280, 800);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        qFatal("the sale screen was never shown");
    QLineEdit *field = screen.productsPane()->searchField();
    FloatingList *results = screen.productsPane()->resultList();
    Times keystrokes;
    Times firstKeystrokes;
    const QString word = QStringLiteral("prueba 99999");
    for (int round = 0; round < 5; ++round) {
        field->clear();
        for (int i = 0; i < word.size(); ++i) {
            // Between two keys the event loop runs, as it does while a person types.
            QTest::qWait(30);
            milliseconds(
                [&] {
                    QTest::keyClick(field, word.at(i).toLatin1());
                    results->repaint();
                },
                i == 0 ? &firstKeystrokes : &keystrokes);
        }
    }
    std::printf("first keystroke lists %d products\n", kProducts);
    summary("later keystroke: filter, repaint the result list", keystrokes);
    summary("first keystroke of a word (matches every product)", firstKeystrokes);

    Times scans;
    for (int round = 0; round < kScans; ++round) {
        pos.cart().clearCart();
        for (int i = 0; i < kCartLines; ++i)
            pos.cart().addToCart(products.at(i), products.at(i).variants->first());
        QApplication::processEvents();
        const Product &next = products.at(kCartLines + round);
        field->setText(next.variants->first().sku);
        milliseconds(
            [&] {
                QTest::keyClick(field, Qt::Key_Return);
                // The new row's place in the cart's layout, then the pane painted with it.
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                screen.cartPane()->repaint();
            },
            &scans);
    }
    summary("scan Enter: new row of a 50-line cart shown", scans);
    ShellState::setInstance(nullptr);
    return 0;
}
