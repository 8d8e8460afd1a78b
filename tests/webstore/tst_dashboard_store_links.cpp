// The dashboard's store tiles against the fake builder: which address opens, and what each
// tells when nothing opens.

#include "MyStoreFixture.h"

#include "sync/MachineIdentifier.h"
#include "reports/DashboardStoreActions.h"
#include "shell/ShellPages.h"
#include "webstore/screens/DashboardStoreLinks.h"
#include "webstore/screens/WebStoreModule.h"

#include <QCoroTask>

#include <memory>

// The tests run the dashboard actions on a plain widget, which only gives the snack bars a place
// to appear. The result is either an address recorded by the fixture's opener or a text in the
// snack bar, depending on the linked site, the builder's answers and the permissions of the user.
// Fixture and widget are new for each test, but the page and tile registrations belong to the
// process, so the test that makes them also removes them.
class DashboardStoreLinksTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MyStoreFixture> m_f;
    std::unique_ptr<QWidget> m_screen;

    QString snack()
    {
        // With no snack bar on screen this gives an empty string, so tests can compare without a
        // null check.
        return currentSnackBar(m_screen.get()) ? currentSnackBar(m_screen.get())->text()
                                               : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<MyStoreFixture>();
        m_f->builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        m_screen = std::make_unique<QWidget>();
        m_screen->resize(800, 600);
        m_screen->show();
    }
    void cleanup()
    {
        m_screen.reset();
        m_f.reset();
    }

    void publishedStore()
    {
        m_f->linkSite(1);
        QCoro::waitFor(openPublishedStore(m_screen.get()));
        QCOMPARE(m_f->opener().opened(), QList<QUrl>{QUrl("https://almacen-ana.tienda.test")});
        QVERIFY(snack().isEmpty());
    }

    void storeOfTheAccountServer()
    {
        // No site is linked here, so the address can only come from what the builder reports.
        m_f->builder().setSite(QJsonObject{{"slug", "ana"}});
        m_f->builder().setStoreUrl(QStringLiteral("https://ana.tienda.test"));
        QCoro::waitFor(openPublishedStore(m_screen.get()));
        QCOMPARE(m_f->opener().opened(), QList<QUrl>{QUrl("https://ana.tienda.test")});
    }

    void noStoreToOpen()
    {
        const QString none =
            QStringLiteral("Todavía no tenés una tienda publicada. Creala desde Mi Tienda.");
        QCoro::waitFor(openPublishedStore(m_screen.get()));
        QCOMPARE(snack(), none);
        m_f->linkSite(1);
        // A linked store that the browser fails to open ends in the same text as having no store
        // at all.
        m_f->opener().setOpens(false);
        QCoro::waitFor(openPublishedStore(m_screen.get()));
        QCOMPARE(snack(), none);
        QCOMPARE(currentSnackBar(m_screen.get())->duration(), std::chrono::milliseconds(4000));
        // The queued 401 is met although a site is linked, so the server is asked in this case
        // too, and its own text is shown after the prefix.
        m_f->builder().http().enqueue(jsonAnswer(401, {{"error", "Sesión vencida."}}));
        QCoro::waitFor(openPublishedStore(m_screen.get()));
        QCOMPARE(snack(), QStringLiteral("No se pudo completar: Sesión vencida."));
    }

    void editor()
    {
        m_f->linkSite(1);
        QCoro::waitFor(openEditorFromDashboard(m_screen.get()));
        QCOMPARE(m_f->opener().opened(),
                 QList<QUrl>{QUrl("https://editor.tienda.test/sesion/abc")});
        // An address that is not a web page ends in a message naming it, and the opened list keeps
        // only the address from the first call.
        m_f->builder().setEditorUrl(QStringLiteral("file:///home"));
        QCoro::waitFor(openEditorFromDashboard(m_screen.get()));
        QCOMPARE(snack(), QStringLiteral("No se pudo abrir el navegador (file:///home)."));
        QCOMPARE(m_f->opener().opened().size(), 1);
    }

    void theModuleInstallsItsPageAndTiles()
    {
        registerWebStoreModule();
        const ShellPage *page = ShellPageRegistry::instance().find(MyStoreModule);
        QVERIFY(page);
        QCOMPARE(page->viewKey, QStringLiteral("webstore.view"));
        QCOMPARE(page->title, QStringLiteral("Mi Tienda"));
        DashboardStoreActions *tiles = DashboardStoreActions::installed();
        QVERIFY(tiles);
        m_f->linkSite(1);
        // The installed tiles return nothing to wait for, unlike the functions called above, so
        // the result is polled.
        tiles->openPublishedStore(m_screen.get());
        QTRY_COMPARE(m_f->opener().opened(), QList<QUrl>{QUrl("https://almacen-ana.tienda.test")});
        // The user changes after the tiles were installed, so the permission has to be looked up
        // at the press.
        m_f->logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        tiles->openEditorFromDashboard(m_screen.get());
        QTRY_COMPARE(snack(),
                     QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web."));
        // Both registrations outlive the test object's members, so they are taken back here.
        DashboardStoreActions::setInstance(nullptr);
        ShellPageRegistry::instance().clear();
    }

    void editorWithoutTheManageKey()
    {
        m_f->linkSite(1);
        m_f->logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        QCoro::waitFor(openEditorFromDashboard(m_screen.get()));
        QCOMPARE(snack(),
                 QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web."));
        // The permission is checked before any request goes out.
        QVERIFY(m_f->builder().http().requests().isEmpty());
    }
};

QTEST_MAIN(DashboardStoreLinksTest)
#include "tst_dashboard_store_links.moc"
