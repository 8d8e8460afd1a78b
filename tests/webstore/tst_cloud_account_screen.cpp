// "Tu cuenta en la nube" as the user sees it: signing in with one or several stores, an
// account without a store, creating it, unlinking, and the switch a new link turns on.

#include "MyStoreFixture.h"

#include "cloud/BuilderSession.h"
#include "webstore/screens/CloudAccountScreen.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Each test starts from a new fixture with one account that owns one store, and works the screen
// through the object names of its widgets. Most tests build the section alone with openSection(),
// while the last one opens the whole panel from the fixture. What happened is read from the
// message label, the buttons, the stored session and the requests that reached the fake builder.
// The section reads the stored session when it is built, so a session saved later shows only after
// restoreCloudSession().
class CloudAccountScreenTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MyStoreFixture> m_f;
    std::unique_ptr<CloudAccountScreen> m_screen;
    WidgetDriver m_d;

    FakeStoreBuilder &builder() { return m_f->builder(); }
    void openSection()
    {
        m_screen = std::make_unique<CloudAccountScreen>(true);
        m_screen->resize(520, 600);
        m_screen->show();
        m_d.setRoot(m_screen.get());
    }
    QString message() { return m_d.find<QLabel>("cloudMessage")->text(); }
    bool messageIsError()
    {
        // The colour in the style sheet is what tells an error from a plain notice, as both use
        // the same label.
        return m_d.find<QLabel>("cloudMessage")->styleSheet().contains(QLatin1String("#D32F2F"));
    }
    QPushButton *button(const QString &name) { return m_d.find<QPushButton>(name); }
    // Presses the button and waits for the request to end.
    void press(const QString &name)
    {
        m_d.click(name);
        // The busy text appears during the click itself, so its absence means that the request has
        // ended or that none was started. The connect button is watched even when another button
        // was pressed.
        QTRY_VERIFY(button("cloudConnect")->text() != QStringLiteral("Conectando…"));
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<MyStoreFixture>();
        // A store is given as its id, name and plan; this one has no plan.
        builder().addAccount(QStringLiteral("ana@local.test"), QStringLiteral("clave"),
                             {{QStringLiteral("t-1"), QStringLiteral("Almacén Ana"), QString()}});
    }
    void cleanup()
    {
        // The screen goes before the fixture that it ran against.
        m_screen.reset();
        m_f.reset();
    }

    void aStoredSessionShowsAtOnce()
    {
        saveBuilderSession({QStringLiteral("ana@local.test"), QStringLiteral("t-1"),
                            QStringLiteral("Almacén Ana"), QStringLiteral("tok")});
        openSection();
        QVERIFY(m_d.find<QWidget>("cloudSignedIn")->isVisible());
        QCOMPARE(m_d.find<QLabel>("cloudSignedIn")->text(),
                 QStringLiteral("Conectado como ana@local.test — Almacén Ana"));
        QVERIFY(!m_d.find<QWidget>("cloudEmail")->isVisible());
        // The signed-in line comes from the stored session alone, without asking the server.
        QVERIFY(builder().http().requests().isEmpty());
    }

    void signingInWithOneStore()
    {
        openSection();
        QCOMPARE(button("cloudConnect")->text(), QStringLiteral("Conectar cuenta"));
        // The spaces around the email are typed on purpose: the login below succeeds and shows the
        // address without them.
        m_d.type("cloudEmail", "  ana@local.test ");
        m_d.click("cloudConnect");
        QCOMPARE(message(), QStringLiteral("Ingresá el email y la clave de tu cuenta."));
        QVERIFY(messageIsError());
        // A missing password is caught before anything is sent.
        QVERIFY(builder().http().requests().isEmpty());
        // The spy starts after the refused press, so the single signal it counts belongs to the
        // successful login.
        QSignalSpy linked(m_screen.get(), &CloudAccountScreen::linked);
        m_d.type("cloudPassword", "clave");
        press("cloudConnect");
        QCOMPARE(message(),
                 QStringLiteral("¡Cuenta conectada! Este POS ya está vinculado a tu tienda."));
        QVERIFY(!messageIsError());
        QCOMPARE(m_d.find<QLabel>("cloudSignedIn")->text(),
                 QStringLiteral("Conectado como ana@local.test — Almacén Ana"));
        QCOMPARE(linked.size(), 1);
        QVERIFY(loadBuilderSession());
    }

    void choosingAmongStores()
    {
        // The second store has neither name nor plan, which makes the list fall back to "Tienda"
        // for it.
        builder().addAccount(
            QStringLiteral("dos@local.test"), QStringLiteral("x"),
            {{QStringLiteral("t-a"), QStringLiteral("Centro"), QStringLiteral("pro")},
             {QStringLiteral("t-b"), QString(), QString()}});
        openSection();
        m_d.type("cloudEmail", "dos@local.test");
        m_d.type("cloudPassword", "x");
        // The first press only brings the list of stores. The second one sends the login again
        // with the tenant_id that was picked.
        press("cloudConnect");
        QCOMPARE(
            message(),
            QStringLiteral("Tu cuenta tiene varias tiendas: elegí con cuál conectar este POS."));
        auto *choice = m_d.find<QComboBox>("cloudTenant");
        QVERIFY(choice->isVisible());
        QCOMPARE(choice->itemText(0), QStringLiteral("Centro (plan pro)"));
        QCOMPARE(choice->itemText(1), QStringLiteral("Tienda"));
        QCOMPARE(choice->currentIndex(), 0);
        QCOMPARE(button("cloudConnect")->text(), QStringLiteral("Conectar con la tienda elegida"));
        // The first entry is preselected, so only by picking the other one does the test show that
        // the choice is what gets sent.
        choice->setCurrentIndex(1);
        press("cloudConnect");
        QCOMPARE(QJsonDocument::fromJson(builder().requestsTo("/erp/login").last().body)
                     .object()
                     .value("tenant_id")
                     .toString(),
                 QStringLiteral("t-b"));
        QCOMPARE(loadBuilderSession()->tenantId, QStringLiteral("t-b"));
        // The stored name is empty, so the line ends after the email. The "Tienda" shown in the
        // list is not used here.
        QCOMPARE(m_d.find<QLabel>("cloudSignedIn")->text(),
                 QStringLiteral("Conectado como dos@local.test"));
    }

    void anAccountWithoutAStoreIsOfferedOne()
    {
        builder().addAccount(QStringLiteral("nueva@local.test"), QStringLiteral("x"), {});
        openSection();
        // The offer to create a store stays hidden until the server has said that the account has
        // none.
        QVERIFY(!button("cloudCreate")->isVisible());
        m_d.type("cloudEmail", "nueva@local.test");
        m_d.type("cloudPassword", "x");
        press("cloudConnect");
        QCOMPARE(
            message(),
            QStringLiteral("No se pudo completar: Tu cuenta no tiene ninguna tienda todavía."));
        // The text starts like that of a refused login but is not coloured as an error, because
        // the user can go on by creating a store.
        QVERIFY(!messageIsError());
        QVERIFY(button("cloudCreate")->isVisible());
        QCOMPARE(button("cloudCreate")->text(),
                 QStringLiteral("Crear mi tienda con esta licencia"));
        // Creating uses the form as it stands now: this email differs from the one that got the
        // offer and has no account in the fake builder.
        m_d.retype("cloudEmail", "otra@local.test");
        press("cloudCreate");
        QCOMPARE(
            message(),
            QStringLiteral("¡Lista tu tienda en la nube! Este POS quedó conectado a la cuenta."));
        QVERIFY(loadBuilderSession());
    }

    void aRefusedLoginIsAnError()
    {
        openSection();
        m_d.type("cloudEmail", "ana@local.test");
        m_d.type("cloudPassword", "mala");
        press("cloudConnect");
        QCOMPARE(message(), QStringLiteral("No se pudo completar: Email o clave incorrectos."));
        QVERIFY(messageIsError());
        // A wrong password brings no offer to create a store; that is kept for accounts without
        // one.
        QVERIFY(!button("cloudCreate")->isVisible());
    }

    void whileConnecting()
    {
        openSection();
        m_d.type("cloudEmail", "ana@local.test");
        m_d.type("cloudPassword", "clave");
        // The queued answer takes the place of the builder's own, so even the right password is
        // refused, after 300 ms. A refusal leaves the form on screen, where the test can see the
        // button come back.
        ScriptedAnswer slow = jsonAnswer(401, {{"error", "Email o clave incorrectos."}});
        slow.delayMs = 300;
        builder().http().enqueue(slow);
        m_d.click("cloudConnect");
        QCOMPARE(button("cloudConnect")->text(), QStringLiteral("Conectando…"));
        QVERIFY(!button("cloudConnect")->isEnabled());
        QVERIFY(m_d.find<QWidget>("cloudConnecting")->isVisible());
        QVERIFY(!m_d.find<QWidget>("cloudEmail")->isEnabled());
        // This click meets a disabled button; the single login request counted at the end shows
        // that it started nothing.
        m_d.click("cloudConnect");
        QTRY_VERIFY(button("cloudConnect")->isEnabled());
        QVERIFY(!m_d.find<QWidget>("cloudConnecting")->isVisible());
        QCOMPARE(builder().requestsTo("/erp/login").size(), 1);
    }

    void disconnecting()
    {
        openSection();
        m_d.type("cloudEmail", "ana@local.test");
        m_d.type("cloudPassword", "clave");
        press("cloudConnect");
        m_d.click("cloudDisconnect");
        QCOMPARE(message(), QStringLiteral("Cuenta desconectada de este POS."));
        QVERIFY(!loadBuilderSession());
        // A session leaves traces in both the preferences and the secret store, and unlinking has
        // to clear the two of them.
        QVERIFY(!m_f->preferences().contains(builderSessionKey()));
        QVERIFY(m_f->secrets().values().isEmpty());
        QVERIFY(m_d.find<QWidget>("cloudEmail")->isVisible());
        // The email stays in the form, ready for signing in again.
        QCOMPARE(m_d.input("cloudEmail")->text(), QStringLiteral("ana@local.test"));
    }

    void withoutTheManageKeyTheButtonsAreOff()
    {
        // The user changes before the section is built, so the buttons are created under the view
        // permission alone.
        m_f->logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        openSection();
        QVERIFY(!button("cloudConnect")->isEnabled());
        // The session is saved behind the back of an open screen, which therefore has to be told
        // to read it.
        saveBuilderSession(
            {QStringLiteral("a@x"), QStringLiteral("t"), QString(), QStringLiteral("tok")});
        m_screen->restoreCloudSession();
        QVERIFY(!button("cloudDisconnect")->isEnabled());
    }

    void signingInFromThePanelTurnsTheSwitchOn()
    {
        // The switch is stored as off first, so that finding it on later can only come from the
        // new link.
        m_f->storeAutoSync(false);
        QVERIFY(m_f->open());
        WidgetDriver &d = m_f->driver();
        d.type("cloudEmail", "ana@local.test");
        d.type("cloudPassword", "clave");
        d.click("cloudConnect");
        QTRY_VERIFY(loadBuilderSession());
        QTRY_VERIFY(m_f->storedAutoSync());
        // The panel's own state has to follow too, and not just the stored setting.
        QVERIFY(m_f->panelState().autoSyncEnabled);
    }
};

QTEST_MAIN(CloudAccountScreenTest)
#include "tst_cloud_account_screen.moc"
