// The store's own texts: subdomains, domain results, DNS hints and which links may open.

#include "webstore/StoreTexts.h"

#include <QJsonDocument>
#include <QTest>

// Checks pure text functions by table: each _data slot fills named columns, and Qt Test runs the
// slot of the same name once per row, reading the columns back with QFETCH. The rows share no
// state, so they can be added or reordered freely, but a column name must match its QFETCH
// variable exactly. Expected texts are the literal Spanish sentences a user reads, so a change of
// wording has to be made here too.
class StoreTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subdomains_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        QTest::newRow("accents, ñ and symbols") << "  Almacén Ñandú & Cía.  "
                                                << "almacen-nandu-cia";
        QTest::newRow("every accent") << "àäâ èëê ìïî òöô ùüû"
                                      << "aaa-eee-iii-ooo-uuu";
        // Text with no usable letter or digit gives an empty slug, so a caller has to be ready for
        // one.
        QTest::newRow("only symbols") << "¡¿&%$!"
                                      << "";
        QTest::newRow("dashes at the ends") << "--hola--mundo--"
                                            << "hola-mundo";
        QTest::newRow("digits") << "Kiosco 24 hs"
                                << "kiosco-24-hs";
        // The limit is 60 characters: 70 letters lose their last 10.
        QTest::newRow("70 letters")
            << QString(70, QLatin1Char('a')) << QString(60, QLatin1Char('a'));
        // The blank becomes a dash at position 60, so cutting "bbb…-cdef" to 60 would leave that
        // dash at the end. It has to be dropped after the cut, which leaves 59 letters.
        QTest::newRow("cut on a dash") << QString(59, QLatin1Char('b')) + QStringLiteral(" cdef")
                                       << QString(59, QLatin1Char('b'));
        QTest::newRow("other scripts") << "Tienda 東京"
                                       << "tienda";
    }
    void subdomains()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(slugify(text), slug);
        // A finished slug must pass through unchanged, so that applying the function again to a
        // stored value never alters it.
        QCOMPARE(slugify(slug), slug);
    }

    void typedSubdomains_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // While typing, one dash at the end survives. If it were trimmed as in slugify, the
        // separator would vanish before the next word could be typed.
        QTest::newRow("a space after a word") << "mi "
                                              << "mi-";
        QTest::newRow("a dash after a word") << "mi-"
                                             << "mi-";
        QTest::newRow("two separators") << "mi -"
                                        << "mi-";
        QTest::newRow("a word after it") << "mi-t"
                                         << "mi-t";
        QTest::newRow("only a separator") << " "
                                          << "";
        QTest::newRow("a letter with an accent") << "almacé"
                                                 << "almace";
        // With 60 letters already there, the dash for the blank would be the 61st character, so it
        // is left out.
        QTest::newRow("at the limit")
            << QString(60, QLatin1Char('a')) + QLatin1Char(' ') << QString(60, QLatin1Char('a'));
    }
    void typedSubdomains()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(slugifyWhileTyping(typed), kept);
        // The lenient form may differ from the final one only by what slugify still removes: "mi "
        // is kept as "mi-", and both end as "mi".
        QCOMPARE(slugify(slugifyWhileTyping(typed)), slugify(typed));
    }

    void domainResults_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("verified") << QByteArray(
            R"({"domain":"a.com","verified":true,"detail":"x"})")
                                  << "Dominio verificado.";
        QTest::newRow("pending with detail")
            << QByteArray(R"({"verified":false,"detail":"falta el CNAME"})")
            << "Dominio agregado: falta el CNAME";
        QTest::newRow("pending without detail")
            << QByteArray(R"({"verified":false,"detail":""})") << "Dominio agregado.";
        QTest::newRow("nothing") << QByteArray("{}") << "Dominio agregado.";
        // Only a JSON boolean counts as verified; the string "true" is treated as pending.
        QTest::newRow("verified as text")
            << QByteArray(R"({"verified":"true"})") << "Dominio agregado.";
    }
    void domainResults()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QCOMPARE(domainResultText(QJsonDocument::fromJson(data).object()), text);
    }

    void dnsHints_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("text");
        // The blanks around the address must not reach the sentence.
        QTest::newRow("both") << " 203.0.113.7 "
                              << "tienda.test"
                              << "DNS: registro A hacia 203.0.113.7 o CNAME hacia tienda.test.";
        QTest::newRow("address") << "203.0.113.7"
                                 << ""
                                 << "DNS: registro A hacia 203.0.113.7.";
        QTest::newRow("host")
            << ""
            << "tienda.test"
            << "DNS: CNAME hacia tienda.test (o registro A con la IP del servidor).";
        // An address of blanks alone counts as none, so the general advice is given.
        QTest::newRow("blank address, empty host")
            << "   "
            << ""
            << "Apuntá el registro A/CNAME del dominio hacia el servidor.";
    }
    void dnsHints()
    {
        QFETCH(QString, ip);
        QFETCH(QString, host);
        QFETCH(QString, text);
        QCOMPARE(dnsHintText(ip, host), text);
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://mi-local.tienda.test/" << true;
        QTest::newRow("http upper case") << "HTTP://tienda.test/x?y=1" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "tienda.test" << false;
        // The scheme alone is not enough: three slashes leave the host empty, and the address is
        // refused.
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, web);
        QCOMPARE(isWebAddress(url), web);
    }
};

QTEST_GUILESS_MAIN(StoreTextsTest)
#include "tst_store_texts.moc"
