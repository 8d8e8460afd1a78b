// The inventory screen over 100,000 stored products (tags, variants, a fifth with images) and
// 2,000 categories, as the user meets it: the first build, a keystroke in the search, a
// filter chosen, a taxonomy tab opened with its counts, and a stock adjustment written until
// its row shows the new stock (the write, the live list and the screen together).
#include "catalog/CatalogState.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/TaxonomyCardsModel.h"
#include "catalog/screens/inventory/InventoryScreen.h"

#include "support/BenchClock.h"
#include "support/SampleCatalogue.h"
#include "support/ShellStateFixture.h"
#include "support/WallTimes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

constexpr int kProducts = 100000;

// The wall time of work and of the events it posted.
double settledMilliseconds(const std::function<void()> &work)
{
    return milliseconds([&] {
        work();
        QCoreApplication::processEvents();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShellStateFixture shell;
    shell.state().currentUser().set(shell.addUser(QStringLiteral("Ana"), QStringLiteral("ADMIN"), QStringLiteral("1234")));
    storeSampleCatalogue(shell.db(), kProducts);
    CatalogState catalog(shell.state());
    catalog.taxonomy().ensureTaxonomySeeded();

    InventoryScreen *screen = nullptr;
    const double built = milliseconds([&] {
        screen = new InventoryScreen(catalog, 0, nullptr);
        screen->resize(1200, 800);
        screen->show();
        while (screen->model()->rowCount() == 0) // a long list is read and prepared in steps
            QCoreApplication::processEvents();
    });
    summary("first build until its rows are shown", {built});

    auto *search = screen->findChild<QLineEdit *>(QStringLiteral("inventorySearch"));
    QList<double> keys;
    for (const char c : QByteArray("producto 12"))
        keys.append(settledMilliseconds([&] { QTest::keyClick(search, c); }));
    summary("keystroke in the search", keys);
    search->clear();

    auto *brands = screen->findChild<QComboBox *>(QStringLiteral("inventoryBrandFilter"));
    QList<double> filters;
    for (int i = 1; i <= 10; ++i)
        filters.append(settledMilliseconds([&] {
            brands->setCurrentIndex(i);
            Q_EMIT brands->activated(i);
        }));
    summary("brand filter chosen", filters);
    brands->setCurrentIndex(0);
    Q_EMIT brands->activated(0);

    const double tab = settledMilliseconds([&] { screen->chooseChip(1); });
    summary("categories tab opened (2,000 cards, counts)", {tab});
    std::printf("cards: %d\n", screen->taxonomyModel()->rowCount());
    screen->chooseChip(0);

    QList<double> adjustments;
    for (int i = 0; i < 20; ++i) {
        const qint64 id = 1 + i * 4000;
        adjustments.append(settledMilliseconds([&] {
            catalog.products().adjustProductStock(id, QStringLiteral("Corrección de Inventario"), 1);
        }));
    }
    summary("adjustment written until its row shows it", adjustments);

    // Another holder of a copy of the list (as the sale screen's prepared search keeps one)
    // makes each in-place change copy every product first.
    QList<double> shared;
    for (int i = 0; i < 10; ++i) {
        const QList<Product> copy = catalog.liveProducts().value();
        const qint64 id = 2 + i * 4000;
        shared.append(settledMilliseconds([&] {
            catalog.products().adjustProductStock(id, QStringLiteral("Corrección de Inventario"), 1);
        }));
    }
    summary("the same while another holder shares the list", shared);
    delete screen;
    return 0;
}
