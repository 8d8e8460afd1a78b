// Records benchmark: a 20-line sale stored with its stock movements and product updates in
// one transaction, and the sales of one day among 200,000 stored sales.
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/SaleQueries.h"
#include "data/StockMovementRecording.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Takes a copy, so the caller's order is kept. The list must not be empty; for an even count the
// upper middle value is returned, such as index 150 of 300.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Uses the steady clock, so a change of the system time cannot distort a measurement.
template<typename F>
double millis(F &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

QString newSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Picks a product at random for each line, so one product may appear on several lines. The total
// is the sum of the picked prices: 100 and 105 give 205. The product list must not be empty.
Sale makeSale(DateTime date, int lines, const QList<Product> &products, std::mt19937 &random)
{
    Sale sale = initSale();
    sale.date = date;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.syncId = newSyncId();
    sale.total = 0;
    // Both ends are included, hence the size less one.
    std::uniform_int_distribution<qsizetype> pick(0, products.size() - 1);
    for (int i = 0; i < lines; ++i) {
        const Product &p = products[pick(random)];
        SaleItem item = initSaleItem();
        item.productId = p.id;
        item.productName = p.name;
        item.quantity = 1;
        item.unitPrice = p.price;
        item.subtotal = p.price;
        item.vatRate = 21;
        item.syncId = newSyncId();
        sale.total += p.price;
        sale.items.append(item);
    }
    return sale;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("records.sqlite")));
    ensureRegisteredCollections(*db);

    QList<Product> products;
    for (int i = 0; i < 2000; ++i) {
        Product p = initProduct();
        p.barcode = QStringLiteral("779%1").arg(i);
        p.companyId = companyIdValue();
        p.name = QStringLiteral("Producto %1").arg(i);
        p.price = 100 + i;
        // The 300 timed sales take 6,000 units from 2,000 products, about 3 from each, so this
        // stock is ample.
        p.stock = 1000;
        p.syncId = newSyncId();
        products.append(p);
    }
    db->write([&](WriteTxn &txn) { productCollection(*db).putAll(txn, products); });

    // A fixed seed repeats the same sequence of picks on each run, which keeps runs comparable.
    std::mt19937 random(7);
    std::vector<double> saleTimes;
    std::uniform_int_distribution<qsizetype> pick(0, products.size() - 1);
    for (int round = 0; round < 300; ++round) {
        // Made outside the timed part, so only the transaction is measured.
        Sale sale = makeSale(DateTime::now(), 20, products, random);
        saleTimes.push_back(millis([&] {
            db->write([&](WriteTxn &txn) {
                saleCollection(*db).put(txn, sale);
                for (const SaleItem &item : sale.items) {
                    // Read from the collection for each line, because the list in memory keeps its
                    // starting stock. The dereferences rely on makeSale, which sets the product
                    // and the quantity of each line.
                    Product product = *productCollection(*db).get(*item.productId);
                    product.stock -= *item.quantity;
                    // The movement is negative because goods leave, and the product passed along
                    // already has the lowered stock: 1,000 becomes 999 with a movement of -1.
                    recordStockMovement(txn, -*item.quantity, QStringLiteral("Venta"), product,
                                        {sale.syncId, std::nullopt});
                }
            });
        }));
    }
    std::printf("20-line sale with its stock movements, one transaction: median %.3f ms\n",
                median(saleTimes));

    // Ends after the first measurement, before the slow filling with 200,000 sales.
    if (app.arguments().contains(QStringLiteral("--solo-venta")))
        return 0;

    // 200,000 sales over 400 days, 500 a day, three lines each.
    constexpr int kSales = 200000;
    constexpr int kDays = 400;
    const DateTime first = DateTime::fromLocal(2025, 1, 1, 8);
    const qint64 dayUs = 24LL * 3600 * 1000000;
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kSales; ++i) {
            // Days take turns and the minute advances after each full round: i = 401 falls on the
            // second day at 08:01. The last round is minute 499, so a day's sales end at 16:19 and
            // do not spill into the next day.
            const qint64 offset = (i % kDays) * dayUs + (i / kDays) * 60LL * 1000000;
            Sale sale = makeSale(first.addMicroseconds(offset), 3, products, random);
            saleCollection(*db).put(txn, sale);
        }
    });
    std::vector<double> dayTimes;
    qsizetype found = 0;
    for (int day = 0; day < 60; ++day) {
        // Steps six days at a time; the last pass reaches day 354, so the 60 days measured are all
        // different.
        const DateTime start = DateTime::fromLocal(2025, 1, 1).addMicroseconds((day * 6 % kDays) * dayUs);
        // Stops one microsecond before the next day begins, so neighbouring days share no instant.
        const DateTime end = start.addMicroseconds(dayUs - 1);
        dayTimes.push_back(millis([&] {
            found += filterSalesBetween(saleCollection(*db).query(), start, end).all().size();
        }));
    }
    // The 300 sales of the first measurement are stored too, so they are added to the count.
    std::printf("sales of one day among %d stored sales: median %.3f ms (%lld sales a day)\n",
                kSales + 300, median(dayTimes), qint64(found / 60));
    return 0;
}
