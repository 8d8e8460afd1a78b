// The client form: what it stores from what is typed, what it refuses, and that the caller's
// client only takes the values a save committed.
#include "PartnersFixture.h"

#include "partners/AddressSuggestions.h"
#include "partners/screens/AddressField.h"
#include "partners/screens/clients/ClientFormScreen.h"
#include "support/WidgetDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Each test gets a fixture of its own, and with it a fresh profile. The form is driven through its
// widgets' object names, and the outcome is read from the database, the messages on screen and the
// client handed back to the caller.
class ClientFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    void cleanup() { m_f.reset(); }

    void saving_data();
    void saving();
    void editingKeepsWhatTheFormDoesNotShow();
    void failedEditLeavesTheCallersClient();
    void chosenSuggestionIsStored();

private:
    std::unique_ptr<PartnersFixture> m_f;
};

void ClientFormTest::saving_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("breakTable");
    // An empty field message stands for a hidden label.
    QTest::addColumn<QString>("nameMessage");
    QTest::addColumn<QString>("documentMessage");
    QTest::addColumn<QString>("snack");
    const QString admin = QStringLiteral("ADMIN");
    const QString required = QStringLiteral("Campo obligatorio");
    const QString saved = QStringLiteral("¡Cliente guardado exitosamente!");
    QTest::newRow("trimmed, with the default choices")
        << admin << QStringLiteral("  Ana Gómez ") << QStringLiteral(" 27-111 ") << false
        << QString() << QString() << saved;
    QTest::newRow("empty name") << admin << QString() << QStringLiteral("27-111") << false
                                << required << QString() << QString();
    QTest::newRow("empty document") << admin << QStringLiteral("Ana") << QString() << false
                                    << QString() << required << QString();
    QTest::newRow("both blank") << admin << QStringLiteral("   ") << QStringLiteral("  ") << false
                                << required << required << QString();
    // The test stores a deleted client with document 20-9 beforehand; its number still counts as
    // taken.
    QTest::newRow("document of a deleted client")
        << admin << QStringLiteral("Ana") << QStringLiteral("20-9") << false << QString()
        << QString() << QStringLiteral("Error: Verificá que el DNI/CUIT no esté repetido.");
    // Only the start of the message is given, since the cause of the failure follows it.
    QTest::newRow("another failure")
        << admin << QStringLiteral("Ana") << QStringLiteral("27-111") << true << QString()
        << QString() << QStringLiteral("No se pudo guardar el cliente: ");
    QTest::newRow("without clients.manage")
        << QStringLiteral("CAJERO") << QStringLiteral("Ana") << QStringLiteral("27-111") << false
        << QString() << QString()
        << QStringLiteral("Tu usuario no tiene permiso para gestionar clientes.");
}

void ClientFormTest::saving()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, document);
    QFETCH(bool, breakTable);
    QFETCH(QString, nameMessage);
    QFETCH(QString, documentMessage);
    QFETCH(QString, snack);
    // The fixture from init() must be gone before the next one is built. Assigning over it would
    // build the new one first, and the old destructor would then clear the process-wide instances
    // the new one had just installed.
    m_f.reset();
    m_f = std::make_unique<PartnersFixture>(role);
    m_f->client(QStringLiteral("Baja"), QStringLiteral("20-9"), 0, true);
    // Created after the deleted client is stored, because the trigger aborts each later insert
    // into the table.
    if (breakTable)
        m_f->db().exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON \"Client\" BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    QWidget opener;
    opener.resize(900, 700);
    opener.show();
    // The QPointer turns null when the form is deleted, which is how the test sees that a save
    // closed it.
    QPointer<ClientFormScreen> form = openClientForm(m_f->partners(), std::nullopt, &opener);
    QSignalSpy saves(form.data(), &ClientFormScreen::saved);
    WidgetDriver driver(form);
    driver.type(QStringLiteral("clientName"), name);
    driver.type(QStringLiteral("clientDocument"), document);
    driver.type(QStringLiteral("clientPhone"), QStringLiteral(" 011 4444 "));
    driver.click(QStringLiteral("saveClient"));

    // isHidden() looks at the label's own state, so the result does not depend on whether its
    // parents are on screen.
    const auto fieldMessage = [&](const QString &field) {
        auto *label = driver.find<QLabel>(field + QStringLiteral("Message"));
        return label->isHidden() ? QString() : label->text();
    };
    const bool stores = snack == QStringLiteral("¡Cliente guardado exitosamente!");
    if (stores) {
        QTRY_VERIFY(!form);
        // The form is gone by now, so the success message shows on the window that opened it.
        QCOMPARE(WidgetDriver(&opener).snackText(), snack);
        QCOMPARE(saves.size(), 1);
        const QList<Client> clients = clientCollection(m_f->db()).query().all();
        // Two, because this query also returns the deleted client.
        QCOMPARE(clients.size(), 2);
        const Client &stored = clients.last();
        QCOMPARE(stored.name, name.trimmed());
        QCOMPARE(stored.documentNumber, document.trimmed());
        QCOMPARE(stored.phone, std::optional<QString>(QStringLiteral("011 4444")));
        // A field left untouched is stored as empty text, not as a missing value.
        QCOMPARE(stored.email, std::optional<QString>(QString()));
        QCOMPARE(stored.accountType, QStringLiteral("Consumidor Final"));
        QCOMPARE(stored.defaultInvoiceType, QStringLiteral("Ticket"));
        QCOMPARE(stored.balance, 0.0);
        // The signal carries the client with the id it got in the database.
        QCOMPARE(saves.first().first().value<Client>().id, stored.id);
        return;
    }
    QVERIFY(form);
    QCOMPARE(fieldMessage(QStringLiteral("clientName")), nameMessage);
    QCOMPARE(fieldMessage(QStringLiteral("clientDocument")), documentMessage);
    QVERIFY(driver.snackText().startsWith(snack));
    if (!snack.isEmpty())
        QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Error));
    // A refusal leaves the text as typed, surrounding blanks included; trimming affects only what
    // is stored.
    QCOMPARE(driver.input(QStringLiteral("clientName"))->text(), name);
    QCOMPARE(saves.size(), 0);
    // Just the deleted client from the setup.
    QCOMPARE(clientCollection(m_f->db()).count(), 1);
    // The form stays open after a refusal, so it is removed before the opener and the fixture go.
    delete form.data();
}

void ClientFormTest::editingKeepsWhatTheFormDoesNotShow()
{
    Client stored = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 500);
    // Both values differ from what the fixture gives a client, so the combo boxes can only show
    // them if the form loaded them from this client.
    stored.accountType = QStringLiteral("Monotributista");
    stored.defaultInvoiceType = QStringLiteral("Ticket Interno");
    stored = m_f->store(stored);
    const Client shown = stored; // the profile's copy, opened before a payment
    // The database now holds 500 - 200 = 300 while the copy in "shown" still says 500. Writing
    // that copy back whole would undo the payment.
    QVERIFY(m_f->repository().registerClientPayment(stored.id, 200));

    std::optional<Client> saved;
    QPointer<ClientFormScreen> form = openClientForm(m_f->partners(), shown, nullptr,
                                                     [&](const Client &client) { saved = client; });
    WidgetDriver driver(form);
    QCOMPARE(driver.find<QComboBox>(QStringLiteral("clientAccountType"))->currentText(),
             QStringLiteral("Monotributista"));
    QCOMPARE(driver.find<QComboBox>(QStringLiteral("clientInvoiceType"))->currentText(),
             QStringLiteral("Ticket Interno"));
    driver.retype(QStringLiteral("clientName"), QStringLiteral("Ana María"));
    driver.click(QStringLiteral("saveClient"));
    QTRY_VERIFY(!form);
    const Client after = m_f->stored(stored.id);
    QCOMPARE(after.name, QStringLiteral("Ana María"));
    QCOMPARE(after.balance, 300.0);
    QCOMPARE(after.syncId, stored.syncId);
    QCOMPARE(after.accountType, QStringLiteral("Monotributista"));
    QCOMPARE(after.defaultInvoiceType, QStringLiteral("Ticket Interno"));
    QVERIFY(saved);
    // The caller gets the balance from the database, not the 500 it opened the form with.
    QCOMPARE(saved->balance, 300.0);
    QCOMPARE(saved->name, QStringLiteral("Ana María"));
}

void ClientFormTest::failedEditLeavesTheCallersClient()
{
    // Holds the document that the edit below runs into.
    m_f->client(QStringLiteral("Beto"), QStringLiteral("20-2"));
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    Client shown = ana;
    // The callback overwrites "shown", so finding it unchanged later proves that no edited values
    // were passed back.
    QPointer<ClientFormScreen> form = openClientForm(m_f->partners(), shown, nullptr,
                                                     [&](const Client &client) { shown = client; });
    WidgetDriver driver(form);
    driver.retype(QStringLiteral("clientName"), QStringLiteral("Ana Cambiada"));
    driver.retype(QStringLiteral("clientDocument"), QStringLiteral("20-2"));
    driver.click(QStringLiteral("saveClient"));
    QCOMPARE(driver.snackText(),
             QStringLiteral("Error: Verificá que el DNI/CUIT no esté repetido."));
    QVERIFY(form);
    QCOMPARE(shown.name, QStringLiteral("Ana"));
    QCOMPARE(shown.documentNumber, QStringLiteral("27-1"));
    // The new name was acceptable by itself, but the repeated document refuses the edit as a
    // whole.
    QCOMPARE(m_f->stored(ana.id).name, QStringLiteral("Ana"));
    delete form.data();
}

void ClientFormTest::chosenSuggestionIsStored()
{
    // Keyed by the exact text the field holds after the third letter.
    m_f->geocoder().places.insert(QStringLiteral("Cor"), {QStringLiteral("Corrientes 950, CABA"),
                                                          QStringLiteral("Córdoba 1")});
    QPointer<ClientFormScreen> form = openClientForm(m_f->partners(), std::nullopt, nullptr);
    WidgetDriver driver(form);
    driver.type(QStringLiteral("addressField"), QStringLiteral("Co"));
    // Gives an unwanted request time to reach the geocoder before the check that there was none.
    QTest::qWait(50);
    QCOMPARE(m_f->geocoder().requests().size(), 0);
    // Typing adds to what is there, so "Co" becomes "Cor" and the search starts.
    driver.type(QStringLiteral("addressField"), QStringLiteral("r"));
    auto *list = driver.find<QListView>(QStringLiteral("addressSuggestions"));
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(m_f->geocoder().requests().size(), 1);
    QCOMPARE(list->model()->rowCount(), 2);
    // Row 0 is the first place in the order the geocoder gave them.
    form->findChild<AddressField *>()->chooseSuggestion(0);
    QVERIFY(!list->isVisible());
    driver.type(QStringLiteral("clientName"), QStringLiteral("Ana"));
    driver.type(QStringLiteral("clientDocument"), QStringLiteral("27-1"));
    driver.click(QStringLiteral("saveClient"));
    QTRY_VERIFY(!form);
    // The profile started without clients, so the first one is the one just saved.
    QCOMPARE(clientCollection(m_f->db()).query().all().first().address,
             std::optional<QString>(QStringLiteral("Corrientes 950, CABA")));
}

// The form consists of widgets, so this needs the full QApplication that QTEST_MAIN sets up.
QTEST_MAIN(ClientFormTest)
#include "tst_client_form.moc"
