// The client profile: its two layouts, the account status, the contact lines, the two tabs
// loading on their own, and edits that reach the header only once committed.
#include "PartnersFixture.h"

#include "partners/screens/clients/ClientPaymentsTab.h"
#include "partners/screens/clients/ClientProfileScreen.h"
#include "partners/screens/clients/ClientReceiptsModel.h"
#include "partners/screens/clients/ClientReceiptsTab.h"
#include "support/RecordingLinkOpener.h"
#include "support/WidgetDriver.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Opens the client profile on stored clients and checks what its header and tabs show as the
// width, the balance, the contact data or the database change. open() shows the screen at a chosen
// width, and labelText() reads labels by object name, giving an empty text for a label that can't
// be seen. The edit test goes through the real form twice, first with a save that is refused and
// then with one that is accepted. Widgets are found by object name, so renaming one in the screen
// breaks these tests.
class ClientProfileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture for each test function and data row, so dropped tables and stored clients
    // don't carry over.
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    void cleanup()
    {
        // Windows go first, while the fixture they were built on still exists.
        PartnersFixture::deleteWindows();
        m_f.reset();
    }

    void layoutFollowsTheWidth_data();
    void layoutFollowsTheWidth();
    void accountStatus_data();
    void accountStatus();
    void emptyContactsAreHidden();
    void addressOpensTheMap();
    void oneTabFailingLeavesTheOther();
    void editsReachTheHeaderOnlyWhenSaved();

private:
    // The default width of 1000 gives the wide layout; tests of the compact one pass 600.
    ClientProfileScreen *open(const Client &client, int width = 1000)
    {
        auto *screen = new ClientProfileScreen(m_f->partners(), client);
        screen->resize(width, 700);
        screen->show();
        return screen;
    }
    // A missing label and a hidden one both give an empty text, so tests that need the label to be
    // absent use findChild() instead. isVisibleTo() asks whether the label would show along with
    // the given widget, which lets a single tab be passed as the root.
    static QString labelText(QWidget *screen, const QString &name)
    {
        auto *label = screen->findChild<QLabel *>(name);
        return label && label->isVisibleTo(screen) ? label->text() : QString();
    }

    std::unique_ptr<PartnersFixture> m_f;
};

// The two rows sit on either side of the limit: 800 itself still counts as wide.
void ClientProfileTest::layoutFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::newRow("800 is wide") << 800 << true;
    QTest::newRow("799 is compact") << 799 << false;
}

void ClientProfileTest::layoutFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, wide);
    // Opened at 1200 so the wide layout is in place first. The 799 row then has to switch on a
    // live resize, and the 800 row has to stay as it is.
    ClientProfileScreen *screen =
        open(m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 10), 1200);
    QVERIFY(screen->isWide());
    screen->resize(width, 700);
    QCOMPARE(screen->isWide(), wide);
    // The panel and the button are looked up after the resize, so the test doesn't depend on the
    // same widgets surviving the switch.
    QCOMPARE(
        screen->findChild<QWidget *>(QStringLiteral("clientPanel"))->property("compact").toBool(),
        !wide);
    QCOMPARE(screen->findChild<QPushButton *>(QStringLiteral("payDebt"))->text(),
             wide ? QStringLiteral("SALDAR DEUDA") : QStringLiteral("PAGAR"));
}

// "pays" stands for owing: it decides both the colour of the amount and whether the pay button
// exists.
void ClientProfileTest::accountStatus_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("pays");
    QTest::newRow("owing, wide") << 250.0 << 1000 << QStringLiteral("Saldo Deudor:")
                                 << QStringLiteral("$250.00") << true;
    QTest::newRow("owing, compact")
        << 250.0 << 600 << QStringLiteral("Saldo Deudor:") << QStringLiteral("$250.00") << true;
    QTest::newRow("nothing owed, wide")
        << 0.0 << 1000 << QStringLiteral("Al día") << QStringLiteral("$0.00") << false;
    // The settled wording depends on the layout, "Cuenta al día" here against "Al día" when wide;
    // the other two statuses read the same in both.
    QTest::newRow("nothing owed, compact")
        << 0.0 << 600 << QStringLiteral("Cuenta al día") << QStringLiteral("$0.00") << false;
    // A credit is stored as a negative balance, but the amount is shown without its sign: -12.5
    // becomes $12.50.
    QTest::newRow("in the client's favour, wide")
        << -12.5 << 1000 << QStringLiteral("Saldo a favor") << QStringLiteral("$12.50") << false;
    QTest::newRow("in the client's favour, compact")
        << -12.5 << 600 << QStringLiteral("Saldo a favor") << QStringLiteral("$12.50") << false;
    // -0.004 rounds to zero cents, so it must read as settled, with no credit status and no minus
    // sign before $0.00.
    QTest::newRow("less than a cent in favour")
        << -0.004 << 1000 << QStringLiteral("Al día") << QStringLiteral("$0.00") << false;
}

void ClientProfileTest::accountStatus()
{
    QFETCH(double, balance);
    QFETCH(int, width);
    QFETCH(QString, status);
    QFETCH(QString, amount);
    QFETCH(bool, pays);
    ClientProfileScreen *screen =
        open(m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), balance), width);
    QCOMPARE(screen->findChild<TopBar *>()->title(), QStringLiteral("Perfil: Ana"));
    QCOMPARE(labelText(screen, QStringLiteral("accountStatus")), status);
    QCOMPARE(labelText(screen, QStringLiteral("accountBalance")), amount);
    const QString tone =
        screen->findChild<QLabel *>(QStringLiteral("accountBalance"))->styleSheet();
    // Red belongs to a debt and green to the rest, settled accounts and credits alike.
    QVERIFY2(tone.contains(pays ? QStringLiteral("#d32f2f") : QStringLiteral("#2e7d32")),
             qPrintable(tone));
    QCOMPARE(screen->findChild<QPushButton *>(QStringLiteral("payDebt")) != nullptr, pays);
}

void ClientProfileTest::emptyContactsAreHidden()
{
    // Phone and zone are empty texts while the address is nullopt, so both ways of having no value
    // must hide their line.
    Client bare = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    bare.phone = QString();
    bare.address = std::nullopt;
    bare.zone = QString();
    for (const int width : {1000, 600}) {
        ClientProfileScreen *screen = open(m_f->store(bare), width);
        // The labels must not exist at all. labelText() wouldn't do here, since it also gives an
        // empty text for a label that is merely hidden.
        for (const char *name : {"profilePhone", "profileAddress", "profileZone"})
            QVERIFY2(!screen->findChild<QLabel *>(QLatin1String(name)), name);
        QVERIFY(!screen->findChild<QToolButton *>(QStringLiteral("openAddressInMaps")));
        // The document line depends on the layout and not on the data: shown at 1000, not at 600.
        QCOMPARE(labelText(screen, QStringLiteral("profileDocument")).isEmpty(), width < 800);
        // Closes this profile before the next width opens another on the same client.
        delete screen;
    }
    // The copy keeps the id of bare, so storing it updates the same client.
    Client full = bare;
    full.phone = QStringLiteral("011 4444-5555");
    full.address = QStringLiteral("Corrientes 950");
    full.zone = QStringLiteral("Centro");
    ClientProfileScreen *screen = open(m_f->store(full));
    QCOMPARE(labelText(screen, QStringLiteral("profilePhone")),
             QStringLiteral("Tel: 011 4444-5555"));
    QCOMPARE(labelText(screen, QStringLiteral("profileAddress")),
             QStringLiteral("Dir: Corrientes 950"));
    QCOMPARE(labelText(screen, QStringLiteral("profileZone")), QStringLiteral("Zona: Centro"));
    QCOMPARE(labelText(screen, QStringLiteral("profileKinds")),
             QStringLiteral("Consumidor Final | Ticket"));
    QCOMPARE(labelText(screen, QStringLiteral("profileDocument")),
             QStringLiteral("DNI/CUIT: 27-1"));
}

void ClientProfileTest::addressOpensTheMap()
{
    Client client = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    client.address = QStringLiteral("Av. Maipú 1");
    ClientProfileScreen *screen = open(m_f->store(client));
    RecordingLinkOpener opener;
    auto *map = screen->findChild<QToolButton *>(QStringLiteral("openAddressInMaps"));
    QCOMPARE(map->toolTip(), QStringLiteral("Ver en Google Maps"));
    map->click();
    QCOMPARE(opener.opened().size(), 1);
    // Only the end of the link is compared. The address is percent-encoded as UTF-8: a space
    // becomes %20 and "ú" becomes %C3%BA.
    QVERIFY(opener.opened().first().toEncoded().endsWith(
        "/maps/search/?api=1&query=Av.%20Maip%C3%BA%201"));
}

void ClientProfileTest::oneTabFailingLeavesTheOther()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    QVERIFY(m_f->repository().registerClientPayment(ana.id, 40));
    // Dropped after the payment is registered and before the profile opens, so the receipts fail
    // on their first load while the payments still have one row to show.
    m_f->db().exec(QStringLiteral("DROP TABLE \"Sale\""));
    ClientProfileScreen *screen = open(m_f->stored(ana.id));
    QVERIFY(labelText(screen->receiptsTab(), QStringLiteral("receiptsMessage"))
                .startsWith(QStringLiteral("Error: ")));
    QCOMPARE(screen->paymentsTab()->model().rowCount(), 1);
    // 100 - 40 = 60, shown by both the payments tab and the header although the other tab failed.
    QCOMPARE(screen->paymentsTab()->model().balance(), 60.0);
    QCOMPARE(labelText(screen, QStringLiteral("accountBalance")), QStringLiteral("$60.00"));
}

void ClientProfileTest::editsReachTheHeaderOnlyWhenSaved()
{
    // Beto is stored only so that his document, 20-2, is already taken when Ana's form asks for
    // it.
    m_f->client(QStringLiteral("Beto"), QStringLiteral("20-2"));
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    ClientProfileScreen *screen = open(ana);
    auto *edit = screen->findChild<QToolButton *>(QStringLiteral("editClient"));
    QVERIFY(edit->isVisibleTo(screen));

    edit->click();
    auto *form = screen->findChild<QWidget *>(QStringLiteral("clientFormScreen"));
    QVERIFY(form);
    WidgetDriver driver(form);
    driver.retype(QStringLiteral("clientName"), QStringLiteral("Ana Cambiada"));
    // The document belongs to Beto, so this save is refused, and the new name typed with it must
    // not reach the profile either.
    driver.retype(QStringLiteral("clientDocument"), QStringLiteral("20-2"));
    driver.click(QStringLiteral("saveClient"));
    form->close();
    // Waits until the form is really gone. Otherwise the lookup after the next click could find
    // the old form instead of the new one.
    QTRY_VERIFY(!screen->findChild<QWidget *>(QStringLiteral("clientFormScreen")));
    // Both the client held by the screen and the label drawn from it must keep the old name.
    QCOMPARE(screen->client().name, QStringLiteral("Ana"));
    QCOMPARE(labelText(screen, QStringLiteral("profileName")), QStringLiteral("Ana"));

    edit->click();
    form = screen->findChild<QWidget *>(QStringLiteral("clientFormScreen"));
    // The first driver is bound to the form that was closed, so the new form needs its own.
    WidgetDriver again(form);
    again.retype(QStringLiteral("clientName"), QStringLiteral("Ana María"));
    again.input(QStringLiteral("clientPhone"))->setText(QStringLiteral("11 5555"));
    again.click(QStringLiteral("saveClient"));
    // No close() this time: an accepted save closes the form by itself.
    QTRY_VERIFY(!screen->findChild<QWidget *>(QStringLiteral("clientFormScreen")));
    QCOMPARE(labelText(screen, QStringLiteral("profileName")), QStringLiteral("Ana María"));
    QCOMPARE(labelText(screen, QStringLiteral("profilePhone")), QStringLiteral("Tel: 11 5555"));
    QCOMPARE(screen->findChild<TopBar *>()->title(), QStringLiteral("Perfil: Ana María"));
    // Editing the contact data leaves the debt as it was.
    QCOMPARE(screen->client().balance, 100.0);
}

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ClientProfileTest)
#include "tst_client_profile.moc"
