// The product editor's marketplace channel against the fake bridge: the background push sends
// what is stored without a right, "Actualizar" needs one and sends the stored values too, and
// "Publicar" opens the dialog with the product preselected.

#include "MeliDialogFixture.h"

#include "marketplace/screens/MeliMarketplaceChannel.h"
#include "marketplace/MeliStockPushes.h"

#include <QCoroTask>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

// Each test gets its own fixture, pushes and channel. The fixture holds the fake bridge, the shell
// with its database, the screen and the switch for the right to manage.
class MeliChannelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MeliDialogFixture> m_fixture;
    std::unique_ptr<MeliStockPushes> m_pushes;
    std::unique_ptr<MeliMarketplaceChannel> m_channel;
    Product m_queso;

    QList<QJsonObject> updates() const { return m_fixture->bridge.bodiesTo("/meli/item/update"); }
    // Folds the three outcomes into one text: "none" for success, "refused" for a reply without
    // success, or the message of the error raised.
    QCoro::Task<QString> updateFailure(double price, QString syncId, int stock)
    {
        try {
            const QVariantMap reply = co_await m_channel->updateMeliItem(price, syncId, stock);
            co_return reply.value("success").toBool() ? QStringLiteral("none") : QStringLiteral("refused");
        } catch (const MessageError &e) {
            co_return e.message();
        }
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<MeliDialogFixture>();
        // The database is reached through a function that looks it up at each call, not through a
        // reference taken now.
        m_pushes = std::make_unique<MeliStockPushes>(
            [this]() -> Database & { return m_fixture->shell.db(); });
        m_channel = std::make_unique<MeliMarketplaceChannel>(
            *m_pushes, [this]() -> Database & { return m_fixture->shell.db(); },
            [this](const QString &key) { return m_fixture->grants(key); });
        // A stored price of 121 and a stock of 7.9; the tests below expect 121 and 7 to be sent.
        m_queso = m_fixture->storeProduct("Queso", "80-sync", 121, 7.9);
        m_fixture->bridge.setItems(
            {QJsonObject{{"ml_item_id", "MLA1"}, {"product_sync_id", "80-sync"}, {"ml_status", "ACTIVE"}}});
    }
    void cleanup()
    {
        // Goes against the order of init(): the channel was built on the pushes, and both reach
        // into the fixture for the database.
        m_channel.reset();
        m_pushes.reset();
        m_fixture.reset();
    }

    void theItemsMapComesAsItIs()
    {
        const QVariantMap reply = QCoro::waitFor(m_channel->fetchMeliItemsMap());
        QCOMPARE(reply.value("success").toBool(), true);
        QCOMPARE(reply.value("items").toList().first().toMap().value("ml_item_id").toString(),
                 QStringLiteral("MLA1"));
    }

    void theBackgroundPushSendsTheStoredProductWithoutRight()
    {
        // The push runs without the user asking for it, so a missing right must not stop it.
        m_fixture->manage = false;
        QVERIFY(QCoro::waitFor(m_channel->pushMeliPriceStock("80-sync")));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates()[0].value("price").toDouble(), 121.0);
        // Stock goes out in whole units: 7.9 is sent as 7, never rounded up to a unit that is not
        // there.
        QCOMPARE(updates()[0].value("stock").toInteger(), 7);
        // Breaks one request. The push then answers false instead of raising.
        m_fixture->bridge.breakNext("/meli/item/update", 1);
        QVERIFY(!QCoro::waitFor(m_channel->pushMeliPriceStock("80-sync")));
    }

    void updateSendsTheStoredValuesWithTheRight()
    {
        m_fixture->manage = false;
        QCOMPARE(QCoro::waitFor(updateFailure(999, "80-sync", 3)),
                 QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre."));
        // The right is checked before anything is sent, so the bridge sees no request at all.
        QVERIFY(m_fixture->bridge.http().requests().isEmpty());
        m_fixture->manage = true;
        // The caller's 999 and 3 are ignored in favour of the stored 121 and 7, because the
        // product is found by its sync id.
        QCOMPARE(QCoro::waitFor(updateFailure(999, "80-sync", 3)), QStringLiteral("none"));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates()[0].value("price").toDouble(), 121.0);
        QCOMPARE(updates()[0].value("stock").toInteger(), 7);
        // No stored product has this sync id, so the caller's price of 5 is sent as given, and the
        // bridge's refusal comes back as the message.
        QCOMPARE(QCoro::waitFor(updateFailure(5, "sin-local", 2)),
                 QStringLiteral("Producto sin publicación"));
        QCOMPARE(updates().last().value("price").toDouble(), 5.0);
    }

    void publishOpensTheDialogWithTheProduct()
    {
        // The task is kept and not waited for here, since it ends only when the dialog closes.
        auto publishing = m_channel->publish(&m_fixture->screen, m_queso, {"80-sync", ""});
        QDialog *dialog = nullptr;
        // The assignment sits inside the condition, so each retry searches again until the dialog
        // exists.
        QTRY_VERIFY((dialog = m_fixture->screen.findChild<QDialog *>("meliPublishDialog")) != nullptr);
        QVERIFY(dialog->findChild<QWidget *>("meliPublishForm"));
        QCOMPARE(dialog->findChild<QLabel *>("meliProductName")->text(), QStringLiteral("Queso"));
        dialog->findChild<QToolButton *>("meliPublishClose")->click();
        // Closing without publishing gives no value, which tells the editor that nothing was
        // published.
        QCOMPARE(QCoro::waitFor(std::move(publishing)), std::nullopt);
    }
};

QTEST_MAIN(MeliChannelTest)
#include "tst_meli_channel.moc"
