// The settings screen: which tabs each user sees, the layouts, the save and its failures, and
// the "Negocio", "Apariencia", "Ventas & POS" and "Seguridad" pages.
#include "support/SettingsScreenFixture.h"

#include "shell/BusinessSettingsTab.h"
#include "shell/SettingsOptionCard.h"

#include "app/SettingsSaving.h"

#include "data/ProfileKey.h"

#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

// Drives the settings screen through its own widgets, found by object name, and checks the outcome
// against the stored business record, the live theme and the snack bar. Qt Test runs init() before
// and cleanup() after each test function and each data row, so each starts with a new
// SettingsScreenFixture, which gives access to the database, the shell state, the theme and the
// scripted file dialogs. A test shapes the stored record or logs a user in first and opens the
// screen afterwards. Tests that log nobody in work as the fixture's administrator, who sees the
// full set of tabs.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsScreenFixture> m_s;

    // Gives the titles in bar order, so that comparing the list as a whole catches a missing, an
    // extra and a misplaced tab alike.
    static QStringList tabTitles(const SettingsScreen &screen)
    {
        QStringList titles;
        for (int i = 0; i < screen.tabBar()->count(); ++i)
            titles << SettingsScreenFixture::tabTitle(screen, i);
        return titles;
    }
    // The save action has two widgets, a text button and an icon button, and either one counts.
    // isVisibleTo() asks whether the button would show if the screen did, so the answer does not
    // depend on the screen being on display. Both must exist as children even while hidden.
    static bool saveShown(SettingsScreen &screen)
    {
        return screen.findChild<QPushButton *>(QStringLiteral("settingsSaveButton"))->isVisibleTo(&screen)
               || screen.findChild<QToolButton *>(QStringLiteral("settingsSaveIconButton"))->isVisibleTo(&screen);
    }
    // Tabs are chosen by title because their index depends on the user's permissions:
    // "Sincronización" is at index 1 for a user with "settings.view" alone and at index 10 for an
    // administrator. A title that is not in the bar leaves the current tab selected.
    static void showTab(SettingsScreen &screen, const QString &title)
    {
        for (int i = 0; i < screen.tabBar()->count(); ++i) {
            if (SettingsScreenFixture::tabTitle(screen, i) == title)
                screen.tabBar()->setCurrentIndex(i);
        }
        // Lets posted layout and show events run before the caller looks at or clicks the widgets
        // of the page.
        QCoreApplication::processEvents();
    }
    // Replaces the text instead of adding to it, since the first key overwrites the selection. Key
    // clicks pass through the field's normal input handling and emit textEdited(), which setText()
    // would not do. A failed QVERIFY here returns from this helper only, not from the test that
    // called it.
    static void type(SettingsScreen &screen, const QString &field, const QString &text)
    {
        auto *edit = screen.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Clicks the text button, which layoutFollowsTheWindow() expects in the wide layout only; the
    // tests that save open the screen at the fixture's default size.
    static void save(SettingsScreen &screen)
    {
        auto *button = screen.findChild<QPushButton *>(QStringLiteral("settingsSaveButton"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    BusinessProfile stored() { return m_s->stored(); }
    void storeRecord(const std::function<void(BusinessProfile &)> &change) { m_s->storeRecord(change); }

private Q_SLOTS:
    void init() { m_s = std::make_unique<SettingsScreenFixture>(); }
    void cleanup() { m_s.reset(); }

    void tabsFollowTheKeys_data();
    void tabsFollowTheKeys();
    void aChangeInTheNumberOfTabsGoesBackToTheFirst();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
    void everyTabShowsItsWholeTitle_data();
    void everyTabShowsItsWholeTitle();
    void sectionsWithoutAPageShowTheirTitle();
    void saveStoresTheFormAndAFailureIsShown();
    void themeCardsPreviewAndSave();
    void themeCardTextAppliesTheTheme_data();
    void themeCardTextAppliesTheTheme();
    void leavingUnsavedShowsTheStoredThemeAgain();
    void logoPickRemoveAndMissingFile();
    void posOptions();
    void loginOnStartSwitch();
    void fiscalActionsStoreThenReport();
};

// Each row pairs a user's permission keys with the expected tabs, in order, and with whether
// saving is offered. Adding "users.manage" to "settings.view" puts three tabs between "Negocio"
// and "Sincronización" but still offers no save. The last row holds a key that opens no settings
// tab, so it expects a message in place of the bar.
void TestSettingsScreen::tabsFollowTheKeys_data()
{
    QTest::addColumn<QStringList>("keys"); // "ADMIN" for an administrator
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("canSave");
    QTest::newRow("view only") << QStringList{"settings.view"} << QStringList{"Negocio", "Sincronización"} << false;
    QTest::newRow("view and users")
        << QStringList{"settings.view", "users.manage"}
        << QStringList{"Negocio", "Usuarios", "Roles y Permisos", "Seguridad", "Sincronización"} << false;
    QTest::newRow("administrator")
        << QStringList{"ADMIN"}
        << QStringList{"Negocio", "Apariencia", "Ventas & POS", "Usuarios", "Roles y Permisos", "Seguridad",
                       "Fiscal (ARCA)", "Impresión", "Inteligencia Artificial", "Integraciones", "Sincronización",
                       "Respaldo"}
        << true;
    QTest::newRow("none") << QStringList{"pos.view"} << QStringList{} << false;
}

void TestSettingsScreen::tabsFollowTheKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, tabs);
    QFETCH(bool, canSave);
    // "ADMIN" is a marker of this table and is not passed on as a key: that row keeps the
    // fixture's own user. The other rows log in before the screen opens.
    if (keys != QStringList{QStringLiteral("ADMIN")})
        m_s->logInWithKeys(QStringLiteral("Prueba"), keys);
    const auto screen = m_s->open();
    // Without any tab the user gets the message alone. The guide button may be absent or just
    // hidden, and both pass.
    if (tabs.isEmpty()) {
        auto *message = screen->findChild<QLabel *>(QStringLiteral("settingsMessage"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Tu rol no tiene permisos para ver la configuración."));
        const auto *guide = screen->findChild<QWidget *>(QStringLiteral("screenGuideButton"));
        QVERIFY(!guide || !guide->isVisible());
        QVERIFY(!saveShown(*screen));
        return;
    }
    QCOMPARE(tabTitles(*screen), tabs);
    QCOMPARE(saveShown(*screen), canSave);
    const auto *guide = screen->findChild<ScreenGuideButton *>();
    // The guide points at one place for a user who can only look and at a second one when saving
    // is offered, so the count follows canSave.
    QCOMPARE(guide->highlightKeys().size(), canSave ? 2 : 1);
    // Compares the guide's first key with the property on the tab bar itself, not with a literal,
    // so the two have to agree whatever the key is.
    QCOMPARE(guide->highlightKeys().first(), screen->tabBar()->property("guideKey").toString());
}

void TestSettingsScreen::aChangeInTheNumberOfTabsGoesBackToTheFirst()
{
    // The role starts with "users.manage", which gives it the "Usuarios" tab, and without
    // "backup.manage", which is added later to make the number of tabs grow.
    const User manager = m_s->logInWithKeys(QStringLiteral("Encargada"), {"settings.view", "settings.manage", "users.manage"});
    const auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Usuarios"));
    const int users = screen->tabBar()->currentIndex();
    // At index 0 the last check of this test could not tell a return to the first tab from a
    // selection that stayed.
    QVERIFY(users > 0);

    // The same number of tabs: the current one stays.
    Role role = *m_s->state().roles().findRoleByCode(manager.role);
    // "pos.view" opens no settings tab, as the "none" row of tabsFollowTheKeys_data() shows, so
    // the permissions change while the number of tabs does not.
    role.permissions << QStringLiteral("pos.view");
    m_s->f().profile().store(role);
    // The role was written straight to the profile, so the permissions have to be told that what
    // they hold is out of date. The open screen must follow at once: the next line checks it
    // without running the event loop.
    m_s->state().permissions().invalidate();
    QCOMPARE(screen->tabBar()->currentIndex(), users);

    // "backup.manage" adds "Respaldo" at the end of the bar. The selection falls back to index 0
    // although the role still holds "users.manage" and with it the tab that was current.
    role.permissions << QStringLiteral("backup.manage");
    m_s->f().profile().store(role);
    m_s->state().permissions().invalidate();
    QCOMPARE(tabTitles(*screen).last(), QStringLiteral("Respaldo"));
    QCOMPARE(screen->tabBar()->currentIndex(), 0);
}

// The rows sit on both sides of each limit: 899 is one pixel too narrow, 549 one pixel too low,
// and 900 by 550 meets both. The limits are therefore inclusive, and falling short in one
// direction is enough for the narrow layout.
void TestSettingsScreen::layoutFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::newRow("899 by 800") << QSize(899, 800) << false;
    QTest::newRow("900 by 549") << QSize(900, 549) << false;
    QTest::newRow("900 by 550") << QSize(900, 550) << true;
}

void TestSettingsScreen::layoutFollowsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(bool, wide);
    const auto screen = m_s->open(size);
    QCOMPARE(screen->isWide(), wide);
    QCOMPARE(screen->findChild<QPushButton *>(QStringLiteral("settingsSaveButton"))->isVisible(), wide);
    QCOMPARE(screen->findChild<QToolButton *>(QStringLiteral("settingsSaveIconButton"))->isVisible(), !wide);
    // Mapping the centres into the screen makes positions comparable between widgets that have
    // different parents.
    const auto centreOf = [&](const QString &name) {
        QWidget *w = screen->findChild<QWidget *>(name);
        return w->mapTo(screen.get(), w->rect().center());
    };
    // Wide: the logo beside the fields, phone beside e-mail; narrow: above, and stacked.
    QCOMPARE(centreOf(QStringLiteral("logoPreview")).y() < centreOf(QStringLiteral("businessNameField")).y() - 40, !wide);
    // Equal heights of the centres mean one row, and any difference counts as stacked. The logo
    // check above is looser: in the wide layout the logo's centre may lie up to 40 pixels above
    // that of the name field.
    QCOMPARE(centreOf(QStringLiteral("phoneField")).y() == centreOf(QStringLiteral("emailField")).y(), wide);
    showTab(*screen, QStringLiteral("Ventas & POS"));
    QCOMPARE(centreOf(QStringLiteral("defaultVatRateCombo")).y() < centreOf(QStringLiteral("currencyField")).y(), !wide);

    // Crossing the limit rebuilds the pages and keeps the tab.
    screen->resize(wide ? QSize(899, 800) : QSize(1000, 700));
    // The new size is across the limit in each row: the wide one shrinks to 899 by 800, the narrow
    // ones grow to 1000 by 700. Running the events covers a rebuild that is done later than the
    // resize itself.
    QCoreApplication::processEvents();
    QCOMPARE(screen->isWide(), !wide);
    QCOMPARE(SettingsScreenFixture::tabTitle(*screen, screen->tabBar()->currentIndex()), QStringLiteral("Ventas & POS"));
}

// With the height of 700 used by the test, a width of 1030 gives the wide layout and 600 the
// narrow one, so the tab bar is measured in both.
void TestSettingsScreen::everyTabShowsItsWholeTitle_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("beside the menu of a 1366 screen") << 1030;
    QTest::newRow("narrow") << 600;
}

void TestSettingsScreen::everyTabShowsItsWholeTitle()
{
    QFETCH(int, width);
    const auto screen = m_s->open(QSize(width, 700));
    WrappingTabBar *bar = screen->tabBar();
    // Twelve is the administrator's full set, the hardest one to fit; with tabs missing, the
    // checks below would prove less.
    QCOMPARE(bar->count(), 12);
    for (int i = 0; i < bar->count(); ++i) {
        // Each tab is made current in turn because the selected one needs the most room. The
        // events run before its geometry is read, so that the bar has laid itself out again.
        screen->tabBar()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QToolButton *tab = bar->tab(i);
        // The whole rectangle of the tab must lie inside the bar, which also catches a wrapped row
        // that falls below the bar's bottom edge. The tab's text is the failure message and tells
        // which of them did not fit.
        QVERIFY2(bar->rect().contains(tab->geometry()), qPrintable(bar->tabText(i)));
        // The selected tab is drawn bold: its text and the 20 px paddings fit its width.
        QFont bold = tab->font();
        // Setting bold on a copy of the font keeps the measurement right even if tab->font() does
        // not report the bold drawing.
        bold.setBold(true);
        // The 40 is the padding of both sides together: a title 90 pixels wide in bold needs a tab
        // of at least 130.
        QVERIFY2(tab->width() >= QFontMetrics(bold).horizontalAdvance(SettingsScreenFixture::tabTitle(*screen, i)) + 40,
                 qPrintable(bar->tabText(i)));
    }
}

void TestSettingsScreen::sectionsWithoutAPageShowTheirTitle()
{
    const auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Respaldo"));
    QWidget *page = screen->findChild<QWidget *>(QStringLiteral("settingsPage_respaldo"));
    QVERIFY(page && page->isVisible());
    // Without a name, findChild() gives a label near the top of the page's object tree, so the
    // title has to be that label.
    QVERIFY(page->findChild<QLabel *>()->text() == QStringLiteral("Respaldo"));
}

void TestSettingsScreen::saveStoresTheFormAndAFailureIsShown()
{
    const auto screen = m_s->open();
    type(*screen, QStringLiteral("businessNameField"), QStringLiteral("Kiosco Sol"));
    type(*screen, QStringLiteral("cityField"), QStringLiteral("Rosario"));
    save(*screen);
    QCOMPARE(stored().businessName, QStringLiteral("Kiosco Sol"));
    QCOMPARE(stored().city, std::optional<QString>(QStringLiteral("Rosario")));
    QCOMPARE(currentSnackBar(screen.get())->text(), QStringLiteral("¡Configuración guardada con éxito!"));
    QCOMPARE(currentSnackBar(screen.get())->kind(), SnackKind::Success);

    // The trigger makes SQLite abort an UPDATE of BusinessProfile, so the save fails inside the
    // database while the screen runs its usual path. It is created after the first save, which had
    // to succeed to leave "Kiosco Sol" as the value to be kept.
    m_s->f().db().exec(QStringLiteral("CREATE TRIGGER refuse_settings BEFORE UPDATE ON BusinessProfile "
                                      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    type(*screen, QStringLiteral("businessNameField"), QStringLiteral("Kiosco Luna"));
    save(*screen);
    SnackBar *failure = currentSnackBar(screen.get());
    QCOMPARE(failure->kind(), SnackKind::Error);
    // Only the start is fixed and the database's own message must appear somewhere after it, since
    // further text may surround the cause.
    QVERIFY2(failure->text().startsWith(QStringLiteral("No se pudo guardar la configuración: ")), qPrintable(failure->text()));
    QVERIFY(failure->text().contains(QStringLiteral("disco lleno")));
    // After a failure the form and the record differ: the typed name stays, ready for another try,
    // and the stored one is untouched.
    QCOMPARE(screen->findChild<QLineEdit *>(QStringLiteral("businessNameField"))->text(), QStringLiteral("Kiosco Luna"));
    QCOMPARE(stored().businessName, QStringLiteral("Kiosco Sol"));
}

void TestSettingsScreen::themeCardsPreviewAndSave()
{
    // The stored name is not the one on the card expected to be selected, "Dorado & Azul": the
    // screen has to treat both names as the same theme.
    storeRecord([](BusinessProfile &r) { r.appTheme = QStringLiteral("Azul & Oro"); });
    const auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Apariencia"));
    const auto card = [&](const QString &name) {
        return screen->findChild<SettingsOptionCard *>(QStringLiteral("themeCard_") + name);
    };
    QVERIFY(card(QStringLiteral("Dorado & Azul"))->isSelected());
    QVERIFY(!card(QStringLiteral("Claro"))->isSelected());

    QTest::mouseClick(card(QStringLiteral("Oscuro")), Qt::LeftButton);
    // A click applies the theme to the running program at once, while the record keeps its old
    // value until a save.
    QCOMPARE(m_s->theme().value(), QStringLiteral("Oscuro"));
    QVERIFY(card(QStringLiteral("Oscuro"))->isSelected());
    QCOMPARE(stored().appTheme, QStringLiteral("Azul & Oro"));

    QTest::mouseClick(card(QStringLiteral("Dorado & Azul")), Qt::LeftButton);
    save(*screen);
    QCOMPARE(stored().appTheme, QStringLiteral("Dorado & Azul"));
}

void TestSettingsScreen::themeCardTextAppliesTheTheme_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << QStringLiteral("Oscuro");
    QTest::newRow("subtitle") << QStringLiteral("Gris Grafito & Acentos Ámbar");
}

void TestSettingsScreen::themeCardTextAppliesTheTheme()
{
    // The whole card is the button: a click on its texts, delivered through the window as the
    // pointer's would be, applies the theme.
    QFETCH(QString, text);
    const auto screen = m_s->open();
    screen->show();
    // windowHandle() and the layout that the click position relies on need a window that has
    // really been shown.
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    showTab(*screen, QStringLiteral("Apariencia"));
    auto *card = screen->findChild<SettingsOptionCard *>(QStringLiteral("themeCard_Oscuro"));
    QLabel *label = nullptr;
    for (QLabel *candidate : card->findChildren<QLabel *>())
        if (candidate->text() == text)
            label = candidate;
    QVERIFY(label);
    const QPoint onText = label->mapTo(card, label->rect().center());
    // childAt() passes over children that are transparent to the mouse, so a null result at the
    // middle of the label means that the card itself receives the click.
    QCOMPARE(card->childAt(onText), nullptr);
    QWidget *window = card->window();
    // Sending the click to the window lets Qt work out which widget is under the point. A click
    // sent directly to the card would reach it even with a label in the way.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      label->mapTo(window, label->rect().center()));
    QCOMPARE(m_s->theme().value(), QStringLiteral("Oscuro"));
    QVERIFY(card->isSelected());
}

void TestSettingsScreen::leavingUnsavedShowsTheStoredThemeAgain()
{
    auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Apariencia"));
    QTest::mouseClick(screen->findChild<SettingsOptionCard *>(QStringLiteral("themeCard_Oscuro")), Qt::LeftButton);
    QCOMPARE(m_s->theme().value(), QStringLiteral("Oscuro"));
    // Destroying the screen without a save stands for leaving it.
    screen.reset();
    QCOMPARE(m_s->theme().value(), QStringLiteral("Oscuro")); // the preview lasts beyond the screen

    screen = m_s->open();
    // The stored theme comes back when the screen is opened again, not when it is left. The check
    // retries because this may happen after open() has returned.
    QTRY_COMPARE(m_s->theme().value(), QStringLiteral("Claro"));
    QCOMPARE(stored().appTheme, QStringLiteral("Claro"));
}

void TestSettingsScreen::logoPickRemoveAndMissingFile()
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(logo));
    // Only logo.png was written to the new directory, so this path names no file. A stored path
    // without a file shows as a broken image, not as the placeholder, and can still be removed.
    storeRecord([&](BusinessProfile &r) { r.logoPath = dir.filePath(QStringLiteral("ya-no-esta.png")); });

    auto screen = m_s->open();
    auto *preview = screen->findChild<LogoPreview *>();
    auto *remove = screen->findChild<QPushButton *>(QStringLiteral("removeLogoButton"));
    QCOMPARE(preview->shows(), LogoPreview::Shows::BrokenImage);
    QVERIFY(remove->isVisible());

    // A picked logo shows at once; leaving without saving keeps the stored path.
    m_s->dialogs().answer(logo);
    // The answer is set before the click because the dialog is asked for and answered while the
    // click is handled; the checks below do not wait.
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("uploadLogoButton")), Qt::LeftButton);
    QCOMPARE(m_s->dialogs().requests().last().filter, QStringLiteral("Imágenes (*.jpg *.png *.jpeg)"));
    QCOMPARE(preview->shows(), LogoPreview::Shows::Image);
    // The preview and remove pointers die with this screen, which is why the later steps look
    // their widgets up again.
    screen.reset();
    QCOMPARE(stored().logoPath, std::optional<QString>(dir.filePath(QStringLiteral("ya-no-esta.png"))));

    screen = m_s->open();
    m_s->dialogs().answer(std::nullopt); // cancelled: nothing changes
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("uploadLogoButton")), Qt::LeftButton);
    QCOMPARE(screen->findChild<LogoPreview *>()->shows(), LogoPreview::Shows::BrokenImage);
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("removeLogoButton")), Qt::LeftButton);
    // Removing clears the path in the form, so the preview turns from the broken image to the
    // placeholder and the remove button goes. The record follows with the save, as an unset value
    // and not as an empty string.
    QCOMPARE(screen->findChild<LogoPreview *>()->shows(), LogoPreview::Shows::Placeholder);
    QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("removeLogoButton"))->isVisible());
    save(*screen);
    QCOMPARE(stored().logoPath, std::nullopt);
}

void TestSettingsScreen::posOptions()
{
    // A stored rate of 19 has to appear as the 21% entry. Negative stock starts as allowed, so
    // that one click on the switch must turn it off.
    storeRecord([](BusinessProfile &r) {
        r.defaultVatRate = 19;
        r.allowNegativeStock = true;
    });
    const auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Ventas & POS"));
    auto *vat = screen->findChild<QComboBox *>(QStringLiteral("defaultVatRateCombo"));
    QCOMPARE(vat->currentText(), QStringLiteral("21% (Tasa General)"));
    QTest::mouseClick(screen->findChild<ToggleSwitch *>(QStringLiteral("allowNegativeStockSwitch")), Qt::LeftButton);
    vat->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand. Index 1 must end up stored as 10.5.
    Q_EMIT vat->activated(1);
    // A symbol of blanks alone counts as none, and the save stores "$" for it.
    type(*screen, QStringLiteral("currencyField"), QStringLiteral(" "));
    QCOMPARE(stored().allowNegativeStock, true); // nothing before the save
    save(*screen);
    QCOMPARE(stored().allowNegativeStock, false);
    QCOMPARE(stored().defaultVatRate, 10.5);
    QCOMPARE(stored().currencySymbol, std::optional<QString>(QStringLiteral("$")));
}

void TestSettingsScreen::loginOnStartSwitch()
{
    auto screen = m_s->open();
    showTab(*screen, QStringLiteral("Seguridad"));
    auto *toggle = screen->findChild<ToggleSwitch *>(QStringLiteral("requireLoginSwitch"));
    QVERIFY(toggle->isChecked()); // a fresh profile asks
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
    // Unlike the fields of the form, this switch takes effect without a save: none is made in this
    // test.
    QVERIFY(!requireLoginOnStart());
    screen.reset();

    // A restart logs the last user in again.
    ShellState restarted(m_s->f().db());
    // A second ShellState on the same database stands for the restarted program. It shares no
    // memory with the first, so the user it finds must come from what was stored.
    restoreSession(restarted);
    QVERIFY(restarted.currentUser().value());
    QCOMPARE(restarted.currentUser().value()->id, m_s->admin().id);

    // Another profile still asks.
    setCurrentProfileId(QStringLiteral("sucursal"));
    // The database is the same one and only the profile id has changed, so a different outcome
    // shows that the login choice is kept per profile.
    ShellState other(m_s->f().db());
    restoreSession(other);
    QVERIFY(!other.currentUser().value());
    setCurrentProfileId(QStringLiteral("prueba"));
}

void TestSettingsScreen::fiscalActionsStoreThenReport()
{
    const auto screen = m_s->open();
    // A picked certificate stays in the form until a save.
    m_s->dialogs().answer(QStringLiteral("/tmp/empresa.crt"));
    screen->pickCertificateFile();
    QCOMPARE(m_s->dialogs().requests().last().filter, QStringLiteral("Certificados (*.crt *.cert *.pem)"));
    QCOMPARE(screen->form().values().certificatePath, std::optional<QString>(QStringLiteral("/tmp/empresa.crt")));
    QCOMPARE(stored().certificatePath, std::nullopt);
    // No answer was set for this request, so the key stays unset.
    screen->pickPrivateKeyFile(); // cancelled
    QCOMPARE(screen->form().values().privateKeyPath, std::nullopt);

    // An empty second argument means keeping the certificate the form already has, not clearing
    // it: the key comes from the call, the certificate from the earlier pick. The call also saves
    // by itself, without the save button.
    screen->linkArcaCertificates(QStringLiteral("/tmp/empresa.key"), std::nullopt);
    QCOMPARE(stored().privateKeyPath, std::optional<QString>(QStringLiteral("/tmp/empresa.key")));
    QCOMPARE(stored().certificatePath, std::optional<QString>(QStringLiteral("/tmp/empresa.crt")));
    QCOMPARE(currentSnackBar(screen.get())->text(), QStringLiteral("¡Certificados vinculados y guardados!"));

    // The check gets the record just stored, with what the form shows.
    type(*screen, QStringLiteral("businessNameField"), QStringLiteral("Kiosco Sol"));
    // Stays empty unless the callback runs, so it tells both whether the check was opened and with
    // which record. It is read right after the call, which therefore has to run the callback
    // before it returns.
    std::optional<BusinessProfile> checked;
    screen->saveAndCheckBilling([&](const BusinessProfile &record) { checked = record; });
    QVERIFY(checked);
    QCOMPARE(checked->businessName, QStringLiteral("Kiosco Sol"));
    QCOMPARE(stored().businessName, QStringLiteral("Kiosco Sol"));

    // A failed save is told in red, and no check opens.
    m_s->f().db().exec(QStringLiteral("CREATE TRIGGER refuse_settings BEFORE UPDATE ON BusinessProfile "
                                      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    // Without this reset the record from the successful call would look like a check opened after
    // the failed save.
    checked.reset();
    type(*screen, QStringLiteral("businessNameField"), QStringLiteral("Kiosco Luna"));
    screen->saveAndCheckBilling([&](const BusinessProfile &record) { checked = record; });
    QVERIFY(!checked);
    QCOMPARE(currentSnackBar(screen.get())->kind(), SnackKind::Error);
    screen->linkArcaCertificates(QStringLiteral("/tmp/otra.key"), QStringLiteral("/tmp/otra.crt"));
    QVERIFY(currentSnackBar(screen.get())->text().startsWith(QStringLiteral("No se pudo guardar la configuración: ")));
    QCOMPARE(stored().privateKeyPath, std::optional<QString>(QStringLiteral("/tmp/empresa.key")));
}

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
