// The route shared with the driver and the numbers of the client notices.

#include "app/InstallationSettings.h"
#include "logistics/RouteShare.h"

#include <QTest>

namespace {

// The name follows the id, so the expected texts read "Cliente 1" or "Cliente 3". Leaving the
// phone out gives an unset one, which the shared text treats differently from an empty phone.
Client client(qint64 id, std::optional<QString> address, std::optional<QString> phone = std::nullopt)
{
    Client c = initClient();
    c.id = id;
    c.name = QStringLiteral("Cliente %1").arg(id);
    c.address = std::move(address);
    c.phone = std::move(phone);
    return c;
}

// A stop without a client id has nobody to take an address from, and an id absent from the clients
// table, such as 99, ends the same way.
Sale stop(std::optional<qint64> clientId, double total = 100)
{
    Sale sale = initSale();
    sale.clientId = clientId;
    sale.total = total;
    return sale;
}

} // namespace

class RouteShareTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void whatsAppNumbers_data();
    void whatsAppNumbers();
    void numbersSkipStopsWithoutAddress();
    void addressesAreOneSegmentEach();
    void secondStopWithoutAddress();
    void noAddressNoShare();

private:
    // setInstance is given the address of this member, so it belongs to the test object and
    // outlasts the single test functions.
    InstallationSettings m_settings;
};

void RouteShareTest::initTestCase()
{
    // The setting ends in /maps/search/ while the expected links continue with /maps/dir/ on the
    // same host, so the directions link is derived from this address.
    m_settings.mapsSearchUrl = QStringLiteral("https://mapas.example/maps/search/");
    InstallationSettings::setInstance(&m_settings);
}

void RouteShareTest::whatsAppNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    // The digits lose their leading 0 and gain 549 in front: 011 4455-6677 becomes 1144556677 and
    // then 5491144556677.
    QTest::newRow("area code") << "011 4455-6677" << "5491144556677";
    QTest::newRow("mobile prefix") << "15 4455 6677" << "54944556677";
    QTest::newRow("international") << "+54 9 11 4455 6677" << "5491144556677";
    // A 15 is dropped at the very start of the number only. Here the digits begin with 011, so
    // just the 0 goes and 111544556677 keeps its 15.
    QTest::newRow("15 after the area code stays") << "011 15-4455-6677" << "549111544556677";
    QTest::newRow("inner 15") << "0351 155 66-77-88" << "549351155667788";
}

void RouteShareTest::whatsAppNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QCOMPARE(argentineWhatsAppNumber(typed), number);
}

void RouteShareTest::numbersSkipStopsWithoutAddress()
{
    // Clients 1 and 3 stand for a blank and an unset address. With the stop that has no client and
    // the unknown id 99, four stops are skipped and the fifth one gets number 1.
    QHash<qint64, Client> clients{{1, client(1, QStringLiteral("  "))},
                                  {2, client(2, QStringLiteral(" Mitre 45 "), QStringLiteral(" 341 555 "))},
                                  {3, client(3, std::nullopt)}};
    Sale cash = stop(2, 250.5);
    cash.isCashOnDelivery = true;
    cash.deliveryNote = QStringLiteral(" Portón negro ");
    // The name on the sale wins over the client's own "Cliente 2".
    cash.clientName = QStringLiteral("Ana");
    const std::optional<RouteShare> share =
        buildRouteShareText({stop(1), stop(std::nullopt), stop(3), stop(99), cash}, clients);
    QVERIFY(share);
    QCOMPARE(share->text, QStringLiteral("*Hoja de Ruta de Reparto:*\n\n"
                                         "1. *Ana*\n📍 Mitre 45\n📞 341 555\n"
                                         "💰 Cobrar: $250.50 (Contra Reembolso)\n📝 Nota: Portón negro\n---\n"
                                         "\n*🗺️ Abrir GPS con recorrido:*\n"
                                         "https://mapas.example/maps/dir/Mitre%2045\n"));
}

void RouteShareTest::addressesAreOneSegmentEach()
{
    // The slash in "1/2" has to arrive as %2F. Left bare it would split one address into two path
    // segments, and so into two places on the route.
    QHash<qint64, Client> clients{{1, client(1, QStringLiteral("Av. San Martín 1/2, Rosario"))},
                                  {2, client(2, QStringLiteral("Ruta 9 km 5"))}};
    const std::optional<RouteShare> share = buildRouteShareText({stop(1), stop(2)}, clients);
    QCOMPARE(share->link.toEncoded(),
             QByteArray("https://mapas.example/maps/dir/Av.%20San%20Mart%C3%ADn%201%2F2%2C%20Rosario/"
                        "Ruta%209%20km%205"));
}

void RouteShareTest::secondStopWithoutAddress()
{
    // Client 2 has a phone but no address, so its 341 must not appear anywhere in the text.
    QHash<qint64, Client> clients{{1, client(1, QStringLiteral("Mitre 1"), QString())},
                                  {2, client(2, std::nullopt, QStringLiteral("341"))},
                                  {3, client(3, QStringLiteral("Sarmiento 3"))}};
    const std::optional<RouteShare> share = buildRouteShareText({stop(1), stop(2), stop(3)}, clients);
    QVERIFY(share);
    // An empty phone still gives its line; the stop without address takes no number.
    QCOMPARE(share->text, QStringLiteral("*Hoja de Ruta de Reparto:*\n\n"
                                         "1. *Cliente 1*\n📍 Mitre 1\n📞 \n---\n"
                                         "2. *Cliente 3*\n📍 Sarmiento 3\n---\n"
                                         "\n*🗺️ Abrir GPS con recorrido:*\n"
                                         "https://mapas.example/maps/dir/Mitre%201/Sarmiento%203\n"));
}

void RouteShareTest::noAddressNoShare()
{
    // An unset result tells the caller that there is nothing to share, both when no stop has an
    // address and when there are no stops.
    QHash<qint64, Client> clients{{1, client(1, std::nullopt)}};
    QVERIFY(!buildRouteShareText({stop(1), stop(std::nullopt)}, clients));
    QVERIFY(!buildRouteShareText({}, {}));
}

QTEST_GUILESS_MAIN(RouteShareTest)
#include "tst_route_share.moc"
