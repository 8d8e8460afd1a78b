/*
 * Checks that whatsAppLink() turns a phone and a text into the exact encoded link. The table feeds
 * link(), which compares the bytes and then decodes the query to get the text back. It runs with
 * no InstallationSettings instance set and expects the wa.me host. The last test sets an instance
 * with another host, and has to clear it again because the setting is shared by the whole process.
 */
#include "app/InstallationSettings.h"
#include "app/WhatsAppLink.h"

#include <QTest>

class WhatsAppLinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void link_data();
    void link();
    void hostComesFromTheInstallation();
};

void WhatsAppLinkTest::link_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    const QString phone = QStringLiteral("5491122334455");
    QTest::newRow("space") << phone << QStringLiteral("Hola mundo")
                           << QByteArray("https://wa.me/5491122334455?text=Hola%20mundo");
    QTest::newRow("line break") << phone << QStringLiteral("a\nb")
                                << QByteArray("https://wa.me/5491122334455?text=a%0Ab");
    QTest::newRow("reserved characters")
        << phone << QStringLiteral("A&B#C+D/E?F=G")
        << QByteArray("https://wa.me/5491122334455?text=A%26B%23C%2BD%2FE%3FF%3DG");
    QTest::newRow("unreserved stay") << phone << QStringLiteral("a-b_c.d~e")
                                     << QByteArray("https://wa.me/5491122334455?text=a-b_c.d~e");
    QTest::newRow("ñ over UTF-8") << phone << QStringLiteral("ñ")
                                  << QByteArray("https://wa.me/5491122334455?text=%C3%B1");
    QTest::newRow("emoji over UTF-8")
        << phone << QStringLiteral("🧾")
        << QByteArray("https://wa.me/5491122334455?text=%F0%9F%A7%BE");
    // Asterisk, colon and dollar sign are encoded too, although many encoders leave them as they
    // are in a query.
    QTest::newRow("bold marks and total")
        << phone << QStringLiteral("*TOTAL: $1210.00*")
        << QByteArray("https://wa.me/5491122334455?text=%2ATOTAL%3A%20%241210.00%2A");
    // Only the digits are kept, in their order: 011, 15, 2233 and 4455 join into 0111522334455.
    // The leading zero stays and no country code is added.
    QTest::newRow("phone written with signs")
        << QStringLiteral("(011) 15-2233 4455") << QStringLiteral("x")
        << QByteArray("https://wa.me/0111522334455?text=x");
    QTest::newRow("no phone: the text alone")
        << QString() << QStringLiteral("Hola") << QByteArray("https://wa.me/?text=Hola");
    // A phone that has no digits left counts as no phone.
    QTest::newRow("phone without digits") << QStringLiteral("sin número") << QStringLiteral("Hola")
                                          << QByteArray("https://wa.me/?text=Hola");
    QTest::newRow("no text: no query")
        << phone << QString() << QByteArray("https://wa.me/5491122334455");
}

// The decoding check takes the query after its first five characters, "text=", and is skipped for
// an empty text, which has no query.
void WhatsAppLinkTest::link()
{
    QFETCH(QString, phone);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    const QUrl url = whatsAppLink(phone, text);
    QVERIFY(url.isValid());
    QCOMPARE(url.toEncoded(), expected);
    // What WhatsApp reads back is the text as written.
    if (!text.isEmpty())
        QCOMPARE(QUrl::fromPercentEncoding(url.query(QUrl::FullyEncoded).mid(5).toUtf8()), text);
}

void WhatsAppLinkTest::hostComesFromTheInstallation()
{
    InstallationSettings settings;
    settings.whatsAppHost = QStringLiteral("chat.example.test");
    InstallationSettings::setInstance(&settings);
    const QUrl url = whatsAppLink(QStringLiteral("54 9 11"), QStringLiteral("Hola"));
    // Cleared before the comparison because a failing QCOMPARE returns at once, which would leave
    // the instance pointing at a local that is gone.
    InstallationSettings::setInstance(nullptr);
    QCOMPARE(url.toEncoded(), QByteArray("https://chat.example.test/54911?text=Hola"));
}

// The link needs no window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(WhatsAppLinkTest)
#include "tst_whatsapp_link.moc"
