// The route sheet's stop buttons that reach the client: the call, the WhatsApp notice that the
// driver is on the way, and the map search, through recording link opener and clipboard.

#include "LogisticsFixture.h"

#include "support/DialogDriver.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "support/WidgetDriver.h"

#include "logistics/RouteStopsModel.h"
#include "logistics/screens/routes/ClientNoticeDialog.h"
#include "logistics/screens/routes/RouteSheetScreen.h"
#include "logistics/screens/routes/RouteStopDelegate.h"
#include "logistics/screens/routes/StopContact.h"

#include "app/InstallationSettings.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

// The recorders are never handed to the functions under test, yet they capture what those open or
// copy, so each test constructs them before making the call. Every test also builds its own
// screen, so a snack left by one row can't satisfy the next.
class StopContactTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two must be renamed together.
    void calls_data();
    void calls();
    void notices_data();
    void notices();
    void noticeCopiedWhenWhatsAppDoesNotOpen();
    void noticeWithoutPhone();
    void maps_data();
    void maps();
    void stopButtons();

private:
    // A member rather than a local, because setInstance receives its address and the settings must
    // stay alive through all the tests.
    InstallationSettings m_settings;
};

void StopContactTest::initTestCase()
{
    m_settings.mapsSearchUrl = QStringLiteral("https://mapas.example/maps/search/");
    m_settings.whatsAppHost = QStringLiteral("chat.example");
    InstallationSettings::setInstance(&m_settings);
}

void StopContactTest::calls_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("link"); // empty: nothing opened
    QTest::addColumn<QString>("notice");
    QTest::newRow("no phone") << "" << true << "" << "El cliente no tiene teléfono registrado";
    QTest::newRow("blanks") << "   " << true << "" << "El cliente no tiene teléfono registrado";
    // Spaces, brackets and the hyphen are dropped while the leading plus stays, so " +54 (341)
    // 555-1234 " dials +543415551234.
    QTest::newRow("digits and plus kept") << " +54 (341) 555-1234 " << true
                                          << "tel:+543415551234" << "";
    // The link carries bare digits, but the snack shows the number as it was entered, with only
    // the outer blanks trimmed.
    QTest::newRow("call not started") << " 0341 155-1234 " << false << "tel:03411551234"
                                      << "No se pudo iniciar la llamada a 0341 155-1234";
}

void StopContactTest::calls()
{
    QFETCH(QString, phone);
    QFETCH(bool, opens);
    QFETCH(QString, link);
    QFETCH(QString, notice);
    QWidget screen;
    screen.show();
    RecordingLinkOpener opener;
    opener.setOpens(opens);
    callClient(&screen, phone);
    QStringList opened;
    for (const QUrl &url : opener.opened())
        opened << QString::fromLatin1(url.toEncoded());
    // An empty link means an empty list; comparing with a list holding one empty string would
    // demand that something had been opened.
    QCOMPARE(opened, link.isEmpty() ? QStringList() : QStringList{link});
    QCOMPARE(WidgetDriver(&screen).snackText(), notice);
    if (!opens)
        QCOMPARE(WidgetDriver(&screen).snackKind(), SnackKind::Error);
}

void StopContactTest::notices_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    // The number offered is rebuilt from the digits: 01144556677 loses its leading 0 and gains 549
    // in front, giving 5491144556677.
    QTest::newRow("area code")
        << " 011 4455-6677 " << "Ana" << "5491144556677"
        << "¡Hola Ana! Te avisamos que el chofer ya está en camino a tu domicilio con tu pedido.";
    // Here the leading 15 goes instead: 1544556677 becomes 44556677, then 54944556677. An empty
    // name leaves the greeting's space in place, hence "¡Hola !".
    QTest::newRow("no name")
        << "15 4455 6677" << "" << "54944556677"
        << "¡Hola ! Te avisamos que el chofer ya está en camino a tu domicilio con tu pedido.";
}

void StopContactTest::notices()
{
    QFETCH(QString, phone);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QWidget screen;
    screen.show();
    RecordingLinkOpener opener;
    RecordingClipboard clipboard;
    bool closed = false;
    // The handler has to be registered before the call that opens the dialog, since the checks
    // after that call rely on the handler having run.
    onNextDialog<ClientNoticeDialog>([&](ClientNoticeDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Avisar Cliente por WhatsApp"));
        QCOMPARE(dialog->phone(), number);
        QCOMPARE(dialog->message(), message);
        // The number is edited as typed; only its digits reach the link.
        dialog->findChild<QLineEdit *>(QStringLiteral("whatsAppPhone"))->setText(QStringLiteral("+54 9 341-555"));
        dialog->findChild<QPushButton *>(QStringLiteral("whatsAppOpen"))->click();
        // A failed QCOMPARE in the lambda leaves only the lambda, so closed stays false and the
        // check after the call fails too. The flag thus shows both that the handler ran to its end
        // and that the open button dismissed the dialog.
        closed = !dialog->isVisible();
    });
    notifyClientOnTheWay(&screen, phone, name);
    QVERIFY(closed);
    QCOMPARE(opener.opened().size(), 1);
    const QString link = QString::fromLatin1(opener.opened().first().toEncoded());
    // The edited "+54 9 341-555" must arrive as 549341555, not the number first offered. The text
    // is percent-encoded as UTF-8, which turns "¡" into %C2%A1 and a space into %20.
    QVERIFY2(link.startsWith(QStringLiteral("https://chat.example/549341555?text=%C2%A1Hola%20")),
             qPrintable(link));
    // Decoding everything after "?text=" must give back the whole message, so nothing was lost or
    // cut at a special character.
    QCOMPARE(QUrl::fromPercentEncoding(link.section(QStringLiteral("?text="), 1).toLatin1()), message);
    QVERIFY(clipboard.copied().isEmpty());
}

void StopContactTest::noticeCopiedWhenWhatsAppDoesNotOpen()
{
    QWidget screen;
    screen.show();
    RecordingLinkOpener opener;
    opener.setOpens(false);
    RecordingClipboard clipboard;
    onNextDialog<ClientNoticeDialog>([&](ClientNoticeDialog *dialog) {
        // The text is edited first, so the test can tell the dialog's current message from the
        // default one. Its "&" must reach the clipboard unencoded.
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("whatsAppMessage"))
            ->setPlainText(QStringLiteral("Llego en 10 minutos & toco timbre"));
        dialog->findChild<QPushButton *>(QStringLiteral("whatsAppOpen"))->click();
    });
    notifyClientOnTheWay(&screen, QStringLiteral("341 555"), QStringLiteral("Ana"));
    // The link is still tried once; the clipboard is the fallback when that attempt reports
    // failure.
    QCOMPARE(opener.opened().size(), 1);
    QCOMPARE(clipboard.copied(), QStringList{QStringLiteral("Llego en 10 minutos & toco timbre")});
    QCOMPARE(WidgetDriver(&screen).snackText(), QStringLiteral("Copiado al portapapeles"));
}

void StopContactTest::noticeWithoutPhone()
{
    QWidget screen;
    screen.show();
    RecordingLinkOpener opener;
    bool asked = false;
    onNextDialog<ClientNoticeDialog>([&](ClientNoticeDialog *dialog) {
        asked = true;
        // Should a dialog appear after all, rejecting it lets the modal call return, and the test
        // fails on asked instead of hanging.
        dialog->reject();
    }, 5);
    notifyClientOnTheWay(&screen, QStringLiteral("  "), QStringLiteral("Ana"));
    // Leaves the event loop time to run the handler on a late dialog; checking asked at once could
    // pass too early.
    QTest::qWait(150);
    QVERIFY(!asked);
    QVERIFY(opener.opened().isEmpty());
    QCOMPARE(WidgetDriver(&screen).snackText(), QStringLiteral("El cliente no tiene teléfono registrado"));
}

void StopContactTest::maps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("link"); // empty: nothing opened
    QTest::addColumn<QString>("notice");
    // The placeholder text "Sin dirección" is treated like an empty address: no link, just the
    // notice.
    QTest::newRow("no address") << "Sin dirección" << true << "" << "No hay dirección registrada";
    QTest::newRow("empty") << "" << true << "" << "No hay dirección registrada";
    // Slash, comma and spaces are all encoded, so "45/2, Rosario" stays inside the single query
    // value and can't be read as part of the URL's structure.
    QTest::newRow("one component")
        << "Mitre 45/2, Rosario" << true
        << "https://mapas.example/maps/search/?api=1&query=Mitre%2045%2F2%2C%20Rosario" << "";
    QTest::newRow("map not opened") << "Mitre 45" << false
                                    << "https://mapas.example/maps/search/?api=1&query=Mitre%2045"
                                    << "No se pudo abrir el mapa.";
}

void StopContactTest::maps()
{
    QFETCH(QString, line);
    QFETCH(bool, opens);
    QFETCH(QString, link);
    QFETCH(QString, notice);
    QWidget screen;
    screen.show();
    RecordingLinkOpener opener;
    opener.setOpens(opens);
    openStopInMaps(&screen, line);
    QStringList opened;
    for (const QUrl &url : opener.opened())
        opened << QString::fromLatin1(url.toEncoded());
    QCOMPARE(opened, link.isEmpty() ? QStringList() : QStringList{link});
    QCOMPARE(WidgetDriver(&screen).snackText(), notice);
    if (!opens)
        QCOMPARE(WidgetDriver(&screen).snackKind(), SnackKind::Error);
}

void StopContactTest::stopButtons()
{
    LogisticsFixture f;
    Client phoned = initClient();
    phoned.name = QStringLiteral("Ana");
    phoned.documentNumber = QStringLiteral("20111");
    phoned.phone = QStringLiteral("341 555");
    phoned.address = QStringLiteral("Literal");
    phoned = f.store(phoned);
    Client unphoned = initClient();
    unphoned.name = QStringLiteral("Beto");
    unphoned.documentNumber = QStringLiteral("20222");
    unphoned.address = QStringLiteral("Sin dirección");
    unphoned = f.store(unphoned);
    QList<qint64> ids;
    // Makes one sale per case, in the order the rows are checked below: client with a phone,
    // client without one, and no client at all.
    for (const std::optional<qint64> client : {std::optional<qint64>(phoned.id),
                                              std::optional<qint64>(unphoned.id),
                                              std::optional<qint64>()}) {
        Sale sale = f.sale(1, 50);
        sale.clientId = client;
        ids << f.store(sale).id;
    }
    DeliveryRoute route = initDeliveryRoute();
    route.date = f.clock().now();
    route.driverName = QStringLiteral("Rubén");
    route.status = QStringLiteral("PENDIENTE");
    route.saleIds = ids;
    RouteSheetScreen screen(f.store(route));
    screen.resize(900, 600);
    screen.show();
    // Clicks are aimed through the list's visualRect, so the window must be on screen and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    RecordingLinkOpener opener;
    auto *list = WidgetDriver(&screen).find<QListView>(QStringLiteral("routeStops"));
    // The delegate paints the buttons, so there is no child widget to look up. The click goes to
    // the centre of the rectangle the delegate computes for that key, in viewport coordinates.
    const auto click = [&](int row, const QString &key) {
        const QModelIndex index = screen.stops()->index(row);
        const QRect button =
            RouteStopDelegate::actionRect(list->visualRect(index), index, key, list->font());
        QVERIFY(!button.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    };
    const auto enabled = [&](int row) {
        QStringList on;
        // The leading :: is required: inside this class the plain name finds the test slot, which
        // takes no arguments and hides the free function.
        for (const StopButton &button : ::stopButtons(screen.stops()->index(row)))
            if (button.enabled && button.look == StopButton::Look::Icon)
                on << button.key;
        return on;
    };
    QCOMPARE(enabled(0), (QStringList{"call", "whatsapp", "maps", "note"}));
    QCOMPARE(enabled(1), (QStringList{"maps", "note"}));
    // Maps stays enabled even without a client or a usable address; a missing address is reported
    // only on the click.
    QCOMPARE(enabled(2), (QStringList{"maps", "note"}));

    click(0, QStringLiteral("call"));
    click(1, QStringLiteral("call")); // disabled: nothing happens
    click(1, QStringLiteral("maps")); // the address "Sin dirección" counts as none
    QCOMPARE(WidgetDriver(&screen).snackText(), QStringLiteral("No hay dirección registrada"));
    click(0, QStringLiteral("maps"));
    // The notice greets the name the sale holds, before the client's own.
    QString greeted;
    onNextDialog<ClientNoticeDialog>([&](ClientNoticeDialog *dialog) {
        greeted = dialog->message();
        dialog->reject();
    });
    click(0, QStringLiteral("whatsapp"));
    QVERIFY(greeted.startsWith(QStringLiteral("¡Hola Cliente! ")));
    QStringList opened;
    for (const QUrl &url : opener.opened())
        opened << QString::fromLatin1(url.toEncoded());
    // Exactly two links, both from row 0, also prove that the disabled call, the map request
    // without an address and the rejected notice opened nothing.
    QCOMPARE(opened, (QStringList{"tel:341555", "https://mapas.example/maps/search/?api=1&query=Literal"}));
}

QTEST_MAIN(StopContactTest)
#include "tst_stop_contact.moc"
