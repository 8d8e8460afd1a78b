// What every WooCommerce request shares: the API base, the Basic header, the WordPress
// address without credentials, the https rule, price and name reading, the error texts, and
// the connection test against the fake shop.

#include "WooShopFixture.h"

#include "webstore/HtmlText.h"
#include "webstore/woo/WooConnection.h"
#include "webstore/woo/WooShopValues.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QTest>

// Checks the helpers WooCommerce requests are built from, then the connection test that uses them.
// Most slots are tables of pure functions; the rest run coroutines to their end with
// QCoro::waitFor, which turns the event loop meanwhile. Only the last slot needs the full shop
// fixture, while the time limit test uses a bare fake shop. Two rules recur: credentials travel in
// the header and never in an address, and plain http is accepted for the local machine alone.
class WooConnectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apiBase_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("base");
        QTest::newRow("no slash") << "https://tienda.com.ar" << "https://tienda.com.ar/wp-json/wc/v3";
        QTest::newRow("slash") << "https://tienda.com.ar/" << "https://tienda.com.ar/wp-json/wc/v3";
        QTest::newRow("blanks") << "  https://tienda.com.ar/  " << "https://tienda.com.ar/wp-json/wc/v3";
        // A WordPress in a sub folder keeps its folder; the API path is added after it.
        QTest::newRow("sub folder") << "https://x.com/shop" << "https://x.com/shop/wp-json/wc/v3";
        // An empty address still gives the bare path, so the result being non-empty does not show
        // that a shop is set.
        QTest::newRow("empty") << "" << "/wp-json/wc/v3";
    }
    void apiBase()
    {
        QFETCH(QString, url);
        QFETCH(QString, base);
        QCOMPARE(wooApiBase(url), base);
        // The overload that takes the profile must build the same base as the one that takes the
        // text.
        BusinessProfile settings;
        settings.wooStoreUrl = url;
        QCOMPARE(wooApiBase(settings), base);
    }

    void authHeaders_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QByteArray>("decoded");
        QTest::newRow("both") << "ck_1" << "cs_2" << QByteArray("ck_1:cs_2");
        // The colon stays even without a secret, since Basic authentication needs it to split user
        // from password.
        QTest::newRow("no secret") << "ck_1" << "" << QByteArray("ck_1:");
        // Credentials are sent as given, blanks included, and encoded as UTF-8: ñ becomes the
        // bytes C3 B1 before the base64 step.
        QTest::newRow("untrimmed, accents") << " ck_ñ" << "cs " << QByteArray(" ck_\xc3\xb1:cs ");
    }
    void authHeaders()
    {
        QFETCH(QString, key);
        QFETCH(QString, secret);
        QFETCH(QByteArray, decoded);
        const HttpHeaders headers = wooAuthHeaders(key, secret);
        // The exact count keeps an extra header from slipping in, and the order matters to the
        // index checks that follow.
        QCOMPARE(headers.size(), 2);
        QCOMPARE(headers.at(0).first, QByteArray("Authorization"));
        QCOMPARE(headers.at(0).second, QByteArray("Basic ") + decoded.toBase64());
        QCOMPARE(headers.at(1), qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    }

    void mediaUrlHoldsNoCredentials_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        // The WooCommerce ending of the base is swapped for the WordPress one, and the API path
        // goes into the query as a plain marker, where no key or secret may appear.
        QTest::newRow("api base") << "https://t.com/wp-json/wc/v3" << "media"
                                  << "https://t.com/wp-json/wp/v2/media?_wc_api=/wp-json/wc/v3";
        QTest::newRow("leading slash") << "https://t.com/shop/wp-json/wc/v3" << "/product_brand"
                                       << "https://t.com/shop/wp-json/wp/v2/product_brand?_wc_api=/wp-json/wc/v3";
        // A root without the API ending is accepted too, and its final slash must not be doubled.
        QTest::newRow("root with slash") << "https://t.com/" << "media"
                                         << "https://t.com/wp-json/wp/v2/media?_wc_api=/wp-json/wc/v3";
    }
    void mediaUrlHoldsNoCredentials()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(wordpressMediaUrl(base, path), url);
    }

    void httpsRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://tienda.com.ar" << true;
        QTest::newRow("HTTPS") << "HTTPS://tienda.com.ar/wp-json/wc/v3/products" << true;
        QTest::newRow("http") << "http://tienda.com.ar" << false;
        // The local machine is exempt from https, which is also what lets these tests talk to a
        // fake shop over http.
        QTest::newRow("loopback") << "http://127.0.0.1:8080/wp-json/wc/v3" << true;
        QTest::newRow("localhost") << "http://localhost/wp-json/wc/v3" << true;
        // The host is compared as a whole; a test on how the address begins would take this one
        // for localhost.
        QTest::newRow("localhost look-alike") << "http://localhost.tienda.com/" << false;
        // An address without a scheme is refused, not completed with https.
        QTest::newRow("no scheme") << "tienda.com.ar" << false;
        QTest::newRow("ftp") << "ftp://tienda.com.ar" << false;
        QTest::newRow("empty") << "" << false;
    }
    void httpsRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        const std::optional<QString> refusal = wooUrlRefusal(url);
        QCOMPARE(!refusal.has_value(), allowed);
        if (refusal)
            QCOMPARE(*refusal, QStringLiteral("La URL de la tienda debe empezar con https://."));
    }

    void refusedAddressSendsNothing()
    {
        // QCoro::waitFor does not hand a task's exception on, so the refusal is caught inside.
        auto send = []() -> QCoro::Task<QString> {
            try {
                // The address is plain http on an outside host, so the refusal must come as a
                // MessageError before the credentials leave.
                co_await sendWooRequest(QByteArrayLiteral("GET"), QStringLiteral("http://tienda.com.ar/x"),
                                        wooAuthHeaders(QStringLiteral("ck"), QStringLiteral("cs")));
            } catch (const MessageError &error) {
                co_return error.message();
            }
            co_return QString();
        };
        QCOMPARE(QCoro::waitFor(send()), wooHttpsRefusalText());
    }

    void timeLimitEndsAHangingRequest()
    {
        FakeWooShop shop;
        // The shop takes the request and never answers, so only the 200 ms limit can end the wait.
        shop.http().enqueue(ScriptedAnswer::hang());
        auto send = [&shop]() -> QCoro::Task<bool> {
            try {
                co_await sendWooRequest(QByteArrayLiteral("GET"), shop.rootUrl() + QStringLiteral("/wp-json/wc/v3/x"),
                                        {}, {}, std::chrono::milliseconds(200));
            } catch (const HttpTransportError &) {
                // A time-out reaches the caller as a transport error, the same type as other
                // network failures, not as an answer with a status.
                co_return true;
            }
            co_return false;
        };
        QVERIFY(QCoro::waitFor(send()));
    }

    void productPrice_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<double>("fallback");
        QTest::addColumn<double>("price");
        // The regular price wins over the current one, so an offer of 1200 does not replace the
        // list price of 1500.
        QTest::newRow("regular") << QByteArray(R"({"regular_price":"1500","price":"1200"})") << 0.0 << 1500.0;
        // An empty regular price is skipped, and a decimal comma is read as a point: "1250,50"
        // gives 1250.5.
        QTest::newRow("empty regular, comma price")
            << QByteArray(R"({"regular_price":"","price":"1250,50"})") << 0.0 << 1250.5;
        // A number with both a thousands point and a decimal comma is not guessed at. All three
        // fields fail, so the fallback of 99 is returned instead of a wrong 1.234.
        QTest::newRow("thousands point") << QByteArray(R"({"regular_price":"1.234,56","price":"1.234,56",)"
                                                       R"("sale_price":"1.234,56"})")
                                         << 99.0 << 99.0;
        QTest::newRow("sale only") << QByteArray(R"({"sale_price":" 80 "})") << 0.0 << 80.0;
        // Zero counts as no price, and so does text that is not a number; the search goes on until
        // the fallback of 7.
        QTest::newRow("zero and text") << QByteArray(R"({"regular_price":"0","price":"abc"})") << 7.0 << 7.0;
        QTest::newRow("nothing") << QByteArray("{}") << 0.0 << 0.0;
        // The price may also come as a JSON number instead of the usual string.
        QTest::newRow("number") << QByteArray(R"({"price":99.9})") << 0.0 << 99.9;
    }
    void productPrice()
    {
        QFETCH(QByteArray, product);
        QFETCH(double, fallback);
        QFETCH(double, price);
        QCOMPARE(wooProductPrice(QJsonDocument::fromJson(product).object(), fallback), price);
    }

    void entities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("amp") << "Limpieza &amp; Hogar" << "Limpieza & Hogar";
        QTest::newRow("none") << "Almacén" << "Almacén";
        // Text escaped twice is decoded fully: &amp;lt; first becomes &lt; and then <. Decoding
        // the ampersand last would leave "&lt;b&gt;".
        QTest::newRow("order") << "&amp;lt;b&amp;gt;" << "<b>";
        QTest::newRow("quotes") << "&quot;Top&quot; D&#039;Angelo" << "\"Top\" D'Angelo";
        QTest::newRow("accented letters") << "Caf&eacute; &amp; T&eacute;"
                                          << "Café & Té";
        QTest::newRow("capitals and eñe") << "&Aacute;RBOL &Ntilde;and&uacute;"
                                          << "ÁRBOL Ñandú";
        QTest::newRow("numeric references") << "Ca&#241;a &#xE9;"
                                            << "Caña é";
        // An unknown entity stays as written, so no part of a product name is lost.
        QTest::newRow("unknown name kept") << "A &foo; B"
                                           << "A &foo; B";
    }
    void entities()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(decodeHtmlEntities(text), plain);
    }

    void httpErrorTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << 401 << 0
                             << "Credenciales rechazadas (HTTP 401): revisá el Consumer Key y Secret y que la clave "
                                "REST API tenga permisos de Lectura (Read).";
        // The sentence about imported products is added only when the count is above zero; the 401
        // row with 0 goes without it.
        QTest::newRow("403 after some")
            << 403 << 3
            << "Credenciales rechazadas (HTTP 403): revisá el Consumer Key y Secret y que la clave REST API tenga "
               "permisos de Lectura (Read). Se importaron 3 productos antes del error.";
        QTest::newRow("404") << 404 << 0
                             << "El servidor respondió HTTP 404: revisá la URL de la tienda (debe ser la raíz del "
                                "WordPress, ej: https://mitienda.com.ar).";
        QTest::newRow("500 after 120")
            << 500 << 120
            << "La API de WooCommerce respondió con error HTTP 500. Se importaron 120 productos antes del error.";
        // The count is written without a thousands separator, 1200 and not 1.200.
        QTest::newRow("thousands") << 502 << 1200
                                   << "La API de WooCommerce respondió con error HTTP 502. Se importaron 1200 "
                                      "productos antes del error.";
    }
    void httpErrorTexts()
    {
        QFETCH(int, status);
        QFETCH(int, imported);
        QFETCH(QString, text);
        QCOMPARE(wooHttpErrorText(status, imported), text);
    }

    void brandFallback()
    {
        const WooProductAttribute attribute = brandAttributeFallback(QStringLiteral("Acme"));
        // In the WooCommerce API an id of 0 stands for a custom attribute known by its name, so
        // the name must be filled in.
        QCOMPARE(attribute.id, 0);
        QCOMPARE(attribute.name, QStringLiteral("Marca"));
        QCOMPARE(attribute.options, QStringList{QStringLiteral("Acme")});
        QVERIFY(attribute.visible);
        // The brand is shown on the product page but does not offer variants to choose from.
        QVERIFY(!attribute.variation);
    }

    void connectionTest()
    {
        WooShopFixture f;
        FakeWooShop &shop = f.shop();
        WooCommerceService &service = f.service();
        QVERIFY(QCoro::waitFor(service.testWooConnection(shop.rootUrl(), shop.consumerKey(), shop.consumerSecret())));
        QVERIFY(QCoro::waitFor(
            service.testWooConnection(shop.rootUrl() + QLatin1Char('/'), shop.consumerKey(), shop.consumerSecret())));
        // A wrong secret must give false and not an exception, as the call is awaited with no
        // catch around it.
        QVERIFY(!QCoro::waitFor(service.testWooConnection(shop.rootUrl(), shop.consumerKey(), QStringLiteral("cs_x"))));
        QVERIFY(!QCoro::waitFor(
            service.testWooConnection(shop.rootUrl() + QStringLiteral("/otra"), shop.consumerKey(), shop.consumerSecret())));
        const QList<RecordedRequest> tests = shop.requestsTo("GET", QStringLiteral("/wc/v3/system_status"));
        // Only three of the four calls count: the one under /otra goes to another path and never
        // reaches this route.
        QCOMPARE(tests.size(), 3);
        // Goes through every address the shop received, including those of the failed attempts.
        for (const QString &url : shop.receivedUrls()) {
            QVERIFY2(!url.contains(shop.consumerKey()) && !url.contains(shop.consumerSecret()), qPrintable(url));
        }

        // Set after the count above so as not to disturb it. The answer comes late and with a 500:
        // the test must wait for it and then report failure.
        shop.setDelay("GET", QStringLiteral("/wc/v3/system_status"), 200);
        shop.failNext("GET", QStringLiteral("/wc/v3/system_status"), 500);
        QVERIFY(!QCoro::waitFor(service.testWooConnection(shop.rootUrl(), shop.consumerKey(), shop.consumerSecret())));
    }
};

QTEST_MAIN(WooConnectionTest)
#include "tst_woo_connection.moc"
