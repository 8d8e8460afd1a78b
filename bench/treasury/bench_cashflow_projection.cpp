// Finance hub benchmark: the cash-flow projection over 5,000 cheques, 20,000 card coupons
// and 5,000 due purchase orders of 2,000 suppliers (half of them owed).
#include "treasury/finance/CashflowProjection.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

namespace {

// Built from index arithmetic alone, so each run projects the same records.
struct Sources
{
    QList<CheckRecord> cheques;
    QList<CardTransaction> coupons;
    QList<PurchaseOrder> orders;
    QList<Supplier> owed;

    Sources()
    {
        const DateTime start = DateTime::fromLocal(2026, 6, 10);
        // One day in microseconds. Being 64-bit, it widens the day offsets multiplied by it below.
        constexpr qint64 day = 86'400'000'000;
        for (int i = 0; i < 5000; ++i) {
            CheckRecord cheque;
            cheque.id = i + 1;
            cheque.amount = 1000 + i;
            cheque.bank = QStringLiteral("Galicia");
            cheque.checkNumber = QString::number(100000 + i);
            cheque.issuerName = QStringLiteral("Emisor %1").arg(i);
            cheque.checkType = i % 4 == 0 ? CheckType::Own : CheckType::ThirdParty;
            // Cycles through the statuses, which relies on their values running from 0 without
            // gaps.
            cheque.status = CheckStatus(i % kCheckStatusMemberCount);
            // Multiplying by a number that shares no factor with 365 scatters neighbours over the
            // year: i = 1 falls on day 254, i = 2 on day 143. Any 365 cheques in a row cover each
            // day once.
            cheque.paymentDate = start.addMicroseconds((i * 7919 % 365) * day);
            cheques.append(cheque);

            PurchaseOrder order;
            order.id = i + 1;
            // Suppliers 1 to 1000 get three orders, the others two.
            order.supplierId = i % 2000 + 1;
            order.total = 500 + i;
            order.invoiceNumber = QStringLiteral("A-%1").arg(i);
            // The product peaks near 524 million, still within an int.
            order.dueDate = start.addMicroseconds((i * 104729 % 200) * day);
            orders.append(order);
        }
        for (int i = 0; i < 20000; ++i) {
            CardTransaction coupon = initCardTransaction();
            coupon.id = i + 1;
            // 6,667 coupons are settled and 13,333 pending.
            coupon.status = i % 3 == 0 ? QStringLiteral("settled") : QStringLiteral("pending");
            coupon.cardBrand = QStringLiteral("Visa");
            coupon.cardType = QStringLiteral("Crédito");
            coupon.netAmount = 95 + i % 50;
            coupon.installments = i % 6 + 1;
            coupon.estimatedSettlementDate = start.addMicroseconds((i * 31 % 60) * day);
            coupons.append(coupon);
        }
        // Steps of two give the odd ids 1 to 1999, so 2,500 of the 5,000 orders belong to an owed
        // supplier.
        for (int i = 0; i < 2000; i += 2) {
            Supplier supplier = initSupplier();
            supplier.id = i + 1;
            supplier.balance = 1000;
            owed.append(supplier);
        }
    }
};

void BM_BuildCashflowProjection(benchmark::State &state)
{
    // Built once outside the loop, so the time is that of the projection alone.
    const Sources sources;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildCashflowProjection(sources.cheques, sources.coupons,
                                                         sources.orders, sources.owed));
}
BENCHMARK(BM_BuildCashflowProjection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The bench clock starts on the same day the sources are dated from, so due dates run from the
    // current day onwards.
    const BenchClock clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
