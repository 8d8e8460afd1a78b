// Cash screen benchmark: the receipts list of a shift of 2,000 receipts, shown (model filled,
// counts and the first screenful painted) and refiltered by one search keystroke.
#include "treasury/screens/cash/ShiftReceiptsList.h"
#include "support/BenchClock.h"
#include "treasury/screens/cash/ShiftReceiptsModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>

namespace {

// Ids fall as i grows, from count down to 1, so the list starts with the highest id.
QList<Sale> shiftOf(int count)
{
    const QStringList methods{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Débito"),
                              QStringLiteral("Transferencia")};
    QList<Sale> sales;
    for (int i = 0; i < count; ++i) {
        Sale sale = initSale();
        sale.id = count - i;
        // Hours run from 9 to 18 and minutes from 0 to 59: i = 75 is dated 14:15.
        sale.date = DateTime::fromLocal(2026, 6, 10, 9 + i % 10, i % 60);
        // Every 25th total is negative, 80 of the 2,000, so the list also has amounts below zero
        // to show.
        sale.total = i % 25 == 0 ? -120.0 : 100.0 + i;
        sale.isFiscal = i % 3 == 0;
        // The same remainder picks the method and the fiscal flag, so the fiscal sales are exactly
        // the cash ones.
        sale.paymentMethod = methods[i % 3];
        sale.clientName = QStringLiteral("Cliente %1").arg(i);
        sale.clientDocument = QStringLiteral("20%1").arg(10000000 + i);
        if (sale.isFiscal)
            sale.cae = QStringLiteral("7500000%1").arg(1000000 + i);
        for (int line = 0; line < 3; ++line)
            sale.items.append(initSaleItem());
        sales.append(sale);
    }
    return sales;
}

struct ReceiptsScreen
{
    // Must stay above the list, which is constructed from it and destroyed before it.
    StateHolder<QList<Sale>> sales{[] { return shiftOf(2000); }};
    ShiftReceiptsList list{sales, [] { return true; }};

    ReceiptsScreen() { list.resize(750, 900); }

    void paintFirstScreenful()
    {
        // Rendering into a pixmap of the list's own size paints the view without a window on
        // screen.
        QPixmap pixmap(750, 900);
        list.view()->render(&pixmap, QPoint(), QRegion(0, 0, 750, 900));
    }
};

void BM_ShowShiftReceipts(benchmark::State &state)
{
    ReceiptsScreen screen;
    for (auto _ : state) {
        screen.sales.invalidate(); // the list reads the shift again and fills its model
        screen.paintFirstScreenful();
    }
}
BENCHMARK(BM_ShowShiftReceipts)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State &state)
{
    ReceiptsScreen screen;
    // Found by object name; findChild returns null if no child has it, so the name must match the
    // list's search field.
    QLineEdit *search = screen.list.findChild<QLineEdit *>(QStringLiteral("receiptsSearch"));
    bool longer = false;
    for (auto _ : state) {
        // The text alternates because a line edit signals a change just when its text differs.
        search->setText(longer ? QStringLiteral("cliente 12") : QStringLiteral("cliente 1"));
        longer = !longer;
        screen.paintFirstScreenful();
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    // QApplication keeps references to these arguments, so they live as long as main. The
    // offscreen platform needs no display, and the command line stays free for the benchmark
    // flags.
    char *appArgv[] = {argv[0], platform, offscreen, nullptr};
    int appArgc = 3;
    QApplication app(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
