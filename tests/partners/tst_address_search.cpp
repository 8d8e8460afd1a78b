/*
 * Runs the address search against a local fake geocoder at three levels: the request the service
 * sends and how it reads answers, the suggestions that follow typing, and the link that opens an
 * address in a map. The fake answers from a queue of scripted replies or from places keyed by the
 * searched text, and logs the requests it gets. Tests that check the log clear it first.
 */
#include "partners/AddressSearchService.h"
#include "partners/AddressSuggestions.h"
#include "support/FakeGeocoder.h"
#include "support/RecordingLinkOpener.h"

#include "app/InstallationSettings.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

// Lets a ScriptedAnswer travel in a QVariant, which the test data columns need.
Q_DECLARE_METATYPE(ScriptedAnswer)

using namespace std::chrono_literals;

class AddressSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestAsAGeocoderReadsIt();
    void answers_data();
    void answers();
    void optionsAskOnlyFromThreeCharacters_data();
    void optionsAskOnlyFromThreeCharacters();
    void typingWhileSearchingAsksOnlyForTheLatestText();
    void aSlowAnswerNeverReplacesNewerSuggestions();
    void atMostFiveSuggestions();
    void mapsLink_data();
    void mapsLink();

private:
    // One instance serves the whole run, so places, delay and logged requests carry over to the
    // next test unless they are reset.
    FakeGeocoder m_geocoder;
};

void AddressSearchTest::requestAsAGeocoderReadsIt()
{
    m_geocoder.clearRequests();
    m_geocoder.places.insert(QStringLiteral(" Córdoba & 9 "),
                             {QStringLiteral("Córdoba 9, Rosario, Santa Fe")});
    const AddressSearchService service(m_geocoder.searchUrl());
    // waitFor spins an event loop until the coroutine ends, so the test reads as plain sequential
    // code.
    const QStringList found =
        QCoro::waitFor(service.searchAddresses(QStringLiteral(" Córdoba & 9 ")));
    QCOMPARE(found, QStringList{QStringLiteral("Córdoba 9, Rosario, Santa Fe")});
    QCOMPARE(m_geocoder.requests().size(), 1);
    const RecordedRequest request = m_geocoder.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/search"));
    // Sent as typed, one URI component: the ampersand stays inside "q".
    QCOMPARE(request.query.query(QUrl::FullyEncoded),
             QStringLiteral("q=%20C%C3%B3rdoba%20%26%209%20&format=json&addressdetails=1&limit=5"));
    QCOMPARE(request.header("User-Agent"), QByteArray("Brenvol_Local_App/1.0"));
}

void AddressSearchTest::answers_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<QStringList>("expected");
    const QStringList two = {QStringLiteral("Corrientes 950, CABA"),
                             QStringLiteral("Corrientes 950, Rosario")};
    QTest::newRow("places in the order received") << FakeGeocoder::placesAnswer(two) << two;
    QTest::newRow("no place") << FakeGeocoder::placesAnswer({}) << QStringList();
    // The error rows carry a body that would parse to "x", so the empty result can only come from
    // the status.
    QTest::newRow("429") << ScriptedAnswer::withStatus(429, "[{\"display_name\":\"x\"}]")
                         << QStringList();
    QTest::newRow("500") << ScriptedAnswer::withStatus(500, "[{\"display_name\":\"x\"}]")
                         << QStringList();
    QTest::newRow("an object, not a list")
        << FakeGeocoder::json("{\"display_name\":\"x\"}") << QStringList();
    // One bad element discards the whole answer: "x" is well formed here, yet the result is empty
    // and not a list with "x".
    QTest::newRow("an element without display_name")
        << FakeGeocoder::json("[{\"display_name\":\"x\"},{\"name\":\"y\"}]") << QStringList();
    QTest::newRow("a display_name that is no text")
        << FakeGeocoder::json("[{\"display_name\":7}]") << QStringList();
    QTest::newRow("an element that is no object") << FakeGeocoder::json("[\"x\"]") << QStringList();
    QTest::newRow("broken body") << FakeGeocoder::json("[{\"display_name\":") << QStringList();
    // The byte fa is "ú" in ISO-8859-1 and invalid as UTF-8, so the expected text appears only if
    // the declared charset is followed. The space after it also ends the hex escape, which would
    // otherwise swallow the digits.
    ScriptedAnswer latin1 = FakeGeocoder::json(QByteArray("[{\"display_name\":\"Maip\xfa 12\"}]"));
    latin1.contentType = "application/json; charset=ISO-8859-1";
    QTest::newRow("charset of the content type")
        << latin1 << QStringList{QStringLiteral("Maipú 12")};
    QTest::newRow("no answer in time") << ScriptedAnswer::hang() << QStringList();
    QTest::newRow("connection dropped") << ScriptedAnswer::dropConnection() << QStringList();
}

void AddressSearchTest::answers()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(QStringList, expected);
    m_geocoder.enqueue(answer);
    // The short limit of 300 ms keeps the row whose answer hangs from holding up the run.
    const AddressSearchService service(m_geocoder.searchUrl(), 300ms);
    QCOMPARE(QCoro::waitFor(service.searchAddresses(QStringLiteral("Corrientes 950"))), expected);
}

void AddressSearchTest::optionsAskOnlyFromThreeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("requests");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("two letters") << QStringLiteral("Co") << 0;
    // Length is counted before trimming, so "Co " has three characters and is asked; the next row
    // shows that text of blanks alone is not, whatever its length.
    QTest::newRow("two letters and a space") << QStringLiteral("Co ") << 1;
    QTest::newRow("three spaces") << QStringLiteral("   ") << 0;
    QTest::newRow("third letter") << QStringLiteral("Cor") << 1;
}

void AddressSearchTest::optionsAskOnlyFromThreeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, requests);
    m_geocoder.clearRequests();
    const AddressSearchService service(m_geocoder.searchUrl());
    // The list is empty in each row, asked or not, so only the request count tells the rows apart.
    QVERIFY(QCoro::waitFor(service.addressOptions(text)).isEmpty());
    QCOMPARE(m_geocoder.requests().size(), requests);
}

void AddressSearchTest::typingWhileSearchingAsksOnlyForTheLatestText()
{
    m_geocoder.clearRequests();
    m_geocoder.places = {{QStringLiteral("Corrie"), {QStringLiteral("Corrientes 1, CABA")}}};
    // Keeps the first request under way while the loop below types the rest.
    m_geocoder.delayMs = 150;
    AddressSuggestions suggestions(AddressSearchService(m_geocoder.searchUrl()));
    QSignalSpy shown(&suggestions, &AddressSuggestions::suggestionsChanged);
    for (const char *text : {"C", "Co", "Cor", "Corr", "Corri", "Corrie"})
        suggestions.setText(QString::fromLatin1(text));
    QVERIFY(shown.wait());
    QTRY_VERIFY(!suggestions.isSearching());
    // The geocoder is shared, so the delay must not reach the next test.
    m_geocoder.delayMs = 0;
    QStringList asked;
    for (const RecordedRequest &request : m_geocoder.requests())
        asked.append(request.query.queryItemValue(QStringLiteral("q")));
    // "C" and "Co" are too short, "Cor" starts a request, and "Corr", "Corri" and "Corrie" arrive
    // while it runs. Of those only the last is asked once the first is done.
    QCOMPARE(asked, (QStringList{QStringLiteral("Cor"), QStringLiteral("Corrie")}));
    // A single signal: the outdated answer to "Cor" was not announced on its own.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(suggestions.suggestions(), QStringList{QStringLiteral("Corrientes 1, CABA")});
}

void AddressSearchTest::aSlowAnswerNeverReplacesNewerSuggestions()
{
    m_geocoder.clearRequests();
    m_geocoder.places.clear();
    AddressSuggestions suggestions(AddressSearchService(m_geocoder.searchUrl()));
    QSignalSpy shown(&suggestions, &AddressSuggestions::suggestionsChanged);
    // Queued answers are handed out in order, so the 200 ms one belongs to "Cor" and the quick one
    // to "Corr". If the first were applied too, the spy would count a second change.
    m_geocoder.enqueue(FakeGeocoder::placesAnswer({QStringLiteral("Córdoba 1")}, 200));
    m_geocoder.enqueue(FakeGeocoder::placesAnswer({QStringLiteral("Corrientes 1")}));
    suggestions.setText(QStringLiteral("Cor"));
    suggestions.setText(QStringLiteral("Corr"));
    QVERIFY(shown.wait());
    QTRY_VERIFY(!suggestions.isSearching());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(suggestions.suggestions(), QStringList{QStringLiteral("Corrientes 1")});

    // Back below three characters: the suggestions go without a request.
    suggestions.setText(QStringLiteral("Co"));
    QTRY_VERIFY(suggestions.suggestions().isEmpty());
    // Still the two requests for "Cor" and "Corr".
    QCOMPARE(m_geocoder.requests().size(), 2);
}

void AddressSearchTest::atMostFiveSuggestions()
{
    QStringList seven;
    for (int i = 1; i <= 7; ++i)
        seven.append(QStringLiteral("Corrientes %1").arg(i));
    // The request asks for at most five, but a server may send more, so the cut to five has to
    // happen on this side as well.
    m_geocoder.enqueue(FakeGeocoder::placesAnswer(seven));
    AddressSuggestions suggestions(AddressSearchService(m_geocoder.searchUrl()));
    QSignalSpy shown(&suggestions, &AddressSuggestions::suggestionsChanged);
    suggestions.setText(QStringLiteral("Corrientes"));
    QVERIFY(shown.wait());
    QCOMPARE(suggestions.suggestions(), seven.mid(0, 5));
}

void AddressSearchTest::mapsLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trimmed, spaces as %20")
        << QStringLiteral(" Corrientes 950 ") << true
        << QByteArray("https://mapas.example/maps/search/?api=1&query=Corrientes%20950");
    QTest::newRow("reserved and accented")
        << QStringLiteral("Av. Maipú 1 & 2") << true
        << QByteArray(
               "https://mapas.example/maps/search/?api=1&query=Av.%20Maip%C3%BA%201%20%26%202");
    // The opener refuses the link here, yet the link must still have been handed to it once.
    QTest::newRow("not taken by any application")
        << QStringLiteral("Corrientes 950") << false
        << QByteArray("https://mapas.example/maps/search/?api=1&query=Corrientes%20950");
    // An empty expected value means that nothing is opened at all.
    QTest::newRow("empty") << QString() << true << QByteArray();
    QTest::newRow("blank") << QStringLiteral("   ") << true << QByteArray();
}

void AddressSearchTest::mapsLink()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QFETCH(QByteArray, expected);
    InstallationSettings settings;
    settings.mapsSearchUrl = QStringLiteral("https://mapas.example/maps/search/");
    InstallationSettings::setInstance(&settings);
    RecordingLinkOpener opener;
    opener.setOpens(opens);
    verifyAddressInMaps(address);
    // Cleared before the checks, because a failing check returns from the function and would leave
    // the instance pointing at a destroyed local.
    InstallationSettings::setInstance(nullptr);
    if (expected.isEmpty()) {
        QVERIFY(opener.opened().isEmpty());
        return;
    }
    QCOMPARE(opener.opened().size(), 1);
    // Compared in encoded form, so that %20 and %26 are told apart from a plain space and
    // ampersand.
    QCOMPARE(opener.opened().first().toEncoded(), expected);
}

// Runs on a QCoreApplication without a GUI; a test that creates widgets could not be added here.
QTEST_GUILESS_MAIN(AddressSearchTest)
#include "tst_address_search.moc"
