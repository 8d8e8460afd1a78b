// The "Publicaciones" tab against the fake bridge: the cards with their status, price and
// stock lines and buttons, and the actions: "Actualizar" sending what is stored, pause and
// activation, unpublishing with its confirmation, failures, and the busy flag.

#include "MarketplaceScreenFixture.h"

#include "support/ProductSamples.h"

#include "catalog/CatalogState.h"
#include "ui/ConfirmDialog.h"

#include <QDialog>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>

namespace {

// Builds an entry of the items map. The item id passed in always wins over one in extra, while a
// name is filled in only when extra has none.
QJsonObject publication(const QString &itemId, QJsonObject extra = {})
{
    extra.insert("ml_item_id", itemId);
    if (!extra.contains("name"))
        extra.insert("name", "Mate de calabaza");
    return extra;
}

} // namespace

// Drives the real tab through a screen fixture: the bridge is given its items, the tab is opened,
// and buttons are clicked on the cards. The checks look at what the user sees, meaning card texts,
// button states and the message shown, and at the requests the bridge recorded.
class MeliPublicationsTabTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointer because one test replaces it with a fixture that has fewer rights.
    std::unique_ptr<MarketplaceScreenFixture> m_f;

    MarketplaceScreenFixture &f() { return *m_f; }
    QString snack() { return f().driver().snackText(); }
    QList<QWidget *> cards() { return f().cards("meliPublicationCard"); }
    // findChildren also returns hidden widgets, so a button that shouldn't be offered must not
    // exist on the card at all. The comparisons depend on the order of the buttons too.
    QStringList buttonsOf(QWidget *card)
    {
        QStringList shown;
        for (QPushButton *button : card->findChildren<QPushButton *>())
            shown.append(button->text());
        return shown;
    }
    // Opening the tab triggers the first load, so a test has to set the bridge's items before
    // calling this.
    void openTab()
    {
        QVERIFY(f().open());
        QVERIFY(f().openTab(2));
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<MarketplaceScreenFixture>(); }
    void cleanup() { m_f.reset(); }

    void hintBeforeTheFirstLoadThenTheEmptyText()
    {
        // Breaks only the first load. The tab then keeps its hint, because it doesn't know yet
        // whether there are publications; the refresh succeeds with an empty list and shows the
        // empty text instead.
        f().bridge().breakNext("/meli/items_map", 1);
        openTab();
        QCOMPARE(snack(), QStringLiteral("El servidor devolvió una respuesta inválida."));
        QVERIFY(f().shown("meliPublicationsHint"));
        f().click("meliPublicationsRefresh");
        QVERIFY(f().waitIdle());
        QVERIFY(!f().shown("meliPublicationsHint"));
        QCOMPARE(f().driver().find<QLabel>("meliPublicationsEmptyText")->text(),
                 QStringLiteral("Todavía no publicaste productos. Tocá \"Publicar\" para crear tu primer "
                                "anuncio desde el catálogo del ERP."));
    }

    void statusChipAndButtons_data()
    {
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("missing") << QJsonValue() << "ACTIVE"
                                 << QStringList{"Actualizar", "Pausar", "Despublicar"};
        QTest::newRow("paused") << QJsonValue("PAUSED") << "PAUSED"
                                << QStringList{"Actualizar", "Activar", "Despublicar"};
        // A closed publication can be neither paused nor archived again, but its price and stock
        // can still be sent.
        QTest::newRow("closed") << QJsonValue("CLOSED") << "CLOSED" << QStringList{"Actualizar"};
        // A state with no handling of its own gets the same buttons as an active one, and the chip
        // shows it as received.
        QTest::newRow("under review") << QJsonValue("UNDER_REVIEW") << "UNDER_REVIEW"
                                      << QStringList{"Actualizar", "Pausar", "Despublicar"};
    }
    void statusChipAndButtons()
    {
        QFETCH(QJsonValue, status);
        QJsonObject item = publication("MLA-M", {{"nickname", "TIENDA_ANA"}});
        if (!status.isUndefined())
            item.insert("ml_status", status);
        f().bridge().setItems({item});
        openTab();
        QCOMPARE(cards().size(), 1);
        // The chip has to be the first text on the card. QTEST compares with the data column named
        // in its second argument.
        QTEST(texts(cards()[0]).first(), "chip");
        QVERIFY(texts(cards()[0]).contains("Cuenta: TIENDA_ANA"));
        QTEST(buttonsOf(cards()[0]), "buttons");
    }

    void priceAndStockLines_data()
    {
        QTest::addColumn<QJsonObject>("values");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("priceDiffers");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<bool>("stockDiffers");
        // 100 against 100.005 is half a cent apart and not marked. The stock is shown rounded, 4.6
        // as 5, yet 5 beside 4 isn't marked either, so the mark doesn't come from comparing the
        // numbers shown.
        QTest::newRow("within a cent")
            << QJsonObject{{"sale_price", 100}, {"last_price_sent", 100.005}, {"stock_quantity", 4.6},
                           {"last_stock_sent", 4}}
            << "Precio local: $100.00 · enviado: $100.00" << false << "Stock local: 5 · enviado: 4" << false;
        // 0.02 in the price and one whole unit in the stock are enough to be marked.
        QTest::newRow("two cents and a unit")
            << QJsonObject{{"sale_price", 100}, {"last_price_sent", 100.02}, {"stock_quantity", 5},
                           {"last_stock_sent", 4}}
            << "Precio local: $100.00 · enviado: $100.02" << true << "Stock local: 5 · enviado: 4" << true;
        // With nothing sent so far there is no second half to the line and nothing to compare.
        QTest::newRow("never sent") << QJsonObject{{"sale_price", 100}, {"stock_quantity", 3}}
                                    << "Precio local: $100.00" << false << "Stock local: 3" << false;
        // A missing local value is shown as a dash, not as zero, and isn't marked as a difference.
        QTest::newRow("nothing local") << QJsonObject{{"last_price_sent", 90}, {"last_stock_sent", 2}}
                                       << "Precio local: — · enviado: $90.00" << false
                                       << "Stock local: — · enviado: 2" << false;
    }
    void priceAndStockLines()
    {
        QFETCH(QJsonObject, values);
        f().bridge().setItems({publication("MLA-M", values)});
        openTab();
        const auto *price = cards()[0]->findChild<QLabel *>("meliPublicationPrice");
        const auto *stock = cards()[0]->findChild<QLabel *>("meliPublicationStock");
        QTEST(price->text(), "price");
        // The label carries the mark as a dynamic property, so the test can read it without
        // looking at colours.
        QTEST(price->property("differs").toBool(), "priceDiffers");
        QTEST(stock->text(), "stock");
        QTEST(stock->property("differs").toBool(), "stockDiffers");
    }

    void updateSendsTheStoredProduct_data()
    {
        QTest::addColumn<QJsonObject>("item");
        QTest::addColumn<QJsonObject>("sent"); // empty: nothing sent
        // These values differ from those of the stored product, 100 and 7.9, so the request shows
        // which of the two was used.
        const QJsonObject mapped{{"product_sync_id", "sync-mate"}, {"sale_price", 90}, {"stock_quantity", 2.7},
                                 {"connection_id", 3}};
        // The local product wins over the values in the map: its price of 100 is sent, and its
        // stock of 7.9 cut to 7.
        QTest::newRow("stored product") << mapped
                                        << QJsonObject{{"product_sync_id", "sync-mate"}, {"connection_id", 3},
                                                       {"price", 100}, {"stock", 7}};
        QJsonObject unknown = mapped;
        // No local product has this sync id, so the entry's own values are sent: 90, and 2.7 cut
        // to 2.
        unknown.insert("product_sync_id", "sync-otro");
        QTest::newRow("no local product")
            << unknown
            << QJsonObject{{"product_sync_id", "sync-otro"}, {"connection_id", 3}, {"price", 90}, {"stock", 2}};
        // Without a sync id there is no product to name in the request, even though a price is
        // known.
        QTest::newRow("no sync id") << QJsonObject{{"sale_price", 90}} << QJsonObject{};
        // With neither a price nor a stock there is nothing to send.
        QTest::newRow("no values") << QJsonObject{{"product_sync_id", "sync-otro"}} << QJsonObject{};
    }
    void updateSendsTheStoredProduct()
    {
        QFETCH(QJsonObject, item);
        QFETCH(QJsonObject, sent);
        Product mate = sampleProduct("Mate de calabaza", "7790007", 100);
        mate.stock = 7.9;
        mate.syncId = "sync-mate";
        // Stored before the tab opens, so the product is there when the button looks for it.
        f().shell().profile().store(mate);
        f().bridge().setItems({publication("MLA-M", item)});
        openTab();
        f().clickInCard("meliPublicationCard", 0, "meliPublicationPush");
        QVERIFY(f().waitIdle());
        const QList<QJsonObject> bodies = f().bridge().bodiesTo("/meli/item/update");
        // In these cases the click ends quietly, with no request and no message.
        if (sent.isEmpty()) {
            QVERIFY(bodies.isEmpty());
            QVERIFY(snack().isEmpty());
            return;
        }
        QCOMPARE(bodies.size(), 1);
        QJsonObject body = bodies[0];
        // These two belong to the installation and not to the product. Once they are removed, the
        // whole body can be compared, so an unexpected extra key fails the test.
        body.remove("license_key");
        body.remove("machine_id");
        QCOMPARE(body, sent);
        QCOMPARE(snack(), QStringLiteral("Precio/stock enviados a MELI."));
    }

    void pauseAndActivate_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        // Pause and activate are one button that sends the opposite state. Its label changes with
        // the status, its object name doesn't.
        QTest::newRow("pause") << "ACTIVE" << "paused" << "Anuncio pausado." << "Activar";
        QTest::newRow("activate") << "PAUSED" << "active" << "Anuncio activado." << "Pausar";
    }
    void pauseAndActivate()
    {
        QFETCH(QString, status);
        f().bridge().setItems({publication("MLA-M", {{"ml_status", status}})});
        openTab();
        f().clickInCard("meliPublicationCard", 0, "meliPublicationPause");
        // Checked before the event loop runs again, so the request can't have been answered yet.
        QVERIFY(f().screen().publications().busy());
        // Lets the cards take on the busy state. From then until waitIdle() all of the card's
        // buttons and "Publicar" must be disabled, so no second action can start.
        QCoreApplication::processEvents();
        for (QPushButton *button : cards()[0]->findChildren<QPushButton *>())
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(!f().driver().find<QPushButton>("meliPublicationsPublish")->isEnabled());
        QVERIFY(f().waitIdle());
        const QList<QJsonObject> bodies = f().bridge().bodiesTo("/meli/item/status");
        QCOMPARE(bodies.size(), 1);
        QTEST(bodies[0].value("status").toString(), "sent");
        QCOMPARE(bodies[0].value("ml_item_id").toString(), QStringLiteral("MLA-M"));
        QTEST(snack(), "message");
        // Reloaded: the card shows the new state.
        QTEST(f().buttonInCard("meliPublicationCard", 0, "meliPublicationPause")->text(), "after");
        QVERIFY(f().buttonInCard("meliPublicationCard", 0, "meliPublicationPause")->isEnabled());
    }

    void unpublishAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void unpublishAsksFirst()
    {
        QFETCH(bool, confirm);
        f().bridge().setItems({publication("MLA-M")});
        openTab();
        QString asked;
        // Registered before the click, so that the answer is ready when the dialog opens. The text
        // is copied while the dialog still exists; if none appeared, asked would stay empty and
        // the checks below would fail.
        f().onNextDialog<ConfirmDialog>([&asked, confirm](ConfirmDialog *dialog) {
            asked = texts(dialog).join("|");
            confirm ? dialog->accept() : dialog->reject();
        });
        f().clickInCard("meliPublicationCard", 0, "meliPublicationUnpublish");
        QVERIFY(f().waitIdle());
        QVERIFY(asked.contains("Despublicar anuncio"));
        QVERIFY(asked.contains("Se archivará en Mercado Libre el anuncio de \"Mate de calabaza\". Podés "
                               "volver a publicarlo más adelante desde el ERP."));
        // Cancelling sends nothing, shows no message and leaves the card active. Confirming keeps
        // the card too, now as closed.
        QCOMPARE(f().bridge().bodiesTo("/meli/item/unpublish").size(), confirm ? 1 : 0);
        QCOMPARE(snack(), confirm ? QStringLiteral("Anuncio archivado (CLOSED).") : QString());
        QCOMPARE(texts(cards()[0]).first(), confirm ? QStringLiteral("CLOSED") : QStringLiteral("ACTIVE"));
    }

    void aFailedActionShowsTheBridgesText()
    {
        f().bridge().setItems({publication("MLA-M")});
        openTab();
        // Emptied after the load, so the card on screen belongs to an item the bridge no longer
        // knows.
        f().bridge().setItems({});
        f().clickInCard("meliPublicationCard", 0, "meliPublicationPause");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("Publicación no encontrada"));
        QCOMPARE(f().driver().snackKind(), SnackKind::Error);
        // The card is still there, which shows that a failed action doesn't reload: the bridge
        // would now return an empty list.
        QCOMPARE(cards().size(), 1);
        QVERIFY(f().buttonInCard("meliPublicationCard", 0, "meliPublicationPause")->isEnabled());
    }

    void errorBoxAndPlainText()
    {
        // Names and error texts come from outside and may contain tags. They have to appear as
        // typed, not as bold or italics.
        f().bridge().setItems({publication("MLA-M", {{"name", "<b>Mate</b>"}, {"last_error", "<i>sin stock</i>"}})});
        openTab();
        QVERIFY(texts(cards()[0]).contains("<b>Mate</b>"));
        QVERIFY(texts(cards()[0]).contains("<i>sin stock</i>"));
        // A QLabel detects rich text by default, so each label on the card has to be set to plain
        // text.
        for (QLabel *label : cards()[0]->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void publishingReportsAndReloads()
    {
        CatalogState catalog(f().shell().state());
        CatalogState::setInstance(&catalog);
        // This pointer deletes nothing: its deleter only clears the global instance. It is
        // declared after catalog and so runs before catalog is destroyed, also when a failed check
        // leaves the test early.
        const std::unique_ptr<CatalogState, void (*)(CatalogState *)> installed(
            &catalog, [](CatalogState *) { CatalogState::setInstance(nullptr); });
        for (const auto &[name, syncId] : {std::pair{"Mate de calabaza", "sync-mate"}, std::pair{"Termo", "sync-termo"}}) {
            Product product = sampleProduct(name, QString(syncId) + "-779", 9000);
            product.syncId = QString(syncId);
            f().shell().profile().store(product);
        }
        // The products were stored behind the catalog's back, so its list is marked as out of date
        // to be read again.
        catalog.liveProducts().invalidate();
        // A single category directly under the root, so one choice is enough to publish.
        f().bridge().setCategories("", {QJsonObject{{"id", "MLA-Hogar"}, {"name", "Hogar"}}});
        f().bridge().setItems({publication("MLA-M", {{"product_sync_id", "sync-mate"}})});
        openTab();
        f().click("meliPublicationsPublish");
        QDialog *dialog = nullptr;
        // The dialog opens only after the event loop has run, so the search is repeated until it
        // is found. The inner parentheses make the assignment the tested value.
        QTRY_VERIFY((dialog = f().window().findChild<QDialog *>("meliPublishDialog")));
        // The published product is not offered.
        auto *list = dialog->findChild<QListWidget *>("meliProductList");
        // The list fills later than the dialog opens. One entry is expected because "Mate de
        // calabaza" already has a publication.
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().startsWith("Termo"));
        // Emits the list's signal directly, which selects the product without having to work out a
        // mouse position.
        Q_EMIT list->itemClicked(list->item(0));
        QPushButton *choose = nullptr;
        QTRY_VERIFY((choose = dialog->findChild<QPushButton *>("meliCategoryChoose")));
        choose->click();
        dialog->findChild<QPushButton *>("meliPublish")->click();
        QTRY_COMPARE(snack(), QStringLiteral("¡Publicado en MELI! MLA1001"));
        QVERIFY(f().waitIdle());
        QCOMPARE(cards().size(), 2);
        // One load on opening the tab and one after publishing; the new card comes from the
        // second.
        QCOMPARE(f().bridge().requestsTo("/meli/items_map").size(), 2);
    }

    void withoutManageCardsHaveNoButtons()
    {
        // Reset first, because a plain assignment would build the new fixture while the old one
        // was still alive.
        m_f.reset();
        m_f = std::make_unique<MarketplaceScreenFixture>(QStringList{"marketplace.view"});
        f().bridge().setItems({publication("MLA-M")});
        openTab();
        // With only the right to view, the card's buttons aren't created at all, while "Publicar"
        // stays visible to the test but disabled. Refreshing only reads, so it remains available.
        QCOMPARE(buttonsOf(cards()[0]), QStringList());
        QVERIFY(!f().driver().find<QPushButton>("meliPublicationsPublish")->isEnabled());
        QVERIFY(f().driver().find<QPushButton>("meliPublicationsRefresh")->isEnabled());
    }
};

QTEST_MAIN(MeliPublicationsTabTest)
#include "tst_meli_publications_tab.moc"
