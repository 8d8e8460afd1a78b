// The dashboard driven offscreen over a profile database: today's sales figure, the
// delivery reminders due and their dismissal, and the shortcuts chosen per profile.
#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"
#include "support/TempHome.h"
#include "support/WidgetDriver.h"

#include "app/SyncRequests.h"
#include "dashboard/DeliveryReminders.h"
#include "dashboard/screens/DashboardScreen.h"
#include "dashboard/screens/ReminderList.h"
#include "dashboard/screens/ShortcutChooser.h"
#include "data/CashRegisterStorage.h"
#include "data/ProfileKey.h"
#include "data/SaleQueries.h"
#include "reports/DashboardStoreActions.h"
#include "reports/SalesChanges.h"
#include "reports/TodaySalesState.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

// Noon leaves room on both sides: an hour earlier or later is still the same local day, while 24
// hours back is yesterday.
const DateTime kNow = DateTime::fromLocal(2026, 3, 10, 12, 0, 0);
// DateTime offsets are in microseconds. An hour is 3,600,000,000 of them, more than a 32-bit int
// holds, hence the LL.
constexpr qint64 kHour = 3600LL * 1000000;

// Stands in for the web store and records which action was asked for, in order, without opening
// anything.
class FakeStoreActions final : public DashboardStoreActions
{
public:
    void openEditorFromDashboard(QWidget *screen) override
    {
        calls << QStringLiteral("editor");
        Q_UNUSED(screen);
    }
    void openPublishedStore(QWidget *screen) override
    {
        calls << QStringLiteral("web");
        Q_UNUSED(screen);
    }
    QStringList calls;
};

} // namespace

// Each test gets a new database, home and clock from init(). Tests store their sales first when
// the screen should find them on opening, then call openDashboard(), which the lookup helpers
// depend on because it gives the driver its root.
class DashboardTest : public QObject
{
    Q_OBJECT

private:
    // Stores a sale made at 11:00 on the fixed day and returns the stored copy, whose id the tests
    // use to find it again. The reminder is optional, and a deleted sale is still written, only
    // flagged.
    Sale storeSale(std::optional<DateTime> reminder, double total = 100, bool deleted = false)
    {
        Sale sale = initSale();
        sale.date = kNow.addMicroseconds(-kHour);
        sale.total = total;
        sale.paymentMethod = QStringLiteral("Efectivo");
        sale.items = {};
        sale.deliveryReminderDate = reminder;
        sale.isDeleted = deleted;
        sale.isSynced = true;
        return m_shell->profile().store(sale);
    }

    // A shown dashboard after its first turn of the event loop.
    void openDashboard()
    {
        // A second call in the same test acts as a new start: the new screen is built before the
        // old one is destroyed, and both share the same sales state, reminders and preferences.
        m_screen = std::make_unique<DashboardScreen>(
            DashboardContext{*m_today, *m_reminders, m_home->preferences(),
                             [this](int module) { m_selected << module; }});
        m_screen->resize(1100, 800);
        m_screen->show();
        m_driver.setRoot(m_screen.get());
        // Shortcuts arrive after the screen is shown, so tiles can't be read before this turns
        // false. A failed QVERIFY here leaves only this helper; the calling test continues.
        QVERIFY(QTest::qWaitFor([&] { return !m_screen->isLoadingShortcuts(); }));
        QCoreApplication::processEvents();
    }

    QStringList tileNames() const
    {
        QStringList names;
        // Direct children only, so that buttons nested deeper inside a tile or panel are not
        // counted as tiles.
        for (QToolButton *tile : m_screen->findChild<QWidget *>(QStringLiteral("shortcutGrid"))
                                     ->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            names << tile->text();
        return names;
    }

    ReminderModel *reminderModel() const
    {
        // The cast is unchecked and relies on the list view being given a ReminderModel and no
        // proxy in between.
        return static_cast<ReminderModel *>(
            m_driver.find<ReminderListView>(QStringLiteral("reminderList"))->model());
    }

    bool remindersShown() const
    {
        // isVisible() is also false when a parent is hidden, so the answer says something about
        // the reminders only while the screen itself is shown.
        return m_driver.find(QStringLiteral("reminderSection"))->isVisible();
    }

    void clickDismiss(int row)
    {
        // The dismiss control is an area of the row worked out by the delegate, not a widget, so
        // its position is computed from the row's rectangle. That rectangle is in viewport
        // coordinates, which is why the click goes to the viewport.
        auto *list = m_driver.find<ReminderListView>(QStringLiteral("reminderList"));
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          ReminderDelegate::dismissRect(rect).center());
    }

    // The chooser opened from "Personalizar", with its checks flipped in that order.
    ShortcutChooser *chooseShortcuts(const QStringList &labels)
    {
        // The chooser is returned still open; nothing is applied until the caller clicks its save
        // or cancel button.
        QTest::mouseClick(m_driver.find<QPushButton>(QStringLiteral("shortcutCustomize")),
                          Qt::LeftButton);
        auto *chooser = m_screen->findChild<ShortcutChooser *>();
        auto *list = chooser->findChild<QListWidget *>(QStringLiteral("shortcutChoices"));
        for (const QString &label : labels) {
            // Labels must be spelled exactly as listed: with no match value(0) is null, and the
            // next line uses the item directly.
            QListWidgetItem *item = list->findItems(label, Qt::MatchExactly).value(0);
            // Flipping instead of setting means a label given twice ends as it began, though its
            // place in the order may change.
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        return chooser;
    }

    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<ShellStateFixture> m_shell;
    std::unique_ptr<PendingReminders> m_reminders;
    std::unique_ptr<TodaySalesState> m_today;
    std::unique_ptr<DashboardScreen> m_screen;
    // Points at the current screen without owning it, so each new screen has to be set as its root
    // again.
    WidgetDriver m_driver;
    // Module numbers passed by tile clicks, in click order.
    QList<int> m_selected;
    // The reason given with each sync request that reached the runner.
    QStringList m_syncs;

private Q_SLOTS:
    void init()
    {
        // The clock is fixed before the rest is built, so that "today" already means 10 March 2026
        // when the states are created.
        m_clock = std::make_unique<FixedClock>(kNow);
        m_home = std::make_unique<TempHome>();
        m_shell = std::make_unique<ShellStateFixture>();
        m_reminders = std::make_unique<PendingReminders>(m_shell->db());
        m_today = std::make_unique<TodaySalesState>(m_shell->db(), m_shell->state().currentUser(),
                                                    [](const QString &) { return true; });
        // Qt Test uses one object for all the slots, so these lists would otherwise carry over
        // from the previous test.
        m_selected.clear();
        m_syncs.clear();
        // profileKey() builds the preference names per profile, so the profile must be set before
        // shortcuts are read or written.
        setCurrentProfileId(QStringLiteral("negocio_a"));
        SyncRequests &sync = SyncRequests::instance();
        // With no debounce delay a request reaches the runner as soon as the event loop turns. The
        // runner only notes the reason, so no real sync takes place.
        sync.setDebounceInterval(0ms);
        sync.setRunner([this](const QString &reason) { m_syncs << reason; });
        sync.start();
    }

    void cleanup()
    {
        SyncRequests::instance().stop();
        // SyncRequests outlives the test, and the runner captures this object, so it is emptied
        // here.
        SyncRequests::instance().setRunner({});
        // The instance may be a local of the test that has just returned; this clears the pointer
        // before the next test can use it.
        DashboardStoreActions::setInstance(nullptr);
        // The screen goes first because it was built from the reminders, the sales state and the
        // preferences. Those that read the database follow, then the shell that owns it, and the
        // clock last.
        m_screen.reset();
        m_reminders.reset();
        m_today.reset();
        m_shell.reset();
        m_home.reset();
        m_clock.reset();
        setCurrentProfileId(QString());
    }

    void headingAndSalesFigure()
    {
        openDashboard();
        // The heading takes its date from the fixed clock, written as day/month/year.
        QCOMPARE(m_driver.find<QLabel>(QStringLiteral("dashboardHeading"))->text(),
                 QStringLiteral("Resumen de Hoy (10/03/2026)"));
        QCOMPARE(m_driver.find<QLabel>(QStringLiteral("dashboardSalesTotal"))->text(),
                 QStringLiteral("$0.00"));
        // A sale made elsewhere shows at the next turn.
        storeSale(std::nullopt, 1250.5);
        Q_EMIT SalesChanges::instance().changed();
        // The figure is refreshed through the event loop, so the check retries. 1250.5 is shown
        // with two decimals and no thousands separator.
        QTRY_COMPARE(m_driver.find<QLabel>(QStringLiteral("dashboardSalesTotal"))->text(),
                     QStringLiteral("$1250.50"));
    }

    void todaysSalesOutlastTheClose()
    {
        // Sold at eleven, the drawer closed at half past: the day's sales stay on the figure,
        // yesterday's and a deleted one do not count.
        storeSale(std::nullopt, 1250.5);
        storeSale(std::nullopt, 99, true);
        // Stored first at 11:00 today, then moved back 24 hours and stored again under the same
        // id, which leaves one sale of 40 on 9 March.
        Sale yesterday = storeSale(std::nullopt, 40);
        yesterday.date = kNow.addMicroseconds(-24 * kHour);
        m_shell->profile().store(yesterday);
        // The register ran from 08:00 to 11:30, so the 11:00 sale belongs to a closed session.
        // Counting the deleted and the older sale as well would give $1389.50.
        CashRegister closed = initCashRegister();
        closed.openedAt = kNow.addMicroseconds(-4 * kHour);
        closed.openedBy = QStringLiteral("Caja");
        closed.initialAmount = 1000;
        closed.status = QStringLiteral("CLOSED");
        closed.closedAt = kNow.addMicroseconds(-kHour / 2);
        m_shell->profile().store(closed);
        openDashboard();
        QCOMPARE(m_driver.find<QLabel>(QStringLiteral("dashboardSalesTotal"))->text(),
                 QStringLiteral("$1250.50"));
    }

    void failedReadsShowTheErrorAndHideTheReminders()
    {
        // The stored reminder would be due, so an absent section can only come from the failed
        // read and not from having nothing to show.
        storeSale(kNow.addMicroseconds(kHour));
        m_shell->db().exec(QStringLiteral("DROP TABLE Sale"));
        openDashboard();
        QVERIFY(m_driver.find(QStringLiteral("dashboardSalesError"))->isVisible());
        QVERIFY(!remindersShown());
    }

    void dueRemindersEarliestFirstWithOverdueMarked()
    {
        // There is no lower limit: a reminder three days past is still listed, first and marked
        // overdue.
        const qint64 overdue = storeSale(kNow.addMicroseconds(-72 * kHour)).id;
        const qint64 soon = storeSale(kNow.addMicroseconds(23 * kHour)).id;
        // The window ends just before 24 hours: 23 hours ahead is listed, exactly 24 is not. The
        // next sale is due in an hour but deleted, so two rows remain.
        storeSale(kNow.addMicroseconds(24 * kHour));
        storeSale(kNow.addMicroseconds(kHour), 100, true);
        openDashboard();
        QVERIFY(remindersShown());
        ReminderModel *model = reminderModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->reminder(0).id, overdue);
        QCOMPARE(model->reminder(1).id, soon);
        QVERIFY(ReminderDelegate::isOverdue(model->reminder(0)));
        QVERIFY(!ReminderDelegate::isOverdue(model->reminder(1)));
        // These sales have no items, so nothing follows the dash.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Consumidor Final - "));
        // Noon on the 10th plus 23 hours is 11:00 on the 11th.
        QCOMPARE(ReminderDelegate::scheduleText(model->reminder(1)),
                 QStringLiteral("Programado: 11/03/2026 11:00"));
    }

    void dismissingTheOnlyReminderKeepsWhatWasWrittenMeanwhile()
    {
        const qint64 id = storeSale(kNow.addMicroseconds(kHour)).id;
        openDashboard();
        QVERIFY(remindersShown());
        // Written after the list has loaded its own copy. Dismissing must clear the date on the
        // sale as it now stands in the database; saving the list's older copy would lose
        // "Despachado".
        Sale meanwhile = *saleCollection(m_shell->db()).get(id);
        meanwhile.shippingStatus = QStringLiteral("Despachado");
        // Set to true so that the check at the end proves the dismissal itself marked the sale as
        // unsynced.
        meanwhile.isSynced = true;
        m_shell->profile().store(meanwhile);

        clickDismiss(0);
        QTRY_VERIFY(!remindersShown());
        const Sale back = *saleCollection(m_shell->db()).get(id);
        QVERIFY(!back.deliveryReminderDate);
        QCOMPARE(back.shippingStatus, QStringLiteral("Despachado"));
        QVERIFY(!back.isSynced);
        // The whole list is compared, so the dismissal must ask for one sync, with this reason.
        QTRY_COMPARE(m_syncs, QStringList{QStringLiteral("envío externo")});
    }

    void failedDismissalKeepsTheCard()
    {
        storeSale(kNow.addMicroseconds(kHour));
        openDashboard();
        // From here SQLite refuses updates to Sale, so the dismissal can't be written. It is
        // created after the sale is stored and the screen opened, which keeps the failure to the
        // click alone.
        m_shell->db().exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON Sale BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        clickDismiss(0);
        // There is no waiting here: the error has to be on screen by the time the click returns.
        SnackBar *snack = currentSnackBar(m_screen.get());
        QVERIFY(snack);
        // Only the start is compared, since the database's own error text follows it.
        QVERIFY2(snack->text().startsWith(QStringLiteral("No se pudo descartar el recordatorio: ")),
                 qPrintable(snack->text()));
        QCOMPARE(snack->kind(), SnackKind::Error);
        QCOMPARE(reminderModel()->rowCount(), 1);
        QVERIFY(m_syncs.isEmpty());
    }

    void salesChangesReachTheRemindersWhenShownAgain()
    {
        openDashboard();
        QVERIFY(!remindersShown());
        m_screen->hide();
        storeSale(kNow.addMicroseconds(kHour));
        Q_EMIT SalesChanges::instance().changed();
        QCoreApplication::processEvents();
        // While the screen is hidden, a change in sales must not make it read the reminders; the
        // read is left until it is shown again.
        QVERIFY(!m_reminders->held());
        m_screen->show();
        QTRY_VERIFY(remindersShown());
    }

    void firstStartShowsTheDefaultTiles()
    {
        openDashboard();
        // With nothing stored, four default tiles appear, followed by the add tile, which is
        // always last in these lists.
        QCOMPARE(tileNames(),
                 (QStringList{QStringLiteral("Punto de Venta"), QStringLiteral("Catálogo"),
                              QStringLiteral("Clientes"), QStringLiteral("Caja"),
                              QStringLiteral("Agregar Acceso")}));
        // Tiles are found by their key, not their label, and clicking this one asks for module 4.
        QTest::mouseClick(m_driver.find<QToolButton>(QStringLiteral("shortcut_clients")),
                          Qt::LeftButton);
        QCOMPARE(m_selected, QList<int>{4});
    }

    void chooserEditsTheWorkingList()
    {
        openDashboard();
        // Unchecking and checking "Caja" again moves it to the end, after a new one.
        ShortcutChooser *chooser = chooseShortcuts(
            {QStringLiteral("Caja"), QStringLiteral("Mi Tienda"), QStringLiteral("Caja")});
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("chooserSave")),
                          Qt::LeftButton);
        // The order follows the checks: pos, inventory, clients, cash loses cash, gains mystore,
        // then gets cash back at the end. The add tile is not a key, so it is not in this list.
        QCOMPARE(m_screen->selectedShortcutKeys(),
                 (QStringList{QStringLiteral("pos"), QStringLiteral("inventory"),
                              QStringLiteral("clients"), QStringLiteral("mystore"),
                              QStringLiteral("cash")}));
        QTest::mouseClick(m_driver.find<QToolButton>(QStringLiteral("shortcut_mystore")),
                          Qt::LeftButton);
        QCOMPARE(m_selected, QList<int>{13});

        // "Cancelar" changes nothing.
        chooser = chooseShortcuts({QStringLiteral("Punto de Venta")});
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("chooserCancel")),
                          Qt::LeftButton);
        QCOMPARE(m_screen->selectedShortcutKeys().first(), QStringLiteral("pos"));
    }

    void anEmptyChoiceLeavesTheAddTileUntilTheNextStart()
    {
        // An empty choice holds for the open screen only. On the next start an empty stored list
        // is treated like none, so the four defaults and the add tile return.
        openDashboard();
        ShortcutChooser *chooser =
            chooseShortcuts({QStringLiteral("Punto de Venta"), QStringLiteral("Catálogo"),
                             QStringLiteral("Clientes"), QStringLiteral("Caja")});
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("chooserSave")),
                          Qt::LeftButton);
        QCOMPARE(tileNames(), QStringList{QStringLiteral("Agregar Acceso")});
        openDashboard();
        QCOMPARE(tileNames().size(), 5);
    }

    void storedKeysUnknownAndRepeated()
    {
        // Stored order is kept, an unknown key such as "fax" is dropped and a repeated one counts
        // once, at its first place: four keys give two tiles.
        m_home->preferences().setStringList(profileKey(QStringLiteral("dashboard_shortcuts")),
                                            {QStringLiteral("stats"), QStringLiteral("fax"),
                                             QStringLiteral("pos"), QStringLiteral("stats")});
        openDashboard();
        QCOMPARE(tileNames(),
                 (QStringList{QStringLiteral("Estadísticas"), QStringLiteral("Punto de Venta"),
                              QStringLiteral("Agregar Acceso")}));
    }

    void eachProfileKeepsItsOwnShortcuts()
    {
        openDashboard();
        // The new shortcut goes after the four defaults, at index 4 and ahead of the add tile,
        // making six tiles for this profile while the other still has five.
        QTest::mouseClick(chooseShortcuts({QStringLiteral("Mesa de Ayuda")})
                              ->findChild<QPushButton *>(QStringLiteral("chooserSave")),
                          Qt::LeftButton);
        setCurrentProfileId(QStringLiteral("negocio_b"));
        openDashboard();
        QCOMPARE(tileNames().size(), 5);
        setCurrentProfileId(QStringLiteral("negocio_a"));
        openDashboard();
        QCOMPARE(tileNames().size(), 6);
        QCOMPARE(tileNames().at(4), QStringLiteral("Mesa de Ayuda"));
    }

    void storeTilesWaitForTheWebStore()
    {
        m_home->preferences().setStringList(profileKey(QStringLiteral("dashboard_shortcuts")),
                                            {QStringLiteral("editor"), QStringLiteral("web")});
        openDashboard();
        // With no store actions set, the tiles are still shown but can't be clicked.
        QVERIFY(!m_driver.find<QToolButton>(QStringLiteral("shortcut_editor"))->isEnabled());
        QVERIFY(!m_driver.find<QToolButton>(QStringLiteral("shortcut_web"))->isEnabled());

        FakeStoreActions store;
        // Set before the screen is opened again, so the new tiles find it and are enabled.
        DashboardStoreActions::setInstance(&store);
        openDashboard();
        QTest::mouseClick(m_driver.find<QToolButton>(QStringLiteral("shortcut_editor")),
                          Qt::LeftButton);
        QTest::mouseClick(m_driver.find<QToolButton>(QStringLiteral("shortcut_web")),
                          Qt::LeftButton);
        QCOMPARE(store.calls, (QStringList{QStringLiteral("editor"), QStringLiteral("web")}));
        // Store tiles go to the store actions and never ask for a module.
        QVERIFY(m_selected.isEmpty());
        // The screen is dropped while the local store still exists; otherwise it would live on
        // until cleanup(), after the store is gone.
        m_screen.reset();
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(DashboardTest)
#include "tst_dashboard.moc"
