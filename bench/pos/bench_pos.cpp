// Point of sale: the promotion engine over a full cart with many active promotions, and the
// write transaction of a 20-line X receipt paid with a voucher, on a "Cuenta Corriente"
// client, with a card coupon.
#include "pos/promotions/PromotionEngine.h"
#include "pos/sales/SaleBuilding.h"

#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/VoucherQueries.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"

#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures two separate parts of a sale: working out promotions purely in memory, and saving a
// prepared sale to a temporary database. Both take their products from the same generator, and
// both inputs are complete before their loops start, apart from the sale's id and preparation,
// which are renewed for every iteration with the timer paused. The saved sales pile up in the
// database as the iterations go on.
constexpr int kCartLines = 50;
constexpr int kPromotions = 200;
constexpr int kReceiptLines = 20;

// Shared settings, applied at registration. No iteration count is fixed, so the library chooses
// one; the seven repetitions appear only as aggregates.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

Product product(int i)
{
    Product p = initProduct();
    p.name = QStringLiteral("Producto %1").arg(i);
    p.barcode = QStringLiteral("779%1").arg(i, 6, 10, QLatin1Char('0'));
    p.companyId = companyIdValue();
    // Five categories and seven brands in turn, so each category covers ten of the 50 cart lines.
    // The text must stay the same as in promotions(), which refers to the categories by name.
    p.category = QStringLiteral("Categoría %1").arg(i % 5);
    p.brand = QStringLiteral("Marca %1").arg(i % 7);
    p.price = 100 + i;
    p.stock = 1000;
    // The lower rate goes to every third product, from the first on, so the receipt mixes two VAT
    // rates.
    p.vatRate = i % 3 == 0 ? 10.5 : 21;
    return p;
}

// Promotions of the six types in turn, each scoped to a few products or categories.
QList<Promotion> promotions()
{
    const QList<QLatin1String> types{kPromotionNForM, kPromotionPercentageVolume, kPromotionFixedPriceVolume,
                                     kPromotionBonusProduct, kPromotionSecondUnitDiscount, kPromotionCombo};
    QList<Promotion> list;
    for (int i = 0; i < kPromotions; ++i) {
        Promotion p = initPromotion();
        p.id = i + 1;
        p.name = QStringLiteral("Promo %1").arg(i);
        p.type = types[i % types.size()];
        p.companyId = companyIdValue();
        p.fixedUnitPrice = 90;
        p.bonusProductId = 1;
        p.bonusProductName = QStringLiteral("Regalo");
        // The remainder keeps both ids within the cart's 1 to 50: i = 45 gives 46 and 52 % 50 + 1
        // = 3.
        p.comboProductIds = QList<qint64>{i % kCartLines + 1, (i + 7) % kCartLines + 1};
        // With six types in turn, an even i always meets the first, third and fifth type, and an
        // odd i the others. So each type has one kind of scope throughout: the combos, for
        // instance, are always scoped by category.
        if (i % 2 == 0)
            p.applicableProductIds = QList<qint64>{i % kCartLines + 1, (i + 3) % kCartLines + 1};
        else
            p.applicableCategories = QStringList{QStringLiteral("Categoría %1").arg(i % 5)};
        list.append(p);
    }
    return list;
}

void evaluatePromotionsOnAFullCart(benchmark::State &state)
{
    QList<CartLine> lines;
    for (int i = 0; i < kCartLines; ++i) {
        Product p = product(i);
        // These products never reach a database, so they get their ids here, matching those the
        // promotions name.
        p.id = i + 1;
        CartLine line;
        line.product = p;
        line.quantity = 1 + i % 6;
        line.unitPrice = p.price;
        lines.append(line);
    }
    const QList<Promotion> active = promotions();
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluatePromotions(active, lines));
}
BENCHMARK(evaluatePromotionsOnAFullCart)->Apply(configure);

void xReceiptWriteTransaction(benchmark::State &state)
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
    SaleRequest request;
    ensureRegisteredCollections(*db);
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kReceiptLines; ++i) {
            Product p = product(i);
            p.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            productCollection(*db).put(txn, p);
            CartLine line;
            // Copied after the put, so the cart line holds the product as the put left it.
            line.product = p;
            line.quantity = 1;
            line.unitPrice = p.price;
            request.lines.append(line);
        }
        Client client = initClient();
        client.name = QStringLiteral("Carla");
        client.documentNumber = QStringLiteral("20123456786");
        client.accountType = QStringLiteral("Consumidor Final");
        client.defaultInvoiceType = QStringLiteral("Ticket");
        clientCollection(*db).put(txn, client);
        request.client = client;
        Voucher voucher = initVoucher();
        voucher.code = QStringLiteral("VCH-BENCH");
        // At 100 a receipt this covers ten million receipts, so the one voucher serves every
        // iteration.
        voucher.amount = voucher.remainingAmount = 1e9;
        voucher.issueDate = voucher.expiryDate = DateTime::now();
        voucherCollection(*db).put(txn, voucher);
    });
    // The twenty unit prices, 100 to 119, add up to 2,190 at one unit each; the total asked for is
    // 50 below the cart's subtotal.
    request.total = cartSubtotal(request.lines) - 50;
    request.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
    request.paymentMethod = currentAccountMethod();
    // Must be the code of the voucher stored above.
    request.appliedVoucherCodes = {QStringLiteral("VCH-BENCH")};
    request.vouchersAmount = 100;
    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Crédito");
    coupon.grossAmount = coupon.netAmount = 100;
    coupon.transactionDate = coupon.estimatedSettlementDate = DateTime::now();
    request.cardCoupon = coupon;

    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration saves a sale of its own, so it needs a new id; the rest of the request
        // stays the same.
        request.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const PreparedSale prepared = prepareSale(request, std::nullopt);
        state.ResumeTiming();
        // Only this call is timed: the transaction from its opening until write returns, without
        // the preparation of the sale.
        db->write([&](WriteTxn &txn) { benchmark::DoNotOptimize(saveSaleRecords(txn, prepared)); });
    }
}
BENCHMARK(xReceiptWriteTransaction)->Apply(configure);

} // namespace

// Creates no Qt application object, as neither benchmark shows a window or runs an event loop.
int main(int argc, char **argv)
{
    const BenchClock clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
