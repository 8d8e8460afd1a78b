// Clients module benchmark: a search keystroke in a directory of 20,000 clients, and the
// receipts tab of a client with 5,000 five-line receipts, shown and refiltered. Each
// iteration ends with the first screenful painted.
#include "partners/PartnersFixture.h"

#include "partners/screens/clients/ClientProfileScreen.h"
#include "partners/screens/clients/ClientReceiptsTab.h"
#include "partners/screens/clients/ClientsDirectoryScreen.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

namespace {

// render() draws the widget and its children synchronously, so the screen need not be shown and no
// event loop has to run. The pixmap takes the screen's size, so the resize() in each benchmark
// decides how much is painted.
void paintFirstScreenful(QWidget &screen)
{
    QPixmap pixmap(screen.size());
    screen.render(&pixmap);
}

void storeClients(PartnersFixture &f, int count)
{
    f.db().write([&](WriteTxn &txn) {
        for (int i = 0; i < count; ++i) {
            Client client = initClient();
            client.name = QStringLiteral("Cliente %1 Pérez").arg(i);
            // Adding 10000000 keeps the width constant and each number distinct: client 5 gets
            // 2010000005. Every fourth client has a balance, 5,000 of the 20,000.
            client.documentNumber = QStringLiteral("20%1").arg(10000000 + i);
            client.accountType = QStringLiteral("Consumidor Final");
            client.balance = i % 4 == 0 ? 1500.5 : 0;
            clientCollection(f.db()).put(txn, client);
        }
    });
}

// The client is stored first because its id goes into every receipt.
Client clientWithReceipts(PartnersFixture &f, int count)
{
    const Client client = f.client(QStringLiteral("Ana Gómez"), QStringLiteral("27-1"), 500);
    f.db().write([&](WriteTxn &txn) {
        for (int i = 0; i < count; ++i) {
            Sale sale = initSale();
            sale.clientId = client.id;
            // Receipts are one minute apart. The cast matters: in 32-bit int the product would
            // overflow from i = 36 on (2,160,000,000).
            sale.date = PartnersFixture::at(9, 0).addMicroseconds(qint64(i) * 60'000'000);
            // Every twentieth total is negative, 250 among 5,000 receipts.
            sale.total = i % 20 == 0 ? -150.0 : 100.0 + i;
            sale.isFiscal = i % 3 == 0;
            sale.paymentMethod = i % 2 ? QStringLiteral("Efectivo")
                                       : QStringLiteral("Cuenta Corriente");
            if (sale.isFiscal) {
                sale.invoiceLetter = QStringLiteral("B");
                sale.pointOfSale = 3;
                sale.invoiceNumber = i;
                sale.cae = QStringLiteral("7500000%1").arg(1000000 + i);
            }
            for (int line = 0; line < 5; ++line) {
                SaleItem item = initSaleItem();
                // The names in one receipt are 37 apart, so they are all different: i = 10 gives
                // Producto 10, 47, 84, 121 and 158. Over all receipts they range from 0 to 197.
                item.productName = QStringLiteral("Producto %1").arg(line * 37 + i % 50);
                item.quantity = 1 + line;
                item.subtotal = 20.0 * (1 + line);
                sale.items.append(item);
            }
            Collection<Sale>(f.db()).put(txn, sale);
        }
    });
    return client;
}

void BM_DirectorySearchKeystroke(benchmark::State &state)
{
    PartnersFixture f;
    storeClients(f, 20000);
    ClientsDirectoryScreen screen(f.partners());
    screen.resize(900, 800);
    auto *search = screen.findChild<QLineEdit *>(QStringLiteral("clientSearch"));
    // The text has to differ each time, as QLineEdit does not emit textChanged when given the text
    // it already holds. The flag alternates between adding and removing the final 2.
    bool longer = false;
    for (auto _ : state) {
        search->setText(longer ? QStringLiteral("cliente 12") : QStringLiteral("cliente 1"));
        longer = !longer;
        paintFirstScreenful(screen);
    }
}
BENCHMARK(BM_DirectorySearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_ShowReceiptsTab(benchmark::State &state)
{
    PartnersFixture f;
    const Client client = clientWithReceipts(f, 5000);
    ClientProfileScreen screen(f.partners(), client);
    screen.resize(1200, 800);
    for (auto _ : state) {
        // Without this, later iterations would only repaint the receipts already held.
        f.partners().clientSales(client.id).invalidate(); // read again, counted and listed
        paintFirstScreenful(screen);
    }
}
BENCHMARK(BM_ShowReceiptsTab)->Unit(benchmark::kMillisecond);

void BM_ReceiptsSearchKeystroke(benchmark::State &state)
{
    PartnersFixture f;
    const Client client = clientWithReceipts(f, 5000);
    ClientProfileScreen screen(f.partners(), client);
    screen.resize(1200, 800);
    // Searched for within the tab, not the whole profile screen. As in the directory benchmark,
    // the two texts alternate so that every iteration changes the filter.
    auto *search = screen.receiptsTab()->findChild<QLineEdit *>(QStringLiteral("receiptSearch"));
    bool longer = false;
    for (auto _ : state) {
        search->setText(longer ? QStringLiteral("producto 12") : QStringLiteral("producto 1"));
        longer = !longer;
        paintFirstScreenful(screen);
    }
}
BENCHMARK(BM_ReceiptsSearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    // Qt gets its own argument list, so the program's arguments go untouched to the benchmark
    // library. QApplication keeps references to the count and the array, so both are locals of
    // main declared before it and outlive it. The count of 3 leaves out the closing null.
    char *appArgv[] = {argv[0], platform, offscreen, nullptr};
    int appArgc = 3;
    QApplication app(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
