// How the cloud services' replies become texts: the error rules, the store service's page
// test, the unregistered-device test and the store media address.

#include "cloud/CloudReplies.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Malformed text, or a document that isn't an object, comes back as an empty QJsonObject and not
// as an error, so a typo in a literal shows up only as a failed comparison further on.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// Most checks are tables: Qt Test calls the slot named with the _data suffix first, then runs its
// partner once per row. A column's name and type have to match the QFETCH that reads it.
class CloudRepliesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // A message inside the error object wins over the top-level one and is trimmed, so "  Plan
        // vencido " is shown as "Plan vencido" and "otro" is ignored.
        QTest::newRow("error object")
            << 400 << QByteArray(R"({"error":{"message":"  Plan vencido "},"message":"otro"})")
            << "No se pudo completar: Plan vencido";
        // A message that is a number is written out as text and not treated as missing.
        QTest::newRow("numeric message")
            << 400 << QByteArray(R"({"error":{"message":42}})") << "No se pudo completar: 42";
        QTest::newRow("object without message falls to message")
            << 422 << QByteArray(R"({"error":{"code":7},"message":"Datos incompletos"})")
            << "No se pudo completar: Datos incompletos";
        // With no text to show, the reply's status is put into the general sentence; the inner
        // code 7 never reaches the user.
        QTest::newRow("object without any text")
            << 500 << QByteArray(R"({"error":{"code":7}})") << "No se pudo completar (error 500).";
        QTest::newRow("error text")
            << 409 << QByteArray(R"({"error":"Ya existe"})") << "No se pudo completar: Ya existe";
        // An empty error string counts as no text, so the search goes on to the top-level message.
        QTest::newRow("empty error text")
            << 409 << QByteArray(R"({"error":"","message":"Ocupado"})")
            << "No se pudo completar: Ocupado";
        QTest::newRow("no body") << 503 << QByteArray() << "No se pudo completar (error 503).";
        // The limit is 280 characters of message, counted after trimming: two spaces and 500 x
        // give exactly 280 x. Cutting before trimming would leave 278.
        QTest::newRow("long text cut")
            << 400 << (QByteArray(R"({"error":"  )") + QByteArray(500, 'x') + QByteArray(R"("})"))
            << "No se pudo completar: " + QString(280, QLatin1Char('x'));
    }
    void errorMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The rows' statuses are 400, 409, 422, 500 and 503, so each row also goes through the
        // store service's function below.
        QCOMPARE(cloudErrorMessage(status, decodeJsonObject(body)), expected);
        // An API's own error is shown the same by the store service's rule.
        if (status != 404)
            QCOMPARE(storeServiceErrorText(status, body, decodeJsonObject(body)), expected);
    }

    // The service counts as down when the status is 404, or when the body begins with an HTML page
    // instead of JSON.
    void storeServicePages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("serviceDown");
        // Blank lines and spaces before the tag are skipped, so a page that doesn't start at the
        // first byte is still recognised.
        QTest::newRow("html after blank lines")
            << 502 << QByteArray("\n\n  \n<html><body>Bad gateway</body></html>") << true;
        QTest::newRow("doctype") << 500 << QByteArray("<!DOCTYPE html><html></html>") << true;
        // A 404 is enough by itself: the body is valid JSON with its own error text, yet the fixed
        // sentence replaces it.
        QTest::newRow("404 json") << 404 << QByteArray(R"({"error":"no"})") << true;
        // The tag is compared with its letter case, so this body is not taken for a page and gets
        // the general error text.
        QTest::newRow("upper-case HTML tag") << 502 << QByteArray("<HTML></HTML>") << false;
        QTest::newRow("json error") << 500 << QByteArray(R"({"error":"falló"})") << false;
    }
    void storeServicePages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, serviceDown);
        const QString text = storeServiceErrorText(status, body, decodeJsonObject(body));
        // One comparison serves both outcomes. A false row proves only that some other text was
        // given, not which one.
        QCOMPARE(
            text
                == QStringLiteral(
                    "No se pudo conectar con el servicio de tiendas. Intentá de nuevo en unos minutos."),
            serviceDown);
    }

    // Two conditions must hold together: status 403 and the lower-case words "no registrada"
    // somewhere in the body.
    void unregisteredDevice_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("unregistered");
        QTest::newRow("inside a sentence")
            << 403 << QByteArray(R"({"error":"Terminal no registrada para esta licencia"})")
            << true;
        QTest::newRow("capital letters")
            << 403 << QByteArray(R"({"error":"Terminal No Registrada"})") << false;
        QTest::newRow("401") << 401 << QByteArray(R"({"error":"Terminal no registrada"})") << false;
        // The search runs over the raw bytes, so a body that isn't JSON matches too.
        QTest::newRow("plain text body") << 403 << QByteArray("no registrada") << true;
    }
    void unregisteredDevice()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, unregistered);
        QCOMPARE(isDeviceNotRegistered(status, body), unregistered);
    }

    // Success is 200 to 299 inclusive; the four values sit on both sides of each limit.
    void statusRange()
    {
        QVERIFY(!isHttpSuccess(199));
        QVERIFY(isHttpSuccess(200));
        QVERIFY(isHttpSuccess(299));
        QVERIFY(!isHttpSuccess(300));
    }

    void replyDataIsAnObject()
    {
        // An array under "data" gives an empty object, as does a missing key, so callers can look
        // up fields without checking the shape first.
        QCOMPARE(replyData(json(R"({"data":[1,2]})")), QJsonObject());
        QCOMPARE(replyData(json(R"({"status":"ok"})")), QJsonObject());
        QCOMPARE(replyData(json(R"({"data":{"a":1}})")).value("a").toInt(), 1);
        QCOMPARE(decodeJsonObject("<html>"), QJsonObject());
    }

    void storeMediaAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("webHost");
        QTest::addColumn<QString>("expected");
        QTest::newRow("store subdomain") << "https://mi-local.tienda.test/stores/media/a/b.png"
                                         << "tienda.test"
                                         << "https://www.tienda.test/stores/media/a/b.png";
        QTest::newRow("plain http becomes https")
            << "http://mi-local.tienda.test/stores/media/a.png"
            << "tienda.test"
            << "https://www.tienda.test/stores/media/a.png";
        // However many labels precede the domain, all are replaced by www, and the query string is
        // kept.
        QTest::newRow("deeper subdomain") << "https://x.y.tienda.test/stores/media/c.png?v=2"
                                          << "tienda.test"
                                          << "https://www.tienda.test/stores/media/c.png?v=2";
        QTest::newRow("setting with www.") << "https://mi-local.tienda.test/stores/media/c.png"
                                           << "www.tienda.test"
                                           << "https://www.tienda.test/stores/media/c.png";
        // A host that is already www is left alone entirely, so even its http scheme stays.
        QTest::newRow("www host") << "http://www.tienda.test/stores/media/c.png"
                                  << "tienda.test"
                                  << "http://www.tienda.test/stores/media/c.png";
        QTest::newRow("main host") << "https://tienda.test/stores/media/c.png"
                                   << "tienda.test"
                                   << "https://tienda.test/stores/media/c.png";
        QTest::newRow("other path") << "https://mi-local.tienda.test/img/c.png"
                                    << "tienda.test"
                                    << "https://mi-local.tienda.test/img/c.png";
        // The host ends in "tienda.test" but has no dot before it, so it is a different domain and
        // must not be rewritten.
        QTest::newRow("lookalike host") << "https://mitienda.test/stores/media/c.png"
                                        << "tienda.test"
                                        << "https://mitienda.test/stores/media/c.png";
        QTest::newRow("other host") << "https://cdn.otro.com/stores/media/c.png"
                                    << "tienda.test"
                                    << "https://cdn.otro.com/stores/media/c.png";
        // An explicit port keeps the address as it is.
        QTest::newRow("host with a port") << "https://mi-local.tienda.test:8443/stores/media/c.png"
                                          << "tienda.test"
                                          << "https://mi-local.tienda.test:8443/stores/media/c.png";
        QTest::newRow("letter case counts") << "https://mi-local.TIENDA.TEST/stores/media/c.png"
                                            << "tienda.test"
                                            << "https://mi-local.TIENDA.TEST/stores/media/c.png";
        QTest::newRow("no scheme") << "mi-local.tienda.test/stores/media/c.png"
                                   << "tienda.test"
                                   << "mi-local.tienda.test/stores/media/c.png";
    }
    void storeMediaAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, webHost);
        QFETCH(QString, expected);
        QCOMPARE(canonicalStoreMediaUrl(url, webHost), expected);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(CloudRepliesTest)
#include "tst_cloud_replies.moc"
