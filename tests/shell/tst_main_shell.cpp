// The main shell: the modules and menu entries each role sees, the layouts, the choice of a
// module, the locked and error pages, logging out, the waiting-clients notice and the
// background jobs that live with the shell.
#include "support/ShellStateFixture.h"
#include "support/FixedClock.h"
#include "support/RecordingLinkOpener.h"

#include "shell/BusinessAvatar.h"
#include "shell/HelpdeskBanner.h"
#include "shell/MainShell.h"
#include "app/ShellJobs.h"
#include "shell/ShellPages.h"
#include "shell/SideMenu.h"
#include "shell/TitledPages.h"

#include "app/Session.h"

#include "ui/ChangeCounter.h"
#include "ui/Drawer.h"
#include "app/HelpdeskFeed.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <memory>

using IndexList = QList<int>;

namespace {

const QStringList kAllGroups = {QStringLiteral("ventas"), QStringLiteral("catalogo"), QStringLiteral("logistica"),
                                QStringLiteral("administracion"), QStringLiteral("ecommerce"),
                                QStringLiteral("configuracion")};

class FakeHelpdeskFeed final : public HelpdeskFeed
{
public:
    FakeHelpdeskFeed() { HelpdeskFeed::setInstance(this); }
    ~FakeHelpdeskFeed() override { HelpdeskFeed::setInstance(nullptr); }

    int waitingCount() const override { return waiting; }
    HumanHoursSettings humanHours() const override { return hours; }
    void setWatched(bool on) override
    {
        watched = on;
        everWatched = everWatched || on;
    }
    void set(int count)
    {
        waiting = count;
        Q_EMIT changed();
    }

    int waiting = 0;
    HumanHoursSettings hours;
    bool watched = false;
    bool everWatched = false;
};

// Answers the next modal dialog with the named button.
void answerNextDialog(const QString &buttonName)
{
    QTimer::singleShot(0, [buttonName] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto *button = dialog->findChild<QPushButton *>(buttonName);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

} // namespace

class TestMainShell : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    void logIn(const QString &role, const QStringList &denies = {})
    {
        User user = m_f->addUser(QStringLiteral("Ana"), role, QStringLiteral("1234"));
        if (!denies.isEmpty()) {
            user.permissionDenies = denies;
            m_f->db().write([&](WriteTxn &txn) { userCollection(m_f->db()).put(txn, user); });
        }
        loginAs(m_f->state(), user);
    }

    std::unique_ptr<MainShell> openShell(QSize size = QSize(1200, 800))
    {
        auto shell = std::make_unique<MainShell>(m_f->state());
        shell->resize(size);
        shell->show();
        return shell;
    }

    static QSet<int> menuEntries(const MainShell &shell)
    {
        QSet<int> entries;
        for (QPushButton *button : shell.sideMenu()->findChildren<QPushButton *>()) {
            if (button->objectName().startsWith(QStringLiteral("menuEntry_")))
                entries << button->objectName().mid(10).toInt();
        }
        return entries;
    }

    static QStringList menuGroups(const MainShell &shell)
    {
        QStringList groups;
        for (const QString &id : kAllGroups) {
            if (shell.sideMenu()->findChild<QWidget *>(QStringLiteral("menuGroup_") + id))
                groups << id;
        }
        return groups;
    }

    static QPushButton *entry(const MainShell &shell, int index)
    {
        return shell.sideMenu()->findChild<QPushButton *>(QStringLiteral("menuEntry_%1").arg(index));
    }

    static QString shownPage(const MainShell &shell)
    {
        return shell.findChild<QStackedWidget *>()->currentWidget()->objectName();
    }

    void storeBusiness(const QString &name, const std::optional<QString> &phone, const std::optional<QString> &logo = {})
    {
        BusinessProfile profile = m_f->state().settings().loadOrCreateSettings();
        profile.businessName = name;
        profile.phone = phone;
        profile.logoPath = logo;
        m_f->state().settings().saveSettings(profile);
        m_f->state().businessProfile().invalidate();
    }

private Q_SLOTS:
    void initTestCase() { registerTitledPages(); }
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup()
    {
        ShellJobRegistry::instance().clear();
        m_f.reset();
    }

    void eachRoleSeesItsModules_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<IndexList>("modules");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("ADMIN") << "ADMIN" << IndexList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}
                               << kAllGroups;
        QTest::newRow("CAJERO") << "CAJERO" << IndexList{0, 1, 2, 3, 4, 12, 16}
                                << QStringList{"ventas", "catalogo", "configuracion"};
        QTest::newRow("VENDEDOR") << "VENDEDOR" << IndexList{0, 1, 2, 3, 4, 5, 7, 12, 16}
                                  << QStringList{"ventas", "catalogo", "logistica", "configuracion"};
        QTest::newRow("CHOFER") << "CHOFER" << IndexList{0, 4, 7, 8, 12}
                                << QStringList{"ventas", "logistica", "configuracion"};
        QTest::newRow("CONTADOR") << "CONTADOR" << IndexList{0, 4, 6, 9, 10, 12}
                                  << QStringList{"ventas", "administracion", "configuracion"};
        QTest::newRow("DEPOSITO") << "DEPOSITO" << IndexList{0, 3, 6, 12, 16}
                                  << QStringList{"catalogo", "administracion", "configuracion"};
    }
    void eachRoleSeesItsModules()
    {
        QFETCH(QString, role);
        QFETCH(IndexList, modules);
        QFETCH(QStringList, groups);
        logIn(role);
        auto shell = openShell();
        const QSet<int> expected(modules.begin(), modules.end());
        QCOMPARE(menuEntries(*shell), expected);
        QCOMPARE(menuGroups(*shell), groups);
        QCOMPARE(shell->selectedModule(), 0);
        QCOMPARE(shownPage(*shell), QStringLiteral("modulePage_0"));
        QVERIFY(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("changeUserEntry")));
        QVERIFY(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("logoutEntry")));
        // A module outside the role is refused.
        for (int index = 0; index < kShellModuleCount; ++index) {
            if (expected.contains(index))
                continue;
            shell->selectModule(index);
            QCOMPARE(shell->selectedModule(), 0);
        }
    }

    void onlyThePointOfSale()
    {
        logIn(QStringLiteral("CAJERO"), {QStringLiteral("dashboard.view"), QStringLiteral("cash.view"),
                                         QStringLiteral("clients.view"), QStringLiteral("inventory.view"),
                                         QStringLiteral("helpdesk.view")});
        auto shell = openShell();
        QCOMPARE(shell->selectedModule(), 1);
        QCOMPARE(shownPage(*shell), QStringLiteral("modulePage_1"));
        QCOMPARE(menuEntries(*shell), QSet<int>{1});
        QCOMPARE(menuGroups(*shell), QStringList{QStringLiteral("ventas")});
        // The group of the selected module starts open.
        QVERIFY(entry(*shell, 1)->isVisible());
        QVERIFY(entry(*shell, 1)->property("selected").toBool());
        shell->selectModule(0);
        QCOMPARE(shell->selectedModule(), 1);
    }

    void choosingFromTheMenu()
    {
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        QVERIFY(!entry(*shell, 4)->isVisible());
        QTest::mouseClick(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("menuGroupHeader_ventas")),
                          Qt::LeftButton);
        QVERIFY(entry(*shell, 4)->isVisible());
        QTest::mouseClick(entry(*shell, 4), Qt::LeftButton);
        QCOMPARE(shell->selectedModule(), 4);
        QCOMPARE(shownPage(*shell), QStringLiteral("modulePage_4"));
        QVERIFY(entry(*shell, 4)->property("selected").toBool());
        QVERIFY(!entry(*shell, 0)->property("selected").toBool());
        auto *title = shell->findChild<QWidget *>(QStringLiteral("modulePage_4"))->findChild<QLabel *>(QStringLiteral("pageTitle"));
        QCOMPARE(title->text(), QStringLiteral("Clientes"));
    }

    void choosingTheShownInventoryResetsIt()
    {
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        shell->selectModule(0);
        ChangeCounter &inventory = *shell->moduleChanges(InventoryModule);
        ChangeCounter &categories = *shell->moduleChanges(CategoriesModule);
        QCOMPARE(inventory.value() + categories.value(), 0);
        shell->selectModule(3);
        QCOMPARE(inventory.value(), 0);
        shell->selectModule(3);
        QCOMPARE(inventory.value(), 1);
        shell->selectModule(16);
        shell->selectModule(16);
        shell->selectModule(16);
        QCOMPARE(categories.value(), 2);
        QCOMPARE(inventory.value(), 1);
    }

    void aModulePageIsBuiltByItsModule()
    {
        // Only the inventory module has registered, with its own page: the shell builds that
        // page alone, and the other modules are neither listed nor selectable.
        ShellPageRegistry &pages = ShellPageRegistry::instance();
        const auto restore = qScopeGuard([&pages] {
            pages.clear();
            registerTitledPages();
        });
        ShellState *givenState = nullptr;
        ChangeCounter *givenCounter = nullptr;
        std::function<void(int)> open;
        pages.clear();
        pages.add({InventoryModule, QStringLiteral("Stock"), IconKind::Inventory, QStringLiteral("inventory.view"),
                   [&](const ShellPageContext &context, QWidget *parent) {
                       givenState = &context.state;
                       givenCounter = &context.changes;
                       open = context.selectModule;
                       auto *page = new QWidget(parent);
                       page->setObjectName(QStringLiteral("stockPage"));
                       return page;
                   }});

        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        QCOMPARE(givenState, &m_f->state());
        QCOMPARE(givenCounter, shell->moduleChanges(InventoryModule));
        QCOMPARE(menuEntries(*shell), QSet<int>{InventoryModule});
        QCOMPARE(entry(*shell, InventoryModule)->text(), QStringLiteral("Stock"));
        QCOMPARE(shownPage(*shell), QStringLiteral("stockPage"));
        QVERIFY(!shell->moduleChanges(PromotionsModule));
        shell->selectModule(PromotionsModule);
        QCOMPARE(shell->selectedModule(), int(InventoryModule));
        open(InventoryModule);
        QCOMPARE(givenCounter->value(), 1);
    }

    // A page is built the first time its module is shown, once; a module never shown costs
    // nothing at login.
    void aModulePageIsBuiltWhenFirstShown()
    {
        ShellPageRegistry &pages = ShellPageRegistry::instance();
        const auto restore = qScopeGuard([&pages] {
            pages.clear();
            registerTitledPages();
        });
        QHash<int, int> built;
        const auto page = [&built](ShellModule module, const QString &title) {
            return ShellPage{module, title, IconKind::Inventory, QString(),
                             [&built, module](const ShellPageContext &, QWidget *parent) {
                                 ++built[module];
                                 auto *widget = new QWidget(parent);
                                 widget->setObjectName(QStringLiteral("page_%1").arg(int(module)));
                                 return widget;
                             }};
        };
        pages.clear();
        pages.add(page(DashboardModule, QStringLiteral("Panel")));
        pages.add(page(InventoryModule, QStringLiteral("Stock")));
        pages.add(page(ClientsModule, QStringLiteral("Clientes")));

        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        QCOMPARE(shownPage(*shell), QStringLiteral("page_%1").arg(int(DashboardModule)));
        QCOMPARE(built, (QHash<int, int>{{DashboardModule, 1}}));
        QVERIFY(shell->moduleChanges(InventoryModule));
        shell->selectModule(InventoryModule);
        shell->selectModule(DashboardModule);
        shell->selectModule(InventoryModule);
        QCOMPARE(shownPage(*shell), QStringLiteral("page_%1").arg(int(InventoryModule)));
        QCOMPARE(built, (QHash<int, int>{{DashboardModule, 1}, {InventoryModule, 1}}));
    }

    void wideFrom950By550_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("949 x 800") << QSize(949, 800) << false;
        QTest::newRow("1200 x 549") << QSize(1200, 549) << false;
        QTest::newRow("950 x 550") << QSize(950, 550) << true;
    }
    void wideFrom950By550()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell(size);
        QCOMPARE(shell->size(), size);
        QCOMPARE(shell->isWideLayout(), wide);
        auto *menuButton = shell->findChild<QToolButton *>(QStringLiteral("menuButton"));
        QCOMPARE(menuButton->isVisible(), !wide);
        QCOMPARE(shell->sideMenu()->isVisible(), wide);
        if (wide)
            return;

        // Compact: the menu opens in a drawer, and choosing a module closes it first.
        auto *drawer = shell->findChild<Drawer *>();
        QTest::mouseClick(menuButton, Qt::LeftButton);
        QVERIFY(drawer->isOpen());
        QVERIFY(shell->sideMenu()->isVisible());
        QTest::mouseClick(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("menuGroupHeader_configuracion")),
                          Qt::LeftButton);
        QTest::mouseClick(entry(*shell, 11), Qt::LeftButton);
        QVERIFY(!drawer->isOpen());
        QCOMPARE(shell->selectedModule(), 11);
    }

    void resizingSwitchesTheLayout()
    {
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell(QSize(1200, 800));
        QVERIFY(shell->isWideLayout());
        shell->resize(800, 800);
        QVERIFY(!shell->isWideLayout());
        shell->resize(1000, 700);
        QVERIFY(shell->isWideLayout());
        QVERIFY(shell->sideMenu()->isVisible());
    }

    void noViewKeyLocksTheShell()
    {
        logIn(QStringLiteral("CAJERO"), {QStringLiteral("dashboard.view"), QStringLiteral("pos.view"),
                                         QStringLiteral("cash.view"), QStringLiteral("clients.view"),
                                         QStringLiteral("inventory.view"), QStringLiteral("helpdesk.view")});
        auto shell = openShell();
        QWidget *locked = shell->findChild<QWidget *>(QStringLiteral("lockedPage"));
        QVERIFY(locked->isVisible());
        QCOMPARE(locked->findChild<QLabel *>(QStringLiteral("lockedText"))->text(),
                 QStringLiteral("Tu usuario no tiene permisos para acceder a ningún módulo.\nContactá al administrador."));
        QTest::mouseClick(locked->findChild<QPushButton *>(QStringLiteral("lockedLogout")), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY(!m_f->state().currentUser().value());
    }

    void unresolvedPermissionsShowTheError()
    {
        logIn(QStringLiteral("CAJERO"));
        auto shell = openShell();
        m_f->db().exec(QStringLiteral("DROP TABLE \"Role\""));
        m_f->state().permissions().invalidate();
        QWidget *page = shell->findChild<QWidget *>(QStringLiteral("permissionErrorPage"));
        QVERIFY(page->isVisible());
        QVERIFY(!shell->sideMenu()->isVisible());
        QVERIFY(page->findChild<QLabel *>()->text().startsWith(QStringLiteral("No se pudieron resolver los permisos: ")));
    }

    void logoutAsksFirst()
    {
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        auto *logout = shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("logoutEntry"));
        answerNextDialog(QStringLiteral("cancelButton"));
        QTest::mouseClick(logout, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(m_f->state().currentUser().value());

        answerNextDialog(QStringLiteral("confirmButton"));
        QTest::mouseClick(logout, Qt::LeftButton);
        QTRY_VERIFY(!m_f->state().currentUser().value());
    }

    void shellRemovedWhileTheLogoutDialogWaits()
    {
        logIn(QStringLiteral("ADMIN"));
        QPointer<MainShell> shell = openShell().release();
        // Another event removes the shell (as the login gate does on a logout from elsewhere).
        QTimer::singleShot(0, [&shell] {
            QVERIFY(QApplication::activeModalWidget());
            delete shell.data();
        });
        QTest::mouseClick(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("logoutEntry")), Qt::LeftButton);
        QVERIFY(!shell);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(m_f->state().currentUser().value());
    }

    void changeOfUserLogsOutAtOnce()
    {
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        QTest::mouseClick(shell->sideMenu()->findChild<QPushButton *>(QStringLiteral("changeUserEntry")), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY(!m_f->state().currentUser().value());
    }

    void menuHeaderShowsTheBusiness()
    {
        QTemporaryDir dir;
        const QString logo = dir.filePath(QStringLiteral("logo.png"));
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));
        const QString broken = dir.filePath(QStringLiteral("roto.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no es una imagen");
        file.close();

        logIn(QStringLiteral("ADMIN"));
        storeBusiness(QStringLiteral("tienda norte"), std::nullopt, logo);
        auto shell = openShell();
        BusinessAvatar *avatar = shell->sideMenu()->avatar();
        QVERIFY(avatar->showsLogo());
        QCOMPARE(shell->sideMenu()->findChild<QLabel *>(QStringLiteral("businessName"))->text(), QStringLiteral("tienda norte"));

        storeBusiness(QStringLiteral("tienda norte"), std::nullopt, broken);
        QVERIFY(!avatar->showsLogo());
        QCOMPARE(avatar->letter(), QStringLiteral("T"));
        QFile::remove(logo);
        storeBusiness(QStringLiteral("Kiosco"), std::nullopt, logo);
        QVERIFY(!avatar->showsLogo());
        QCOMPARE(avatar->letter(), QStringLiteral("K"));
        storeBusiness(QString(), std::nullopt);
        QCOMPARE(shell->sideMenu()->findChild<QLabel *>(QStringLiteral("businessName"))->text(), QStringLiteral("Mi Negocio"));
        QCOMPARE(avatar->letter(), QStringLiteral("M"));
    }

    void noticeOfWaitingClients()
    {
        FakeHelpdeskFeed feed;
        feed.waiting = 3;
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        auto *notice = shell->findChild<HelpdeskBanner *>();
        QVERIFY(feed.watched);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("waitingCount"))->text(),
                 QStringLiteral("3 clientes esperando asistente"));
        QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("noticeMessage"))->text(), feed.hours.bubbleMessage);
        QVERIFY(!notice->findChild<QLabel *>(QStringLiteral("noticeHours"))->isVisible());
        QVERIFY(notice->geometry().right() <= shell->width() - 20);
        QVERIFY(notice->geometry().bottom() <= shell->height() - 20);

        // Closed, it stays away while the number is the same.
        QTest::mouseClick(notice->findChild<QToolButton *>(QStringLiteral("hideNotice")), Qt::LeftButton);
        QVERIFY(!notice->isVisible());
        feed.set(3);
        QVERIFY(!notice->isVisible());
        feed.set(4);
        QVERIFY(notice->isVisible());
        QTest::mouseClick(notice->findChild<QToolButton *>(QStringLiteral("hideNotice")), Qt::LeftButton);
        feed.set(2);
        QVERIFY(notice->isVisible());
        feed.set(1);
        QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("waitingCount"))->text(),
                 QStringLiteral("1 cliente esperando asistente"));

        // Attending opens the chat, where no notice shows; elsewhere it comes back at once.
        QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("attendChat")), Qt::LeftButton);
        QCOMPARE(shell->selectedModule(), 15);
        QVERIFY(!notice->isVisible());
        shell->selectModule(0);
        QVERIFY(notice->isVisible());

        feed.set(0);
        QVERIFY(!notice->isVisible());
        feed.hours.bubbleEnabled = false;
        feed.set(5);
        QVERIFY(!notice->isVisible());
    }

    void noticeHoursAndWhatsApp_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("hoursText");
        QTest::newRow("inside") << DateTime::fromLocal(2025, 3, 10, 10, 0) << "En horario humano (09:00–18:00)";
        QTest::newRow("outside") << DateTime::fromLocal(2025, 3, 9, 10, 0)
                                 << "Fuera de horario: Lun a Vie 09:00 a 18:00";
    }
    void noticeHoursAndWhatsApp()
    {
        QFETCH(DateTime, now);
        QFETCH(QString, hoursText);
        FixedClock clock(now);
        RecordingLinkOpener links;
        FakeHelpdeskFeed feed;
        feed.waiting = 2;
        feed.hours.humanHoursEnabled = true;
        feed.hours.days = {1, 2, 3, 4, 5};
        logIn(QStringLiteral("ADMIN"));
        storeBusiness(QStringLiteral("Kiosco"), QStringLiteral("+54 (351) 555-0199"));
        auto shell = openShell();
        auto *notice = shell->findChild<HelpdeskBanner *>();
        QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("noticeHours"))->text(), hoursText);
        QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("whatsappButton")), Qt::LeftButton);
        QCOMPARE(links.opened(), QList<QUrl>{QUrl(QStringLiteral("https://wa.me/543515550199"))});

        storeBusiness(QStringLiteral("Kiosco"), QStringLiteral("sin teléfono"));
        QVERIFY(!notice->findChild<QPushButton *>(QStringLiteral("whatsappButton"))->isVisible());
    }

    void noNoticeWithoutTheStore()
    {
        FakeHelpdeskFeed feed;
        feed.waiting = 3;
        logIn(QStringLiteral("CAJERO"));
        auto shell = openShell();
        QVERIFY(!shell->findChild<HelpdeskBanner *>()->isVisible());
        QVERIFY(!feed.everWatched);
    }

    void jobsAndHooksLiveWithTheShell()
    {
        int starts = 0;
        int ends = 0;
        int runs = 0;
        ShellJobRegistry::instance().addHook([&] { ++starts; }, [&] { ++ends; });
        ShellJobRegistry::instance().addPeriodicJob({std::chrono::milliseconds(10), QStringLiteral("Error: "),
                                                     [&]() -> QCoro::Task<> {
                                                         ++runs;
                                                         co_return;
                                                     }});
        logIn(QStringLiteral("ADMIN"));
        auto shell = openShell();
        QCOMPARE(starts, 1);
        QCOMPARE(ends, 0);
        QCOMPARE(runs, 0);
        QTRY_VERIFY(runs >= 2);
        shell.reset();
        QCOMPARE(ends, 1);
        const int ran = runs;
        QTest::qWait(40);
        QCOMPARE(runs, ran);
    }
};

QTEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
