// The clients directory: what it lists and finds, the rights that show its changing actions,
// and single and bulk soft deletes.
#include "PartnersFixture.h"
#include "support/DialogDriver.h"

#include "partners/clients/ClientDirectoryModel.h"
#include "partners/screens/clients/ClientCardDelegate.h"
#include "partners/screens/clients/ClientProfileScreen.h"
#include "partners/screens/clients/ClientsDirectoryScreen.h"
#include "support/WidgetDriver.h"
#include "ui/ConfirmDialog.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Runs the directory screen on a fixture database and steers it as a user would, through widgets
// found by object name and through taps and presses on rows. open() stores the clients and shows
// the screen; the tests then compare the model's rows, the selection, the messages and the stored
// records. Row numbers refer to the filtered list, so the same number can mean another client once
// something is typed in the search field.
class ClientsDirectoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    // The screen goes first because it was built on the fixture's partners. Profile windows opened
    // by a tap are top-level and outlive the screen's reset, so they are deleted next, while the
    // fixture still exists.
    void cleanup()
    {
        m_screen.reset();
        PartnersFixture::deleteWindows();
        m_f.reset();
    }

    void search_data();
    void search();
    void listStates();
    void cardsTellDebtOrCredit();
    void withoutClientsManageOnlyProfilesOpen();
    void selectAllVisibleKeepsEarlierSelection();
    void bulkDeleteIncludesClientsHiddenBySearch();
    void singleDeleteAsksFirst();
    void failedDeleteIsTold();
    void profileChangesShowOnReturn();

private:
    // Stores three live clients and a deleted one, then shows the screen. Unfiltered rows 0, 1 and
    // 2 are Juan (owes 1500), María (owes nothing) and Perla (20 in her favour), and the tests
    // depend on that order. Another role replaces the fixture made by init(), so references taken
    // from it before the call would dangle.
    ClientsDirectoryScreen &open(const QString &role = QStringLiteral("ADMIN"))
    {
        if (role != QStringLiteral("ADMIN")) {
            m_f.reset();
            m_f = std::make_unique<PartnersFixture>(role);
        }
        for (const auto &[name, document, balance] :
             {std::tuple{"Juan Pérez", "20-30111222-3", 1500.0},
              std::tuple{"María López", "27-40999888-1", 0.0},
              std::tuple{"Perla Díaz", "30-71234567-9", -20.0}})
            m_f->client(QString::fromUtf8(name), QString::fromUtf8(document), balance);
        m_f->client(QStringLiteral("Dado de baja"), QStringLiteral("20-1"), 0, true);
        m_screen = std::make_unique<ClientsDirectoryScreen>(m_f->partners());
        m_screen->resize(900, 700);
        m_screen->show();
        return *m_screen;
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < m_screen->model().rowCount(); ++row)
            names << m_screen->model().clientAt(row).name;
        return names;
    }
    // Reads the table and not the model, so it also finds clients that a search hides or that have
    // been deleted.
    QSet<qint64> idsOf(const QStringList &names) const
    {
        QSet<qint64> ids;
        for (const Client &client : clientCollection(m_f->db()).query().all()) {
            if (names.contains(client.name))
                ids.insert(client.id);
        }
        return ids;
    }

    // Declared before the screen, so that the screen is destroyed first even without cleanup().
    std::unique_ptr<PartnersFixture> m_f;
    std::unique_ptr<ClientsDirectoryScreen> m_screen;
};

void ClientsDirectoryTest::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    const QString juan = QStringLiteral("Juan Pérez");
    const QString maria = QStringLiteral("María López");
    const QString perla = QStringLiteral("Perla Díaz");
    QTest::newRow("nothing typed") << QString() << QStringList{juan, maria, perla};
    QTest::newRow("any case") << QStringLiteral("JUAN") << QStringList{juan};
    // Letter case is ignored but accents count: "perez" misses "Pérez", while "PÉR" in the next
    // row finds it.
    QTest::newRow("accents are not folded") << QStringLiteral("perez") << QStringList();
    QTest::newRow("accented, upper case") << QStringLiteral("PÉR") << QStringList{juan};
    QTest::newRow("part of a document") << QStringLiteral("40999") << QStringList{maria};
    // The leading space is part of the search text and matches the one between first name and
    // surname. A trimmed search would pass here as well.
    QTest::newRow("spaces are kept") << QStringLiteral(" López") << QStringList{maria};
    // "Dado de baja" is stored and contains the text, but it is marked deleted.
    QTest::newRow("a deleted client is never found") << QStringLiteral("baja") << QStringList();
}

void ClientsDirectoryTest::search()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    open();
    WidgetDriver(m_screen.get()).type(QStringLiteral("clientSearch"), typed);
    QCOMPARE(shownNames(), shown);
    auto *message = m_screen->findChild<QLabel *>(QStringLiteral("clientsMessage"));
    if (shown.isEmpty())
        QCOMPARE(message->text(), QStringLiteral("No se encontraron clientes con esa búsqueda."));
}

// Starts without open(), so the list is empty at first. Clients are then stored through the
// fixture and not through the repository, which is why each step invalidates the list by hand
// before looking at the screen.
void ClientsDirectoryTest::listStates()
{
    m_screen = std::make_unique<ClientsDirectoryScreen>(m_f->partners());
    auto *message = m_screen->findChild<QLabel *>(QStringLiteral("clientsMessage"));
    QCOMPARE(message->text(),
             QStringLiteral("Aún no hay clientes registrados. Usá el botón + para agregar uno."));

    // A client deleted elsewhere drops out at the next read of the list.
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("1"));
    m_f->clientList().invalidate();
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Ana")});
    Client gone = ana;
    gone.isDeleted = true;
    m_f->store(gone);
    m_f->clientList().invalidate();
    QVERIFY(shownNames().isEmpty());

    // Without its table the next read fails. The screen must show the error as its message and
    // leave the search field usable.
    m_f->db().exec(QStringLiteral("DROP TABLE \"Client\""));
    m_f->clientList().invalidate();
    QVERIFY(message->text().startsWith(QStringLiteral("Error: ")));
    QVERIFY(m_screen->findChild<QLineEdit *>(QStringLiteral("clientSearch"))->isEnabled());
}

// The sign of the balance picks the wording: 1500 and 0 read as debt, while -20 reads as credit
// with the minus sign dropped.
void ClientsDirectoryTest::cardsTellDebtOrCredit()
{
    open();
    QStringList lines;
    for (int row = 0; row < m_screen->model().rowCount(); ++row)
        lines << m_screen->model()
                     .data(m_screen->model().index(row), Qt::AccessibleDescriptionRole)
                     .toString();
    QCOMPARE(lines, (QStringList{QStringLiteral("Deuda: $1500.00"), QStringLiteral("Deuda: $0.00"),
                                 QStringLiteral("Saldo a favor $20.00")}));
}

void ClientsDirectoryTest::withoutClientsManageOnlyProfilesOpen()
{
    ClientsDirectoryScreen &screen = open(QStringLiteral("CAJERO"));
    WidgetDriver driver(&screen);
    QVERIFY(!driver.find<QToolButton>(QStringLiteral("massDelete"))->isVisible());
    QVERIFY(!driver.find<QToolButton>(QStringLiteral("addClient"))->isVisible());
    auto *delegate = qobject_cast<ClientCardDelegate *>(
        driver.find<QListView>(QStringLiteral("clientList"))->itemDelegate());
    QVERIFY(!delegate->showsDelete(screen.model().index(0)));
    // A long press would normally start the selection mode. Without the right it must do nothing,
    // while a tap still opens the profile.
    screen.pressClient(0);
    QVERIFY(!screen.model().selectionMode());
    screen.tapClient(0);
    ClientProfileScreen *profile = nullptr;
    // The profile is a window of its own, so it is searched among the top-level widgets, and the
    // first match is kept.
    for (QWidget *window : QApplication::topLevelWidgets())
        profile = profile ? profile : qobject_cast<ClientProfileScreen *>(window);
    QVERIFY(profile);
    QCOMPARE(profile->client().name, QStringLiteral("Juan Pérez"));
    // isVisibleTo() asks whether the button itself is hidden inside the profile, so the answer
    // doesn't depend on the profile being on screen.
    QVERIFY(!profile->findChild<QToolButton *>(QStringLiteral("editClient"))->isVisibleTo(profile));
}

// The selection is held by client id and survives a change of search. María is chosen first, then
// hidden by the search for Perla, and selecting all visible rows adds Perla without dropping
// María. The title counts both, hidden or not.
void ClientsDirectoryTest::selectAllVisibleKeepsEarlierSelection()
{
    ClientsDirectoryScreen &screen = open();
    WidgetDriver driver(&screen);
    QVERIFY(driver.find<QToolButton>(QStringLiteral("massDelete"))->isVisible());
    screen.pressClient(1); // María, alone
    QCOMPARE(screen.model().selected(), idsOf({QStringLiteral("María López")}));
    driver.type(QStringLiteral("clientSearch"), QStringLiteral("perla"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Perla Díaz")});
    driver.click(QStringLiteral("selectAllVisible"));
    QCOMPARE(screen.model().selected(),
             idsOf({QStringLiteral("María López"), QStringLiteral("Perla Díaz")}));
    QCOMPARE(screen.findChild<TopBar *>()->title(), QStringLiteral("2 clientes seleccionados"));
    screen.tapClient(0); // toggles Perla off
    QCOMPARE(screen.model().selected(), idsOf({QStringLiteral("María López")}));
    screen.pressClient(0); // a long press starts again from that client
    QCOMPARE(screen.model().selected(), idsOf({QStringLiteral("Perla Díaz")}));
    driver.click(QStringLiteral("cancelSelection"));
    QVERIFY(!screen.model().selectionMode());
    QVERIFY(screen.model().selected().isEmpty());
}

void ClientsDirectoryTest::bulkDeleteIncludesClientsHiddenBySearch()
{
    ClientsDirectoryScreen &screen = open();
    WidgetDriver driver(&screen);
    driver.click(QStringLiteral("massDelete"));
    // The mode can be entered with nothing selected, and then there is nothing to delete.
    QVERIFY(!driver.find<QToolButton>(QStringLiteral("deleteSelected"))->isEnabled());
    screen.tapClient(0);
    screen.tapClient(1);
    driver.type(QStringLiteral("clientSearch"), QStringLiteral("perla"));
    // Row 0 is Perla now. Juan and María stay selected behind the filter, which makes three.
    screen.tapClient(0);
    QString title, confirm;
    // Registered before the click, because the dialog has to be answered during it: its title and
    // button text are compared straight afterwards.
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        title = dialog->windowTitle();
        confirm = dialog->confirmButton()->text();
        dialog->accept();
    });
    driver.click(QStringLiteral("deleteSelected"));
    QCOMPARE(title, QStringLiteral("Eliminar 3 clientes"));
    QCOMPARE(confirm, QStringLiteral("Eliminar (3)"));
    // The loop can cover the whole table because the fourth client was stored as deleted.
    for (const Client &client : clientCollection(m_f->db()).query().all())
        QVERIFY(client.isDeleted);
    // The deletion leaves the debt of 1500 on the record.
    QCOMPARE(m_f->stored(*idsOf({QStringLiteral("Juan Pérez")}).begin()).balance, 1500.0);
    QCOMPARE(driver.snackText(), QStringLiteral("3 clientes eliminados."));
    // A successful deletion is announced with the Error kind of snack.
    QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Error));
    QVERIFY(!screen.model().selectionMode());
    QVERIFY(shownNames().isEmpty());
    QCOMPARE(m_f->syncs(), QStringList{QStringLiteral("borrado masivo de clientes")});
}

// Rejecting the dialog must leave the record alone, and accepting it for the same client must
// delete it. The label texts are joined, so the check doesn't depend on which label holds the
// question.
void ClientsDirectoryTest::singleDeleteAsksFirst()
{
    ClientsDirectoryScreen &screen = open();
    const Client juan = screen.model().clientAt(0);
    QString text;
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            text += label->text();
        dialog->reject();
    });
    screen.confirmDeleteClient(juan);
    QVERIFY(
        text.contains(QStringLiteral("¿Estás seguro de que deseás eliminar a \"Juan Pérez\"?")));
    QVERIFY(!m_f->stored(juan.id).isDeleted);

    onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) { dialog->accept(); });
    screen.confirmDeleteClient(juan);
    QVERIFY(m_f->stored(juan.id).isDeleted);
    QCOMPARE(shownNames(),
             (QStringList{QStringLiteral("María López"), QStringLiteral("Perla Díaz")}));
}

void ClientsDirectoryTest::failedDeleteIsTold()
{
    ClientsDirectoryScreen &screen = open();
    // A soft delete is an UPDATE, so this trigger makes it fail in the database after the user has
    // confirmed. The screen must report the failure and keep all three rows.
    m_f->db().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON \"Client\" BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) { dialog->accept(); });
    screen.confirmDeleteClient(screen.model().clientAt(0));
    QVERIFY(WidgetDriver(&screen).snackText().startsWith(
        QStringLiteral("No se pudo eliminar el cliente: ")));
    QCOMPARE(shownNames().size(), 3);
}

void ClientsDirectoryTest::profileChangesShowOnReturn()
{
    ClientsDirectoryScreen &screen = open();
    screen.tapClient(0);
    ClientProfileScreen *profile = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        profile = profile ? profile : qobject_cast<ClientProfileScreen *>(window);
    QVERIFY(profile);
    QVERIFY(m_f->repository().registerClientPayment(profile->client().id, 500));
    profile->close();
    // 1500 less the payment of 500. The comparison is retried while events are processed, so the
    // refresh may arrive after close() has returned.
    QTRY_COMPARE(screen.model().clientAt(0).balance, 1000.0);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(ClientsDirectoryTest)
#include "tst_clients_directory.moc"
