// A checkout that a test ends with SIGKILL while ARCA holds its request, as a cashier's
// program killed in the middle of a sale: it opens the profile database and asks ARCA (the
// test's local fake) for a Factura B of one unit of the product, whose answer never comes.
// Arguments: database, pending folder, ticket folder, WSAA and WSFE addresses, certificate,
// key, product id.
#include "support/SalesTestFixture.h"

#include "pos/sales/ArcaInvoiceAuthorizer.h"

#include "data/CollectionRegistry.h"
#include "fiscal/ArcaSettings.h"
#include "fiscal/wsaa/TicketStore.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QCoro::Task<> checkout(SalesService &sales, SaleRequest request)
{
    const SaleOutcome outcome = co_await sales.completeSale(std::move(request));
    std::fprintf(stderr, "the checkout ended: %s\n", qPrintable(outcome.outcome.message));
    QCoreApplication::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 9)
        return 2;
    ArcaSettings settings;
    settings.wsaaTestingUrl = QUrl(args[4]);
    settings.wsfeTestingUrl = QUrl(args[5]);
    settings.qrBaseUrl = QStringLiteral("https://qr.example/fe/qr/?p=");
    ArcaSettings::setInstance(&settings);
    TicketStore tickets(args[3]);
    TicketStore::setInstance(&tickets);

    std::unique_ptr<Database> db = Database::open(args[1]);
    ensureRegisteredCollections(*db);
    const std::optional<Product> product = productCollection(*db).get(args[8].toLongLong());
    if (!product)
        return 3;
    ArcaInvoiceAuthorizer arca;
    RecordingAfterSalePushes pushes;
    SalesService sales(
        *db, [](const QString &) { return true; }, [] { return std::optional<User>(); }, arca,
        &pushes, args[2]);
    SaleRequest request = invoice({cartLine(*product, 1)});
    request.settings.taxId = QStringLiteral("20-12345678-6");
    request.settings.certificatePath = args[6];
    request.settings.privateKeyPath = args[7];
    checkout(sales, request);
    return app.exec();
}
