// The "Ventas" tab against the fake bridge: the order cards with their chips, facts, items,
// errors and buttons, the load with its shipments, and the actions: taking the orders in as
// sales, copying the shipments, creating a shipment, one action at a time.

#include "MarketplaceScreenFixture.h"

#include "support/ProductSamples.h"
#include "support/RecordingPrintSink.h"

#include "data/SaleQueries.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

namespace {

// The orders carry their items as JSON text inside a string field, not as a nested array, so the
// samples have to be serialised the same way.
QString itemsText(const QJsonArray &items)
{
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

// Fills in only what the caller left out, so a test names just the fields it is about. The
// defaults agree with each other: 2 units at 605 make the total of 1210. Item MLA-Y is the one
// init() links to the stored product.
QJsonObject order(qint64 number, QJsonObject extra = {})
{
    extra.insert("meli_order_id", number);
    // contains() is also true for an explicit null, so a caller can pass a null status without
    // getting "paid".
    if (!extra.contains("status"))
        extra.insert("status", "paid");
    if (!extra.contains("items_json"))
        extra.insert("items_json",
                     itemsText({QJsonObject{{"item_id", "MLA-Y"}, {"title", "Yerba"}, {"quantity", 2},
                                            {"unit_price", 605}}}));
    extra.insert("buyer_nickname", extra.value("buyer_nickname").toString("COMPRADOR1"));
    if (!extra.contains("total_amount"))
        extra.insert("total_amount", 1210);
    return extra;
}

// The order number is what ties a shipment to its card; the tracking number and receiver are the
// same in all samples.
QJsonObject shipment(qint64 orderNumber, qint64 shipmentNumber, const QString &status)
{
    return {{"meli_order_id", orderNumber}, {"meli_shipment_id", shipmentNumber}, {"status", status},
            {"tracking_number", "TRK1"},   {"receiver", "Córdoba"},             {"shipping_cost", 950}};
}

// A one-page PDF document.
QByteArray pdfLabel()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("MEL44000012AR"));
    // Ending the painter makes the writer finish the document in the buffer before the bytes are
    // returned, instead of leaving that to the destructors.
    painter.end();
    return bytes;
}

} // namespace

// Opening the tab loads the orders and shipments, so most tests set up the bridge first, then
// press a button, wait until the screen is idle and compare the cards, the snack message, the
// stored sales and the requests received. Cards are searched for again after each action, since a
// reload may replace them.
class MeliSalesTabTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MarketplaceScreenFixture> m_f;

    MarketplaceScreenFixture &f() { return *m_f; }
    QString snack() { return f().driver().snackText(); }
    QList<QWidget *> cards() { return f().cards("meliOrderCard"); }
    // Lists the texts of disabled buttons too, so it tells which buttons a card has and not
    // whether they can be pressed.
    QStringList buttonsOf(QWidget *card)
    {
        QStringList shown;
        for (QPushButton *button : card->findChildren<QPushButton *>())
            shown.append(button->text());
        return shown;
    }
    QList<Sale> storedSales() { return saleCollection(f().db()).query().all(); }
    // Index 3 is the sales tab. Data set at the bridge after this call is first seen with the next
    // reload.
    void openTab()
    {
        QVERIFY(f().open());
        QVERIFY(f().openTab(3));
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<MarketplaceScreenFixture>();
        // The product and the bridge's item share the sync id "sync-yerba", which leads from the
        // order's item MLA-Y to the stored product when an order is taken in.
        Product yerba = sampleProduct("Yerba", "7790001", 1500);
        yerba.syncId = "sync-yerba";
        yerba.vatRate = 21;
        f().shell().profile().store(yerba);
        f().bridge().setItems({QJsonObject{{"ml_item_id", "MLA-Y"}, {"product_sync_id", "sync-yerba"}}});
    }
    void cleanup() { m_f.reset(); }

    void hintThenEmptyText()
    {
        // Only the first request is broken. After that failure the tab shows its hint, and after
        // the refresh, which succeeds with no orders, the empty text: not loaded and loaded but
        // empty are two states.
        f().bridge().breakNext("/meli/orders", 1);
        openTab();
        QCOMPARE(snack(), QStringLiteral("El servidor devolvió una respuesta inválida."));
        QVERIFY(f().shown("meliSalesHint"));
        f().click("meliRefresh");
        QVERIFY(f().waitIdle());
        QCOMPARE(f().driver().find<QLabel>("meliSalesEmptyText")->text(),
                 QStringLiteral("Todavía no hay órdenes de Mercado Libre. Cuando alguien compre, la orden "
                                "aparecerá acá para registrarla como venta."));
    }

    void orderChipsAndButtons_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("withShipment");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QStringList>("buttons");
        const QStringList create{"Crear envío"};
        const QStringList shipped{"Etiqueta", "Actualizar estado"};
        QTest::newRow("paid") << QJsonObject{} << false << "paid" << QColor(MeliColors::green) << "Pendiente"
                              << create;
        // The status is compared as it is written: "Paid" is shown unchanged but gets the
        // blue-grey of an unknown status, not the green of "paid".
        QTest::newRow("paid in capitals")
            << QJsonObject{{"status", "Paid"}} << false << "Paid" << QColor(MeliColors::blueGrey) << "Pendiente"
            << create;
        // A cancelled order without a shipment offers no button to create one.
        QTest::newRow("cancelled") << QJsonObject{{"status", "cancelled"}} << false << "cancelled"
                                   << QColor(MeliColors::red) << "Pendiente" << QStringList();
        // With a capital letter the order is not taken as cancelled, so its colour is blue-grey
        // and the buttons of its shipment stay.
        QTest::newRow("Cancelled keeps its buttons")
            << QJsonObject{{"status", "Cancelled"}} << true << "Cancelled" << QColor(MeliColors::blueGrey)
            << "Pendiente" << shipped;
        // The number 1 counts as processed just as true does.
        QTest::newRow("processed as 1")
            << QJsonObject{{"status", "payment_required"}, {"processed", 1}} << true << "payment_required"
            << QColor(MeliColors::orange) << "Venta registrada" << shipped;
        // The null status is a signal to the test, which removes the field altogether; the card
        // then says "unknown".
        QTest::newRow("no status") << QJsonObject{{"status", QJsonValue()}, {"processed", true}} << false
                                   << "unknown" << QColor(MeliColors::blueGrey) << "Venta registrada" << create;
    }
    void orderChipsAndButtons()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, withShipment);
        QFETCH(QColor, color);
        QJsonObject o = order(2001, extra);
        // value() gives undefined, not null, for a missing key, so this is true only for the row
        // that passes null. The other rows keep the status set by order().
        if (extra.value("status").isNull())
            o.remove("status");
        f().bridge().setOrders({o});
        if (withShipment)
            f().bridge().setShipments({shipment(2001, 77, "shipped")});
        openTab();
        QCOMPARE(cards().size(), 1);
        const auto *chip = cards()[0]->findChild<QLabel *>("meliOrderStatus");
        QTEST(chip->text(), "chip");
        // The sheet has to begin with the text colour, in the #rrggbb form that QColor::name()
        // gives.
        QVERIFY2(chip->styleSheet().startsWith("color: " + color.name()), qPrintable(chip->styleSheet()));
        QTEST(cards()[0]->findChild<QLabel *>("meliOrderRegistered")->text(), "registered");
        QTEST(buttonsOf(cards()[0]), "buttons");
    }

    void orderFacts()
    {
        QJsonObject full = order(2001, {{"fees_amount", 145.2}, {"shipping_amount", 950},
                                        {"order_date", "2026-12-30 14:05:00"}, {"last_error", "Sin stock"}});
        // The three items cover the fallbacks in "2× Yerba · 1× MLA-Z · 3× Ítem": the id stands in
        // for a missing title, 1 for a missing quantity, and a general word when there is neither
        // title nor id.
        full.insert("items_json", itemsText({QJsonObject{{"item_id", "MLA-Y"}, {"title", "Yerba"}, {"quantity", 2}},
                                             QJsonObject{{"item_id", "MLA-Z"}},
                                             QJsonObject{{"quantity", 3.0}}}));
        // Odd input on purpose: the number as text is still shown, "nickname" replaces the missing
        // buyer_nickname, a total that is no number becomes a dash, and unreadable items leave out
        // the items label. The error is hidden because the order is already processed.
        QJsonObject bare{{"meli_order_id", "2002"}, {"nickname", "OTRO"}, {"total_amount", "mil"},
                         {"items_json", "[no es json"}, {"processed", true}, {"last_error", "viejo"}};
        f().bridge().setOrders({full, bare});
        // The second shipment names no order, so it must not end up on a card; the second card
        // goes on offering "Crear envío".
        f().bridge().setShipments({shipment(2001, 77, "delivered"), QJsonObject{{"meli_shipment_id", 78}}});
        openTab();
        const QStringList first = texts(cards()[0]);
        for (const QString text :
             {"2001", "Comprador: COMPRADOR1", "Total: $1210.00", "Comisión MELI: $145.20",
              "Envío: $950.00", "Fecha: 2026-12-30 14:05:00", "Envío: delivered · TRK1",
              "Destino: Córdoba", "2× Yerba · 1× MLA-Z · 3× Ítem", "Sin stock"})
            QVERIFY2(first.contains(text), qPrintable(text + " in " + first.join("|")));
        const QStringList second = texts(cards()[1]);
        for (const QString text : {"2002", "Comprador: OTRO", "Total: —"})
            QVERIFY2(second.contains(text), qPrintable(text + " in " + second.join("|")));
        QVERIFY(!cards()[1]->findChild<QLabel *>("meliOrderItems"));
        QVERIFY(!second.contains("viejo"));
        QVERIFY(!cards()[1]->findChild<QLabel *>("meliOrderShipment"));
        QVERIFY(buttonsOf(cards()[1]).contains("Crear envío"));
    }

    // Order 2003 is processed, so 2 of the 3 count as pending.
    void pendingChip()
    {
        f().bridge().setOrders({order(2001), order(2002), order(2003, {{"processed", true}})});
        openTab();
        QCOMPARE(f().driver().find<QLabel>("meliSalesPending")->text(), QStringLiteral("2 pendiente(s)"));
    }

    // The orders still appear when only the shipments fail. The card then looks as if there were
    // no shipment and offers to create one, although the bridge has number 77.
    void aFailedShipmentsCallIsSilent()
    {
        f().bridge().setOrders({order(2001)});
        f().bridge().setShipments({shipment(2001, 77, "shipped")});
        f().bridge().breakNext("/meli/shipments", 1);
        openTab();
        QVERIFY(snack().isEmpty());
        QCOMPARE(buttonsOf(cards()[0]), QStringList{"Crear envío"});
    }

    void aFailedReloadKeepsTheCards()
    {
        f().bridge().setOrders({order(2001)});
        openTab();
        // The refusal carries no text, so the tab's own message is shown, and the card from the
        // first load stays.
        f().bridge().answerNext("/meli/orders", {{"success", false}});
        f().click("meliRefresh");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("No se pudieron cargar las órdenes"));
        QCOMPARE(cards().size(), 1);
    }

    void syncSalesTakesTheOrdersIn()
    {
        f().bridge().setOrders({order(2001), order(2002)});
        openTab();
        // Keeps the action running long enough for the checks on the busy state below.
        f().bridge().setDelay("/meli/orders/received", 150);
        f().click("meliSyncSales");
        QVERIFY(f().screen().sales().busy());
        // A second press meanwhile does nothing.
        QTest::mouseClick(f().driver().find<QPushButton>("meliSyncSales"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // While one action runs the buttons on the cards are locked, and so is the other button of
        // the tab.
        for (QWidget *card : cards())
            for (QPushButton *button : card->findChildren<QPushButton *>())
                QVERIFY(!button->isEnabled());
        QVERIFY(!f().driver().find<QPushButton>("meliSyncShipments")->isEnabled());
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("2 venta(s) importadas a la caja del POS."));
        QCOMPARE(f().driver().snackKind(), SnackKind::Success);
        QCOMPARE(storedSales().size(), 2);
        QCOMPARE(f().salesChanges().size(), 2);
        // One report per order: had the second press started another run, there would be more than
        // two.
        QCOMPARE(f().bridge().bodiesTo("/meli/orders/received").size(), 2);
        // Reloaded: both are registered now.
        for (QWidget *card : cards())
            QCOMPARE(card->findChild<QLabel *>("meliOrderRegistered")->text(), QStringLiteral("Venta registrada"));
        // With both orders registered nothing is pending, and the chip disappears instead of
        // showing 0.
        QVERIFY(!f().shown("meliSalesPending"));
    }

    void syncSalesWithFailures()
    {
        // A quantity of -1 makes this order invalid. The other one must still be stored, so the
        // result is one sale, a warning with both counts, and the reason on the failing card.
        QJsonObject negative = order(2002);
        negative.insert("items_json", itemsText({QJsonObject{{"item_id", "MLA-Y"}, {"quantity", -1}}}));
        f().bridge().setOrders({order(2001), negative});
        openTab();
        f().click("meliSyncSales");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("1 venta(s) importadas, 1 con error (revisá las órdenes marcadas)."));
        QCOMPARE(f().driver().snackKind(), SnackKind::Warning);
        QCOMPARE(storedSales().size(), 1);
        QVERIFY(texts(cards()[1]).contains("La orden tiene cantidades o importes inválidos."));
    }

    void syncSalesRefused()
    {
        // The old fixture is destroyed first; assigning directly would build the new one while the
        // old one still exists. The new fixture has neither the product nor the item from init(),
        // which does not matter here because the action is refused.
        m_f.reset();
        m_f = std::make_unique<MarketplaceScreenFixture>(
            QStringList{"marketplace.view", "marketplace.manage"});
        f().bridge().setOrders({order(2001)});
        openTab();
        f().click("meliSyncSales");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("Tu usuario no tiene permiso para emitir comprobantes en blanco."));
        QCOMPARE(f().driver().snackKind(), SnackKind::Error);
        QVERIFY(storedSales().isEmpty());
        // The refusal comes before any work: nothing is stored and nothing is reported to the
        // bridge.
        QVERIFY(f().bridge().bodiesTo("/meli/orders/received").isEmpty());
    }

    void syncShipmentsCopiesThemIntoTheSales()
    {
        f().bridge().setOrders({order(2001)});
        openTab();
        f().click("meliSyncSales");
        QVERIFY(f().waitIdle());
        // Shipment 77 belongs to the order taken in above. Shipment 78 belongs to order 2999,
        // which has no sale here and is counted in the brackets of the message.
        f().bridge().setShipments({shipment(2001, 77, "shipped"), shipment(2999, 78, "shipped")});
        f().click("meliSyncShipments");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(),
                 QStringLiteral("1 venta(s) actualizadas con datos de envío (1 sin venta local todavía)."));
        // The bridge's "shipped" is stored in the sale as "DESPACHADO".
        QCOMPARE(storedSales().first().shippingStatus, std::optional<QString>("DESPACHADO"));
        QCOMPARE(buttonsOf(cards()[0]), (QStringList{"Etiqueta", "Actualizar estado"}));

        // The same data once more, now through the card's button: the sale already has these
        // values, so 0 are updated, and without order 2999 the brackets drop out.
        f().bridge().setShipments({shipment(2001, 77, "shipped")});
        f().clickInCard("meliOrderCard", 0, "meliOrderUpdateStatus");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("0 venta(s) actualizadas con datos de envío."));
    }

    void createShipment()
    {
        f().bridge().setOrders({order(2001)});
        openTab();
        // Set after the tab was opened, so the card starts without a shipment and has the button
        // to create one. The reload after the action then finds it.
        f().bridge().setShipments({shipment(2001, 77, "ready_to_ship")});
        f().clickInCard("meliOrderCard", 0, "meliOrderCreateShipment");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("Envío creado en Mercado Libre."));
        const QList<QJsonObject> bodies = f().bridge().bodiesTo("/meli/shipment/create");
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies[0].value("meli_order_id").toInteger(), 2001);
        // Reloaded with the new shipment.
        QVERIFY(texts(cards()[0]).contains("Envío: ready_to_ship · TRK1"));
    }

    void aLabelWithoutShipmentNumberAsksNothing()
    {
        f().bridge().setOrders({order(2001)});
        QJsonObject unnumbered = shipment(2001, 0, "shipped");
        // The card still offers its label button, but without a number there is nothing to ask
        // for, so the click ends without a message or a request.
        unnumbered.remove("meli_shipment_id");
        f().bridge().setShipments({unnumbered});
        openTab();
        f().clickInCard("meliOrderCard", 0, "meliOrderLabel");
        QVERIFY(f().waitIdle());
        QVERIFY(snack().isEmpty());
        QVERIFY(f().bridge().bodiesTo("/meli/shipment/label").isEmpty());
    }

    void labels_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: the bridge has no label
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("printed");
        QTest::newRow("none at the bridge") << QByteArray() << "Etiqueta no disponible" << 0;
        // labels() declares its content as application/pdf, so this row shows that the bytes
        // themselves are examined and not the declared type.
        QTest::newRow("neither PNG nor PDF") << QByteArray("etiqueta") << "No se pudo obtener la etiqueta" << 0;
        QTest::newRow("PDF") << pdfLabel() << "" << 1;
    }
    void labels()
    {
        QFETCH(QByteArray, content);
        // Has to exist before the label is fetched, so that the printed file lands here to be
        // counted.
        RecordingPrintSink sink;
        if (!content.isEmpty())
            f().bridge().setLabel(77, content, "application/pdf");
        f().bridge().setOrders({order(2001)});
        f().bridge().setShipments({shipment(2001, 77, "shipped")});
        openTab();
        f().clickInCard("meliOrderCard", 0, "meliOrderLabel");
        QVERIFY(f().waitIdle());
        QTEST(snack(), "message");
        if (!snack().isEmpty())
            QCOMPARE(f().driver().snackKind(), SnackKind::Error);
        QTEST(int(sink.files().size()), "printed");
        QCOMPARE(f().bridge().bodiesTo("/meli/shipment/label").first().value("shipment_id").toInt(), 77);
        // The tab is not reloaded.
        QCOMPARE(f().bridge().requestsTo("/meli/orders").size(), 1);
    }

    void withoutManageNoCardHasButtons()
    {
        m_f.reset();
        m_f = std::make_unique<MarketplaceScreenFixture>(QStringList{"marketplace.view"});
        // One order without and one with a shipment, so both sets of buttons are shown to be
        // missing when the user may only view.
        f().bridge().setOrders({order(2001), order(2002)});
        f().bridge().setShipments({shipment(2002, 77, "shipped")});
        openTab();
        QCOMPARE(cards().size(), 2);
        for (QWidget *card : cards())
            QCOMPARE(buttonsOf(card), QStringList());
    }
};

QTEST_MAIN(MeliSalesTabTest)
#include "tst_meli_sales_tab.moc"
