// The dialog "Publicar en Mercado Libre" against the fake bridge: the picker and the form, the
// category tree level by level and the publication's outcome.

#include "MeliDialogFixture.h"

#include "marketplace/screens/MeliPublishDialog.h"

#include <QCoroTask>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Every test here starts the dialog's coroutine, keeps the task in m_running and then works the
// dialog from outside by finding its widgets under their object names. The dialog loads categories
// and publishes over the fake bridge, so what depends on an answer is polled for, while states
// that come before the answer are checked at once. result() runs the event loop until the
// coroutine ends and hands over its outcome. cleanup() closes whatever is still open and ends the
// task before the fixture goes, because the coroutine was given references to the fixture's screen
// and actions.
class MeliPublishDialogTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MeliDialogFixture> m_fixture;
    // The outer optional says whether a dialog was started at all. The inner one is the dialog's
    // outcome: the bridge's reply after a publication, or nothing when the dialog was closed
    // without one.
    std::optional<QCoro::Task<std::optional<QJsonObject>>> m_running;

    // Without a product the dialog begins at the picker, with one it begins at the form. The
    // dialog is looked up straight after the call, with no event loop in between, so the coroutine
    // has to create it before it first suspends.
    QDialog *open(std::optional<Product> product, QSet<QString> published = {})
    {
        m_running.emplace(openMeliPublishDialog(&m_fixture->screen, m_fixture->actions,
                                                std::move(product), std::move(published)));
        return dialog();
    }
    std::optional<QJsonObject> result() { return QCoro::waitFor(std::move(*m_running)); }
    // Looked up afresh on each call and null once the dialog is deleted, which lets a test wait
    // for its end with !dialog().
    QDialog *dialog() const { return m_fixture->screen.findChild<QDialog *>("meliPublishDialog"); }
    // Gives null both when there is no dialog and when it has no such widget, so the same call
    // serves to assert that a part is absent. Look widgets up again after a step that rebuilds
    // them instead of keeping the pointer.
    template<typename W>
    W *find(const QString &name) const
    {
        QDialog *shown = dialog();
        return shown ? shown->findChild<W *>(name) : nullptr;
    }
    // A hidden or absent label reads as an empty string, so comparing with QString() asserts that
    // the text is not on show. Visibility is taken relative to the dialog, which leaves out
    // whether the dialog itself is on screen.
    QString text(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label && label->isVisibleTo(dialog()) ? label->text() : QString();
    }
    // The categories of the level shown, by name.
    QStringList level() const
    {
        // The names come in the order of the child widgets, and the comparisons in waitForLevel()
        // depend on that order. The name sits in a label inside the button, not in the button's
        // own text.
        QStringList names;
        for (QPushButton *line : dialog()->findChildren<QPushButton *>("meliCategoryOpen"))
            names << line->findChild<QLabel *>()->text();
        return names;
    }
    // The kind is the object name shared by one sort of button, such as meliCategoryOpen or
    // meliCategoryChoose; the categoryId property then picks the row.
    QPushButton *categoryButton(const QString &kind, const QString &id) const
    {
        for (QPushButton *button : dialog()->findChildren<QPushButton *>(kind))
            if (button->property("categoryId").toString() == id)
                return button;
        return nullptr;
    }
    // QAbstractButton::click() does nothing on a disabled button, so the state is checked first to
    // turn a silent no-op into a failure. A QVERIFY that fails here returns from this helper, not
    // from the test that called it.
    void click(QAbstractButton *button)
    {
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
    }
    // The stock of 7.9 tells rounding from cutting: the dialog's text shows it as 8, while the
    // publication sends 7.
    Product mate()
    {
        return m_fixture->storeProduct("Mate", "s-mate", 2500.5, 7.9);
    }
    // A level arrives with the bridge's answer, so the names are polled for until they match or
    // the time runs out.
    void waitForLevel(const QStringList &names)
    {
        QTRY_COMPARE(level(), names);
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<MeliDialogFixture>(); }
    void cleanup()
    {
        // Rejecting comes first because result() waits for the coroutine to end, and with the
        // dialog still open that wait would have nothing to end it.
        if (QDialog *shown = dialog())
            shown->reject();
        if (m_running)
            result();
        // The task goes before the fixture, whose screen and actions the coroutine refers to.
        m_running.reset();
        m_fixture.reset();
    }

    // Of the three stored products one is left to offer: Termo is in the published set and Yerba
    // has an empty sync id.
    void thePickerOffersWhatMayBePublished()
    {
        mate();
        m_fixture->storeProduct("Termo", "s-termo", 9000, 3);
        m_fixture->storeProduct("Yerba", "", 1500, 10);
        QDialog *shown = open(std::nullopt, {"s-termo"});
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Publicar en Mercado Libre"));
        QCOMPARE(shown->width(), 620);
        auto *list = find<QListWidget>("meliProductList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Mate\n$2500.50 · stock 8"));
        QCOMPARE(find<QLineEdit>("meliProductSearch")->placeholderText(),
                 QStringLiteral("Buscar producto del catálogo…"));
        // "ter" would match Termo, but a published product stays out of the search too, so the
        // list gives way to the explaining text.
        find<QLineEdit>("meliProductSearch")->setText("ter");
        QVERIFY(!list->isVisibleTo(shown));
        QCOMPARE(text("meliNoProducts"),
                 QStringLiteral("No hay productos disponibles para publicar (ya publicados, sin "
                                "sincronizar o sin coincidencias)."));
        // The leading blank and the capitals must not matter: " MA" still finds Mate.
        find<QLineEdit>("meliProductSearch")->setText(" MA");
        QCOMPARE(list->count(), 1);
        // The signal is emitted by hand in place of a mouse click on the row.
        Q_EMIT list->itemClicked(list->item(0));
        QTRY_VERIFY(find<QWidget>("meliPublishForm"));
        QTRY_COMPARE(text("meliProductName"), QStringLiteral("Mate"));
        QCOMPARE(text("meliProductDetails"), QStringLiteral("$2500.50 · stock 8 · sin foto"));
        // Changing the product swaps the form for the picker again, so the test waits for one to
        // appear and the other to go.
        click(find<QPushButton>("meliChangeProduct"));
        QTRY_VERIFY(find<QListWidget>("meliProductList"));
        QTRY_VERIFY(!find<QWidget>("meliPublishForm"));
    }

    void theFormWaitsForACategory()
    {
        Product product = mate();
        // The picture is set on the copy after storing, so "con foto" has to come from the product
        // handed to the dialog.
        product.mainImage = "https://cdn.test/mate.jpg";
        open(product);
        QCOMPARE(text("meliProductDetails"), QStringLiteral("$2500.50 · stock 8 · con foto"));
        // No event loop has run since the dialog opened, so the categories cannot have arrived and
        // the loading state must still be there.
        QVERIFY(find<QWidget>("meliCategoriesLoading"));
        waitForLevel({"Hogar", "Deportes"});
        // This pointer is used again after the choice, so the test also relies on the publish
        // button outliving the redraw of the categories. The category buttons are looked up anew.
        auto *publish = find<QPushButton>("meliPublish");
        QCOMPARE(publish->text(), QStringLiteral("Publicar en MELI"));
        QVERIFY(!publish->isEnabled());
        QCOMPARE(text("meliChooseHint"), QStringLiteral("Elegí una categoría para habilitar la publicación."));
        click(categoryButton("meliCategoryChoose", "MLA-Deportes"));
        QTRY_COMPARE(text("meliChosenCategory"), QStringLiteral("Elegida: Deportes"));
        QCOMPARE(categoryButton("meliCategoryChoose", "MLA-Deportes")->text(), QStringLiteral("✓ Elegida"));
        QCOMPARE(categoryButton("meliCategoryChoose", "MLA-Hogar")->text(), QStringLiteral("Elegir"));
        QVERIFY(publish->isEnabled());
        QCOMPARE(text("meliChooseHint"), QString());
    }

    // Choosing and opening are separate: Deportes stays chosen while the user walks down Hogar ›
    // Cocina and back up.
    void browsingKeepsTheChosenCategory()
    {
        open(mate());
        waitForLevel({"Hogar", "Deportes"});
        click(categoryButton("meliCategoryChoose", "MLA-Deportes"));
        click(categoryButton("meliCategoryOpen", "MLA-Hogar"));
        waitForLevel({"Cocina", "Baño"});
        QTRY_COMPARE(text("meliCategoryPath"), QStringLiteral("Ruta: Hogar"));
        click(categoryButton("meliCategoryOpen", "MLA-Cocina"));
        // Cocina has no children, so a text replaces the rows and the path still grows to include
        // it.
        QTRY_COMPARE(text("meliNoSubcategories"), QStringLiteral("Sin subcategorías: elegí esta categoría."));
        QTRY_COMPARE(text("meliCategoryPath"), QStringLiteral("Ruta: Hogar › Cocina"));
        QTRY_COMPARE(text("meliChosenCategory"), QStringLiteral("Elegida: Deportes"));
        click(find<QPushButton>("meliCategoryBack"));
        waitForLevel({"Cocina", "Baño"});
        QTRY_COMPARE(text("meliCategoryPath"), QStringLiteral("Ruta: Hogar"));
        click(find<QPushButton>("meliCategoryBack"));
        waitForLevel({"Hogar", "Deportes"});
        QCOMPARE(text("meliCategoryPath"), QString());
        // At the top level there is nothing to go back to, and the button is absent, not merely
        // disabled.
        QVERIFY(!find<QPushButton>("meliCategoryBack"));
    }

    // The three answers arrive with status 200, so the failure has to be read from the body: the
    // bridge's own text, a fallback when it gives none, and a message for a body that is not a
    // JSON object.
    void retryGoesBackToTheTopLevel_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bridge's text") << QByteArray("{\"success\":false,\"error\":\"Sitio caído\"}")
                                       << "Sitio caído";
        QTest::newRow("no text") << QByteArray("{\"success\":false}")
                                 << "No se pudieron cargar las subcategorías";
        QTest::newRow("not an object") << QByteArray("<html></html>")
                                       << "El servidor devolvió una respuesta inválida.";
    }

    void retryGoesBackToTheTopLevel()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        open(mate());
        waitForLevel({"Hogar", "Deportes"});
        click(categoryButton("meliCategoryOpen", "MLA-Hogar"));
        waitForLevel({"Cocina", "Baño"});
        // Queued only once the second level is in, so that the request for Cocina takes this
        // answer and not one of the earlier loads.
        m_fixture->bridge.http().enqueue(ScriptedAnswer::withStatus(200, answer));
        click(categoryButton("meliCategoryOpen", "MLA-Cocina"));
        QTRY_COMPARE(text("meliCategoriesError"), shown);
        // Retry does not repeat the request for Cocina; it starts over at the top level, with the
        // path and the error cleared.
        click(find<QPushButton>("meliCategoriesRetry"));
        waitForLevel({"Hogar", "Deportes"});
        QCOMPARE(text("meliCategoryPath"), QString());
        QCOMPARE(text("meliCategoriesError"), QString());
    }

    void publishingSendsTheChoicesAndCloses()
    {
        open(mate());
        waitForLevel({"Hogar", "Deportes"});
        click(categoryButton("meliCategoryChoose", "MLA-Hogar"));
        click(find<QPushButton>("meliCondition_used"));
        click(find<QAbstractButton>("meliFreeShipping"));
        // The delay of 300 ms holds the answer back, so the checks up to result() see the dialog
        // while it is publishing.
        m_fixture->bridge.setDelay("/meli/publish", 300);
        click(find<QPushButton>("meliPublish"));
        auto *publish = find<QPushButton>("meliPublish");
        QCOMPARE(publish->text(), QStringLiteral("Publicando…"));
        QVERIFY(!publish->isEnabled());
        QVERIFY(!find<QPushButton>("meliChangeProduct")->isEnabled());
        // The choice is locked as well, so it cannot drift from what has already been sent.
        for (QPushButton *choose : dialog()->findChildren<QPushButton *>("meliCategoryChoose"))
            QVERIFY(!choose->isEnabled());
        const std::optional<QJsonObject> reply = result();
        QVERIFY(reply);
        QCOMPARE(reply->value("success").toBool(), true);
        QCOMPARE(reply->value("item").toObject().value("ml_item_id").toString(), QStringLiteral("MLA1001"));
        // The coroutine can end a little before the dialog is deleted, hence the polling.
        QTRY_VERIFY(!dialog());
        const QJsonObject sent = m_fixture->bridge.bodiesTo("/meli/publish").first();
        QCOMPARE(sent.value("category_id").toString(), QStringLiteral("MLA-Hogar"));
        QCOMPARE(sent.value("condition").toString(), QStringLiteral("used"));
        QCOMPARE(sent.value("free_shipping").toBool(), true);
        // The stored 7.9 goes out as 7 whole pieces.
        QCOMPARE(sent.value("available_quantity").toInteger(), 7);
    }

    // The opener's actions go with the dialog; the publication under way must not need them.
    void closingWhilePublishingGivesNothing()
    {
        // These actions belong to the test and not to the fixture, so they can be destroyed while
        // the request is still open. The callback grants whatever right it is asked for.
        auto actions = std::make_unique<MeliActions>(m_fixture->client(), [](const QString &) { return true; });
        Product product = mate();
        product.mainImage = "https://cdn.test/mate.jpg";
        m_running.emplace(openMeliPublishDialog(&m_fixture->screen, *actions, product, {}));
        waitForLevel({"Hogar", "Deportes"});
        click(categoryButton("meliCategoryChoose", "MLA-Hogar"));
        m_fixture->bridge.setDelay("/meli/publish", 300);
        click(find<QPushButton>("meliPublish"));
        // Waiting until the bridge has the request makes sure that the dialog is closed during the
        // publication and not before it.
        QTRY_COMPARE(m_fixture->bridge.requestsTo("/meli/publish").size(), 1);
        click(find<QToolButton>("meliPublishClose"));
        QCOMPARE(result(), std::nullopt);
        m_running.reset();
        actions.reset();
        // 500 ms outlast the bridge's delay of 300 ms, so the answer arrives when dialog, task and
        // actions are gone. The one item at the bridge shows that the publication went through all
        // the same.
        QTest::qWait(500);
        QCOMPARE(m_fixture->bridge.items().size(), 1);
    }

    // An empty answer marks the rows in which the dialog must refuse by itself, without a request
    // to the bridge.
    void aFailureStaysInTheDialog_data()
    {
        QTest::addColumn<bool>("manage");
        QTest::addColumn<QString>("syncId");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << true << "s-mate"
                                 << QByteArray("{\"success\":false,\"error\":\"Título prohibido\"}")
                                 << "Título prohibido";
        QTest::newRow("refused without text") << true << "s-mate" << QByteArray("{\"success\":false}")
                                              << "No se pudo publicar en MELI";
        QTest::newRow("no sync id")
            << true << "" << QByteArray()
            << "El producto todavía no sincronizó con el servidor (sin código interno). Guardá el "
               "producto y volvé a intentar.";
        QTest::newRow("no right") << false << "s-mate" << QByteArray()
                                  << "Tu usuario no tiene permiso para gestionar Mercado Libre.";
    }

    void aFailureStaysInTheDialog()
    {
        QFETCH(bool, manage);
        QFETCH(QString, syncId);
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        m_fixture->manage = manage;
        open(m_fixture->storeProduct("Mate", syncId, 2500.5, 7.9));
        waitForLevel({"Hogar", "Deportes"});
        click(categoryButton("meliCategoryChoose", "MLA-Hogar"));
        // Queued after the categories have loaded, so the publication is the request that takes
        // it.
        if (!answer.isEmpty())
            m_fixture->bridge.http().enqueue(ScriptedAnswer::withStatus(200, answer));
        click(find<QPushButton>("meliPublish"));
        QTRY_COMPARE(text("meliPublishError"), shown);
        QVERIFY(dialog()->isVisible());
        // The button is enabled again, so the user can try once more in the same dialog.
        QVERIFY(find<QPushButton>("meliPublish")->isEnabled());
        // One request when the bridge refused, none when the sync id or the right was missing.
        QCOMPARE(m_fixture->bridge.requestsTo("/meli/publish").size(), answer.isEmpty() ? 0 : 1);
        click(find<QToolButton>("meliPublishClose"));
        QCOMPARE(result(), std::nullopt);
    }
};

QTEST_MAIN(MeliPublishDialogTest)
#include "tst_meli_publish_dialog.moc"
