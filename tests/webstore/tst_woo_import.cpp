// The import of the shop's products against the fake shop: what a new and a known product
// receive, the page rules (duplicates, codes), stock the shop does not manage, the errors and
// their log entries, a failing later page, one import at a time, and what is sent before.

#include "WooShopFixture.h"

#include "support/ProductSamples.h"
#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"

#include "catalog/editor/ProductImages.h"
#include "data/ProductQueries.h"
#include "data/StockMovement.h"
#include "data/StockMovementQueries.h"
#include "data/TaxonomyItemQueries.h"
#include "pos/sales/SalesService.h"
#include "sync/SyncLog.h"
#include "webstore/woo/WooCommerceService.h"

#include <QBuffer>
#include <QCoroTask>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTest>
#include <QTimer>

namespace {

// These two texts are compared with the returned message and, behind the prefix "WooCommerce: ",
// with the log entry, so a new wording in the service needs the same change here.
const QString kNotConfigured = QStringLiteral(
    "WooCommerce no está configurado: faltan la URL, el Consumer Key/Secret o el interruptor \"Habilitar "
    "Sincronización\". Completá Ajustes → Integraciones y presioná Guardar Cambios.");
const QString kEmptyShop = QStringLiteral("La tienda no devolvió productos: verificá que la tienda tenga productos o "
                                          "que la API key apunte a la tienda correcta.");

// A stored product, sold here, with the fields the import reads.
Product localProduct(const QString &barcode, double stock, std::optional<QString> wooId = std::nullopt)
{
    // The third argument is the price: knownProducts() expects 900 to survive where the shop sends
    // no price, and uses the same 900 on the shop's side where nothing may differ.
    Product p = sampleProduct(QStringLiteral("Local ") + barcode, barcode, 900);
    p.stock = stock;
    p.wooCommerceId = std::move(wooId);
    p.syncId = QStringLiteral("sync-") + barcode;
    // Starting as synced lets a test tell a record the import wrote, which turns to unsynced, from
    // one it left alone.
    p.isSynced = true;
    // A fixed moment in the past, so a write by the import is certain to carry a later time and an
    // untouched record can be compared for equality.
    p.lastUpdated = DateTime::fromMicrosecondsSinceEpoch(1704164645678000LL);
    return p;
}

} // namespace

// Each test builds its own WooShopFixture. The exact counts of log entries, movements and products
// rest on nothing being left over from another test or data row.
class WooImportTest : public QObject
{
    Q_OBJECT

private:
    // waitFor() spins an event loop until the coroutine ends, so delayed answers and single-shot
    // timers set up before the call still fire while the import runs.
    static WooResult runImport(WooShopFixture &f) { return QCoro::waitFor(f.service().importFromWooCommerce()); }

    // The shop's number is compared as text, because the link is kept as a string in the product;
    // nullopt means no record carries that id.
    static std::optional<Product> byWooId(WooShopFixture &f, int id)
    {
        return filterProductsByWooCommerceId(productCollection(f.db()).query(), QString::number(id)).first();
    }

    // Reads the entries back from the fixture's preferences, so the tests check what was stored
    // and not just the message the call returned.
    static QList<SyncLogEntry> log(WooShopFixture &f) { return readSyncLog(f.preferences(), QStringLiteral("prueba")); }

    // No order is asked for here, yet knownProducts() reads at(0) as the opening entry and at(1)
    // as the change. Those checks rest on the order in which the query gives the rows.
    static QList<StockMovement> movementsOf(WooShopFixture &f, qint64 productId)
    {
        return filterStockMovementsByProductId(stockMovementCollection(f.db()).query(), productId).all();
    }

private Q_SLOTS:
    void notConfiguredOrRefusedAddress_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("switch off") << false << QString() << kNotConfigured;
        QTest::newRow("blank address") << true << QStringLiteral("   ") << kNotConfigured;
        QTest::newRow("http shop") << true << QStringLiteral("http://tienda.com.ar")
                                   << QStringLiteral("La URL de la tienda debe empezar con https://.");
    }
    void notConfiguredOrRefusedAddress()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, url);
        QFETCH(QString, message);
        WooShopFixture f;
        f.connectShop(enabled, url);
        // The shop does have something to import, so the zero requests checked below come from the
        // refusal and not from an empty shop.
        f.shop().addProduct(FakeWooShop::sampleProduct(QStringLiteral("Yerba"), QStringLiteral("779"),
                                                       QStringLiteral("100"), 3));
        const WooResult result = runImport(f);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        // The settings are judged before the network is used: not even a first page may be asked
        // for.
        QCOMPARE(f.shop().http().requests().size(), 0);
        const QList<SyncLogEntry> entries = log(f);
        // One refusal leaves exactly one entry, marked as an error.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().message, QStringLiteral("WooCommerce: ") + message);
        QVERIFY(entries.first().isError);
    }

    // Local products go out before the shop is read, so even an import that ends with the
    // empty-shop error has already sent what was waiting.
    void emptyShopStillSendsFirst()
    {
        WooShopFixture f;
        QStringList sent;
        // Replaces the two pushes, first the one for taxonomy items and then the one for products,
        // with recorders that share one list and so keep the order across both. They hold the list
        // by reference, which works because runImport() returns after the import is over.
        f.service().setCatalogPushes(
            {[&](TaxonomyItem item) -> QCoro::Task<> {
                 sent << item.type + QLatin1Char(':') + item.name;
                 // Without a co_return or co_await in its body the lambda would be no coroutine
                 // and would have no task to hand back.
                 co_return;
             },
             [&](Product product) -> QCoro::Task<> {
                 sent << QStringLiteral("product:") + product.barcode;
                 co_return;
             }});
        // It has no shop id, which is what makes it a product to send.
        f.f().profile().store(localProduct(QStringLiteral("A1"), 2));
        const WooResult result = runImport(f);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, kEmptyShop);
        QCOMPARE(sent, QStringList{QStringLiteral("product:A1")});
        // An empty answer must not be taken as a reason to remove local products.
        QCOMPARE(productCollection(f.db()).count(), 1);
        QCOMPARE(log(f).first().message, QStringLiteral("WooCommerce: ") + kEmptyShop);
        QVERIFY(log(f).first().isError);
    }

    // Five listings describe four shop products. They cover decoded text, decimal commas, mixed
    // category forms, a code used twice, and a product that arrives with neither name, code nor
    // quantity.
    void newProducts()
    {
        WooShopFixture f;
        FakeWooShop &shop = f.shop();
        QJsonObject full = FakeWooShop::sampleProduct(QStringLiteral("Té &amp; Café"), QStringLiteral("T-1"),
                                                      QString(), 4);
        // The comma is read as the decimal sign: "1250,50" has to arrive as 1250.5, and the weight
        // "0,5" further down as 0.5.
        full.insert(QStringLiteral("price"), QStringLiteral("1250,50"));
        full.insert(QStringLiteral("description"), QStringLiteral("<p>Rico</p>"));
        // The second entry differs from the first in case alone and must not become a second
        // category of the product. The third is a bare string with spaces around it instead of an
        // object with a name, and is accepted after trimming.
        full.insert(QStringLiteral("categories"),
                    QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Bebidas &amp; Más")}},
                               QJsonObject{{QStringLiteral("name"), QStringLiteral("bebidas &amp; más")}},
                               QStringLiteral(" Infusiones ")});
        full.insert(QStringLiteral("tags"), QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Oferta")}}});
        // "Marca" is not kept as an attribute: its first option, trimmed, becomes the brand.
        // "Peso" stays an attribute and its options are joined into one line, "Peso: 500 g, 1 kg".
        full.insert(QStringLiteral("attributes"),
                    QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Marca")},
                                           {QStringLiteral("options"), QJsonArray{QStringLiteral(" Taragüí "),
                                                                                  QStringLiteral("Otra")}}},
                               QJsonObject{{QStringLiteral("name"), QStringLiteral("Peso")},
                                           {QStringLiteral("options"), QJsonArray{QStringLiteral("500 g"),
                                                                                  QStringLiteral("1 kg")}}}});
        full.insert(QStringLiteral("weight"), QStringLiteral("0,5"));
        // The empty width counts as 0 and keeps its place, which gives "10x0x5 cm" instead of a
        // text with two measures.
        full.insert(QStringLiteral("dimensions"),
                    QJsonObject{{QStringLiteral("length"), QStringLiteral("10")}, {QStringLiteral("width"), QString()},
                                {QStringLiteral("height"), QStringLiteral("5")}});
        const int fullId = shop.addProduct(full);
        const int twiceId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Mate"), QStringLiteral("DUP"),
                                                                       QStringLiteral("100"), 1));
        shop.addProduct(*shop.product(twiceId)); // the same shop product listed again
        // The same code as Mate but another shop id, so this is a product of its own and needs a
        // barcode of its own.
        const int dupId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Bombilla"), QStringLiteral("DUP"),
                                                                     QStringLiteral("50"), 2));
        const int noSkuId = shop.addProduct(FakeWooShop::sampleProduct(QString(), QString(), QStringLiteral("0"),
                                                                       std::nullopt));
        // With no code, the import falls back to "WOO-" plus the shop id, and this record already
        // holds that barcode. Its link to a different shop id keeps it from being taken for the
        // same product, so the new one has to get a longer code.
        f.f().profile().store(localProduct(QStringLiteral("WOO-%1").arg(noSkuId), 0, QStringLiteral("otro")));

        const WooResult result = runImport(f);
        QVERIFY2(result.ok, qPrintable(result.message));
        // The repeated listing of Mate is not counted: Té & Café, Mate, Bombilla and the unnamed
        // product make 4.
        QCOMPARE(result.message, QStringLiteral("Se importaron/actualizaron 4 productos."));
        QCOMPARE(log(f).first().message, QStringLiteral("WooCommerce: Se importaron/actualizaron 4 productos."));

        const Product tea = *byWooId(f, fullId);
        QCOMPARE(tea.name, QStringLiteral("Té & Café"));
        QCOMPARE(tea.barcode, QStringLiteral("T-1"));
        QCOMPARE(tea.price, 1250.5);
        QCOMPARE(tea.stock, 4.0);
        QCOMPARE(tea.description, std::optional<QString>(QStringLiteral("<p>Rico</p>")));
        QCOMPARE(tea.categories, std::optional<QStringList>(QStringList{QStringLiteral("Bebidas & Más"), QStringLiteral("Infusiones")}));
        // The single category is the first of the list, in the spelling the product met first.
        QCOMPARE(tea.category, std::optional<QString>(QStringLiteral("Bebidas & Más")));
        QCOMPARE(tea.tags, std::optional<QStringList>(QStringList{QStringLiteral("Oferta")}));
        QCOMPARE(tea.brand, std::optional<QString>(QStringLiteral("Taragüí")));
        QCOMPARE(tea.attributes, std::optional<QStringList>(QStringList{QStringLiteral("Peso: 500 g, 1 kg")}));
        QCOMPARE(tea.weight, std::optional<double>(0.5));
        QCOMPARE(tea.dimensions, std::optional<QString>(QStringLiteral("10x0x5 cm")));
        // The new record is left unsynced, so it still counts as a local change to be sent on.
        QVERIFY(!tea.isSynced);
        QVERIFY(tea.syncWithWooCommerce && tea.syncWithNativeStore);
        QCOMPARE(tea.companyId, QStringLiteral("EMPRESA_A"));
        // A new product gets its 4 units directly in the record; unlike a change to a known
        // product, this writes no movement.
        QVERIFY(movementsOf(f, tea.id).isEmpty());

        QCOMPARE(byWooId(f, twiceId)->barcode, QStringLiteral("DUP"));
        const QString dupCode = byWooId(f, dupId)->barcode;
        // "DUP-dup-" has 8 characters and 12 more must follow. The check fixes the length of that
        // ending and not its content.
        QVERIFY2(dupCode.startsWith(QStringLiteral("DUP-dup-")) && dupCode.size() == 8 + 12, qPrintable(dupCode));
        const Product unnamed = *byWooId(f, noSkuId);
        QCOMPARE(unnamed.name, QStringLiteral("Producto importado"));
        // The two marks tell the clashes apart: "-dup-" for a code already used within the shop's
        // listing, "-db-" for one already held by a stored product.
        QVERIFY2(unnamed.barcode.startsWith(QStringLiteral("WOO-%1-db-").arg(noSkuId)), qPrintable(unnamed.barcode));
        // For a new product a missing quantity means 0. A known product keeps its local stock
        // instead, as knownProducts() checks.
        QCOMPARE(unnamed.stock, 0.0);

        QStringList items;
        for (const TaxonomyItem &item : taxonomyItemCollection(f.db()).query().all()) {
            items << item.type + QLatin1Char(':') + item.name;
            // Taxonomy items made by the import are unsynced as well, like the products they came
            // with.
            QVERIFY(!item.isSynced);
        }
        items.sort();
        // The sort compares character codes, so the capital in "Infusiones" comes before the small
        // letter in "bebidas". The stored category has the later spelling although the product
        // shows the first one. Both options of "Marca" become brands although the product takes
        // just "Taragüí", and "Marca" itself does not appear as an attribute.
        QCOMPARE(items, (QStringList{QStringLiteral("attribute:Peso"), QStringLiteral("brand:Otra"),
                                     QStringLiteral("brand:Taragüí"), QStringLiteral("category:Infusiones"),
                                     QStringLiteral("category:bebidas & más"), QStringLiteral("tag:Oferta")}));
        // The key and the secret must not travel in the address; every URL the shop received is
        // checked for both.
        for (const QString &url : shop.receivedUrls())
            QVERIFY2(!url.contains(shop.consumerKey()) && !url.contains(shop.consumerSecret()), qPrintable(url));
    }

    // Six shop products meet seven stored ones, each pair covering one rule. The shop's side is
    // added first because the local records need its ids for their links.
    void knownProducts()
    {
        WooShopFixture f;
        FakeWooShop &shop = f.shop();
        // S1 has no link on the local side, so the code is what joins the two. The empty price and
        // the lower stock show that one field can be kept while another is taken over.
        const int stockId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Local S1"), QStringLiteral("S1"),
                                                                       QString(), 2));
        QJsonObject unmanaged = FakeWooShop::sampleProduct(QStringLiteral("Local S2"), QStringLiteral("S2"),
                                                           QStringLiteral("900"), 3);
        // The quantity 3 is still sent. With stock management off it must be ignored, so the local
        // 5 stays.
        unmanaged.insert(QStringLiteral("manage_stock"), false);
        const int unmanagedId = shop.addProduct(unmanaged);
        QJsonObject noQuantity = FakeWooShop::sampleProduct(QStringLiteral("Local S3"), QStringLiteral("S3"),
                                                            QStringLiteral("900"), std::nullopt);
        // Here the field is absent altogether, not null, and that too means the shop says nothing
        // about stock.
        noQuantity.remove(QStringLiteral("stock_quantity"));
        const int noQuantityId = shop.addProduct(noQuantity);
        // Name, code, price and stock are the same as in localProduct(), so the import finds no
        // difference to write.
        const int sameId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Local S4"), QStringLiteral("S4"),
                                                                      QStringLiteral("900"), 10));
        // This one is linked to the local S5, while its code S6 belongs to another local product.
        // The link has to win over the code.
        const int takenSkuId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Renamed"), QStringLiteral("S6"),
                                                                          QStringLiteral("900"), 10));
        const int deletedId = shop.addProduct(FakeWooShop::sampleProduct(QStringLiteral("Vuelve"), QStringLiteral("S7"),
                                                                         QStringLiteral("10"), 1));

        const Product bySku = f.f().profile().store(localProduct(QStringLiteral("S1"), 5));
        const Product notManaged = f.f().profile().store(localProduct(QStringLiteral("S2"), 5, QString::number(unmanagedId)));
        const Product noStock = f.f().profile().store(localProduct(QStringLiteral("S3"), 5, QString::number(noQuantityId)));
        const Product same = f.f().profile().store(localProduct(QStringLiteral("S4"), 10, QString::number(sameId)));
        const Product holder = f.f().profile().store(localProduct(QStringLiteral("S6"), 1));
        const Product linked = f.f().profile().store(localProduct(QStringLiteral("S5"), 10, QString::number(takenSkuId)));
        Product gone = localProduct(QStringLiteral("S7"), 1, QString::number(deletedId));
        gone.isDeleted = true;
        // store() gives back the record with its id, which is needed to look it up after the
        // import.
        gone = f.f().profile().store(gone);

        const WooResult result = runImport(f);
        QVERIFY2(result.ok, qPrintable(result.message));
        const Collection<Product> products = productCollection(f.db());

        const Product stocked = *products.get(bySku.id);
        QCOMPARE(stocked.wooCommerceId, std::optional<QString>(QString::number(stockId)));
        QCOMPARE(stocked.price, 900.0); // the shop's empty price keeps the local one
        QCOMPARE(stocked.stock, 2.0);
        QVERIFY(!stocked.isSynced);
        QList<StockMovement> moves = movementsOf(f, bySku.id);
        // The product had no history, so its 5 units are first put down as an opening entry. The
        // shop's 2 is then recorded as the difference, 2 - 5 = -3, which leaves 2.
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves.at(0).description, QStringLiteral("Stock base"));
        QCOMPARE(moves.at(1).description, QStringLiteral("Stock desde WooCommerce"));
        QCOMPARE(moves.at(1).quantityChange, -3.0);
        QCOMPARE(moves.at(1).resultingStock, 2.0);

        // Where the shop says nothing about stock not even the opening entry may appear, since it
        // belongs to a change that did not happen.
        for (const Product &kept : {notManaged, noStock}) {
            QCOMPARE(products.get(kept.id)->stock, 5.0);
            QVERIFY(movementsOf(f, kept.id).isEmpty());
        }

        const Product unchanged = *products.get(same.id);
        // An import without differences must not touch the record. A needless write would mark it
        // as unsynced and give it a newer time, and so send it out again for nothing.
        QVERIFY(unchanged.isSynced);
        QCOMPARE(unchanged.lastUpdated, same.lastUpdated);

        const Product renamed = *products.get(linked.id);
        QCOMPARE(renamed.name, QStringLiteral("Renamed"));
        // The other fields follow the shop, but the barcode stays: taking over S6 would leave two
        // local products with the same code.
        QCOMPARE(renamed.barcode, QStringLiteral("S5"));
        QVERIFY(!renamed.isSynced);
        QVERIFY(renamed.lastUpdated > linked.lastUpdated);
        // The shop product was already matched through its id, so the record that merely shares
        // its code gets no link.
        QCOMPARE(products.get(holder.id)->wooCommerceId, std::nullopt);

        const Product back = *products.get(gone.id);
        // A deleted product is still found by its link and updated, but the import does not bring
        // it back.
        QVERIFY(back.isDeleted);
        QCOMPARE(back.name, QStringLiteral("Vuelve"));
        // All seven stored records are still there, the deleted one included, and no shop product
        // was added as an extra record.
        QCOMPARE(products.count(), 7);
    }

    void images()
    {
        WooShopFixture f;
        FakeWooShop &shop = f.shop();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        // The image writer opens the buffer by itself if it is not open yet, so no open() call is
        // needed before saving.
        picture.save(&buffer, "PNG");
        const auto image = [](const QString &src) { return QJsonObject{{QStringLiteral("src"), src}}; };
        QJsonObject shown = FakeWooShop::sampleProduct(QStringLiteral("Con fotos"), QStringLiteral("F1"),
                                                       QStringLiteral("10"), 1);
        // Nothing was uploaded under the second address. That failure has to cost one picture and
        // nothing more: the first becomes the main image, the third the single gallery image, and
        // the import still succeeds.
        shown.insert(QStringLiteral("images"),
                     QJsonArray{image(shop.addUpload(QStringLiteral("frente.png"), png)),
                                image(shop.rootUrl() + QStringLiteral("/wp-content/uploads/falta.png")),
                                image(shop.addUpload(QStringLiteral("lado.png"), png))});
        const int shownId = shop.addProduct(shown);
        QJsonObject broken = FakeWooShop::sampleProduct(QStringLiteral("Local F2"), QStringLiteral("F2"),
                                                        QStringLiteral("900"), 5);
        broken.insert(QStringLiteral("images"),
                      QJsonArray{image(shop.rootUrl() + QStringLiteral("/wp-content/uploads/rota.png"))});
        shop.addProduct(broken);
        Product kept = localProduct(QStringLiteral("F2"), 5);
        // Matched by its code F2, this product already has a picture of its own. The shop's one
        // cannot be downloaded, and the failed download must not clear or replace the local path.
        kept.mainImage = QStringLiteral("/fotos/propia.png");
        kept = f.f().profile().store(kept);

        QVERIFY(runImport(f).ok);
        const Product fresh = *byWooId(f, shownId);
        const QString folder = productImagesFolder();
        // The product stores a path in the local image folder, not the shop's address.
        QVERIFY(fresh.mainImage && fresh.mainImage->startsWith(folder));
        QVERIFY(fresh.mainImage->endsWith(QStringLiteral("frente.png")));
        // The file is as long as the bytes the shop served, so the download was neither cut short
        // nor left empty.
        QCOMPARE(QFile(*fresh.mainImage).size(), png.size());
        QVERIFY(fresh.galleryImages && fresh.galleryImages->size() == 1);
        QVERIFY(fresh.galleryImages->first().endsWith(QStringLiteral("lado.png")));
        QCOMPARE(productCollection(f.db()).get(kept.id)->mainImage, kept.mainImage);
    }

    // The local stock is 10 and the sale takes 2. If the shop also says 10, the result is 10 - 2 =
    // 8. If it says 15, its rise of 5 and the sale both count: 10 + 5 - 2 = 13. Writing the shop's
    // figure over the sale would give 10 or 15 and bring the sold units back.
    void aSaleWhileImagesDownloadStays_data()
    {
        QTest::addColumn<int>("shopStock");
        QTest::addColumn<double>("expected");
        QTest::newRow("shop stock as read") << 10 << 8.0;
        QTest::newRow("shop stock raised") << 15 << 13.0;
    }
    void aSaleWhileImagesDownloadStays()
    {
        QFETCH(int, shopStock);
        QFETCH(double, expected);
        WooShopFixture f;
        FakeWooShop &shop = f.shop();
        const int knownId = shop.addProduct(
            FakeWooShop::sampleProduct(QStringLiteral("Nombre de la tienda"), QStringLiteral("S1"),
                                       QStringLiteral("1200"), shopStock));
        QJsonObject slow = FakeWooShop::sampleProduct(
            QStringLiteral("Con foto"), QStringLiteral("S2"), QStringLiteral("10"), 1);
        // The three bytes "png" are no real picture; what matters here is how long the download
        // takes.
        slow.insert(QStringLiteral("images"),
                    QJsonArray{QJsonObject{{QStringLiteral("src"),
                                            shop.addUpload(QStringLiteral("lenta.png"), "png")}}});
        shop.addProduct(slow);
        // The 800 ms must outlast the 300 ms timer below, and the reading of the product list must
        // be done before that timer fires. Shortening one of the two can move the sale out of the
        // download and leave the test without its subject.
        shop.setDelay("GET", QStringLiteral("/wp-content/uploads/lenta.png"), 800);
        const Product local =
            f.f().profile().store(localProduct(QStringLiteral("S1"), 10, QString::number(knownId)));

        // The counter sells 2 while the import waits for the second product's image.
        RecordingInvoiceAuthorizer arca;
        RecordingAfterSalePushes pushes;
        // The sales service works on the same database as the import, which is what makes the two
        // compete for the product's stock.
        SalesService sales(
            f.db(), [](const QString &) { return true; },
            [] { return std::optional<User>(initUser()); }, arca, &pushes,
            f.f().profile().home().home() + QStringLiteral("/pendientes"));
        // Stays empty if the timer never fires, so the check after the import can tell a sale that
        // did not run from one that was refused.
        std::optional<SaleOutcome> sold;
        QTimer::singleShot(300, [&] {
            SaleRequest request;
            request.syncId = QStringLiteral("venta-durante-la-importacion");
            CartLine line;
            // Read at the moment of the sale, so the cart holds the product as the counter would
            // see it then.
            line.product = *productCollection(f.db()).get(local.id);
            line.quantity = 2;
            line.unitPrice = line.product.price;
            request.lines = {line};
            request.total = 2 * line.unitPrice;
            request.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
            request.paymentMethod = QStringLiteral("Efectivo");
            request.settings = initBusinessProfile();
            // This waits in a nested event loop inside the import's own wait, so the import can
            // also go on while the sale is being completed.
            sold = QCoro::waitFor(sales.completeSale(request));
        });
        QVERIFY(runImport(f).ok);
        QVERIFY(sold && sold->sale);

        const Product after = *productCollection(f.db()).get(local.id);
        QCOMPARE(after.name, QStringLiteral("Nombre de la tienda"));
        QCOMPARE(after.price, 1200.0);
        QCOMPARE(after.stock, expected);
        // The movements must add up to the stock in the record, so neither the sale nor the shop's
        // change may be missing from the history or entered twice.
        double sum = 0;
        for (const StockMovement &movement : movementsOf(f, local.id))
            sum += movement.quantityChange;
        QCOMPARE(sum, expected);
    }

    void failingThirdPageKeepsTheFirstTwo()
    {
        WooShopFixture f;
        // Two pages hold 200 products, so 250 are needed for a third page to have something on it.
        for (int n = 1; n <= 250; ++n)
            f.shop().addProduct(FakeWooShop::sampleProduct(QStringLiteral("P%1").arg(n), QStringLiteral("P%1").arg(n),
                                                           QStringLiteral("10"), n));
        f.shop().failProductsPage(3, 500);
        const WooResult result = runImport(f);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("La API de WooCommerce respondió con error HTTP 500. Se importaron 200 "
                                                "productos antes del error."));
        // Pages are stored as they come in and are not rolled back: the 200 of the first two
        // remain, and the message gives the same number.
        QCOMPARE(productCollection(f.db()).count(), 200);
        QCOMPARE(log(f).first().message, QStringLiteral("WooCommerce: ") + result.message);
        QVERIFY(log(f).first().isError);
    }

    void brokenAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("credentials") << 401
                                     << QStringLiteral("Credenciales rechazadas (HTTP 401): revisá el Consumer Key y "
                                                       "Secret y que la clave REST API tenga permisos de Lectura (Read).");
        // The 0 is no HTTP status; it tells the test to drop the connection instead of answering.
        QTest::newRow("no answer") << 0 << QStringLiteral("No se pudo conectar con WooCommerce: El servidor no respondió.");
    }
    void brokenAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        WooShopFixture f;
        f.shop().addProduct(FakeWooShop::sampleProduct(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("1"), 1));
        if (status == 0) { // the network layer tries a dropped GET once more
            f.shop().http().enqueue(ScriptedAnswer::dropConnection());
            f.shop().http().enqueue(ScriptedAnswer::dropConnection());
        }
        else
            f.shop().failNext("GET", QStringLiteral("/wc/v3/products"), status);
        const WooResult result = runImport(f);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        // An error on the first page leaves no half-made product behind.
        QCOMPARE(productCollection(f.db()).count(), 0);
        QVERIFY(log(f).first().isError);
    }

    // The second call joins the import already under way and gets its result, instead of reading
    // the shop and changing the stock once more.
    void twoImportsAtOnceRunOnce()
    {
        WooShopFixture f;
        f.shop().addProduct(FakeWooShop::sampleProduct(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("1"), 4));
        f.f().profile().store(localProduct(QStringLiteral("P"), 1));
        // The delay keeps the first import waiting for its page while the second one is started.
        f.shop().setDelay("GET", QStringLiteral("/wc/v3/products"), 150);
        std::optional<WooResult> first, second;
        // Each result is written through a reference when its import ends, so both optionals and
        // the lambda itself have to live until the wait below is over.
        auto run = [&f](std::optional<WooResult> &out) -> QCoro::Task<> {
            out = co_await f.service().importFromWooCommerce();
        };
        // A QCoro task starts running at once and goes on after its handle is dropped, so both
        // imports are under way before the wait begins.
        static_cast<void>(run(first));
        static_cast<void>(run(second));
        QVERIFY(QTest::qWaitFor([&] { return first && second; }, 10000));
        QCOMPARE(second->message, first->message);
        QCOMPARE(f.shop().requestsTo("GET", QStringLiteral("/wc/v3/products")).size(), 2); // page 1, empty page 2
        const Product product = *filterProductsByBarcode(productCollection(f.db()).query(), QStringLiteral("P")).first();
        QCOMPARE(product.stock, 4.0);
        const QList<StockMovement> moves = movementsOf(f, product.id);
        // The opening entry of 1 and a single change of 4 - 1 = 3. Two separate runs over the same
        // page could have entered that change twice.
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves.last().quantityChange, 3.0);
        QVERIFY(runImport(f).ok); // a later start runs again
    }

    // Of what is stored, live categories, brands and tags go out first, then live products that
    // take part in the shop and have no link yet. Attributes, deleted records, linked products and
    // those with the shop switched off stay behind.
    void sendsLiveTaxonomyAndUnlinkedProductsFirst()
    {
        WooShopFixture f;
        f.shop().addProduct(FakeWooShop::sampleProduct(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("1"), 4));
        // Class template deduction turns the literals into const char*, so names of different
        // length still give tuples of one type, as the braced list requires.
        for (const auto &[type, name, deleted] :
             {std::tuple{"category", "Bebidas", false}, std::tuple{"category", "Vieja", true},
              std::tuple{"attribute", "Color", false}, std::tuple{"brand", "Acme", false},
              std::tuple{"tag", "Oferta", false}}) {
            TaxonomyItem item = initTaxonomyItem();
            item.companyId = QStringLiteral("EMPRESA_A");
            item.type = QString::fromLatin1(type);
            item.name = QString::fromLatin1(name);
            item.normalized = item.name.toLower();
            item.isDeleted = deleted;
            f.f().profile().store(item);
        }
        Product quiet = localProduct(QStringLiteral("Q"), 1);
        quiet.syncWithWooCommerce = false;
        f.f().profile().store(quiet);
        f.f().profile().store(localProduct(QStringLiteral("FAIL"), 1));
        // A link that is present but empty counts as no link, so this product is sent.
        f.f().profile().store(localProduct(QStringLiteral("E"), 1, QString()));
        f.f().profile().store(localProduct(QStringLiteral("L"), 1, QStringLiteral("55")));
        Product removed = localProduct(QStringLiteral("R"), 1);
        removed.isDeleted = true;
        f.f().profile().store(removed);

        QStringList sent;
        f.service().setCatalogPushes(
            {[&](TaxonomyItem item) -> QCoro::Task<> {
                 sent << item.type + QLatin1Char(':') + item.name;
                 co_return;
             },
             [&](Product product) -> QCoro::Task<> {
                 sent << QStringLiteral("product:") + product.barcode;
                 // The name is noted before the refusal is thrown, so the list shows the attempt.
                 // One refused product must stop neither the next one, E, nor the import that
                 // follows.
                 if (product.barcode == QStringLiteral("FAIL"))
                     throw MessageError(QStringLiteral("rechazado"));
                 co_return;
             }});
        QVERIFY(runImport(f).ok);
        QCOMPARE(sent, (QStringList{QStringLiteral("category:Bebidas"), QStringLiteral("brand:Acme"),
                                    QStringLiteral("tag:Oferta"), QStringLiteral("product:FAIL"),
                                    QStringLiteral("product:E")}));
    }
};

QTEST_MAIN(WooImportTest)
#include "tst_woo_import.moc"
