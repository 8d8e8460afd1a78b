/*
 * Drives the print template editor and the printing tab of the settings screen as a user would,
 * then checks the previewed PDF and the business profile that ends up stored. Every test gets a
 * new fixture and a new visible host widget. The profile can be reached in two ways that the tests
 * keep apart: read afresh through settings(), or through the businessProfile() holder, which keeps
 * a record until it is invalidated. The editor takes its starting values from the holder, so the
 * holder has to be loaded before the page is built.
 */
#include "support/PdfReader.h"
#include "support/SettingsScreenFixture.h"
#include "support/WidgetDriver.h"

#include "printing/screens/PdfPreviewPane.h"
#include "printing/screens/PrintSettingsTab.h"
#include "printing/screens/PrintTemplateEditor.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <memory>

namespace {

// Width in points of the first previewed page. It gives 0 while the document is still loading or
// has no pages, a width no test expects, so previewIs simply goes on waiting.
qreal previewWidth(PdfPreviewPane *preview)
{
    QPdfDocument *document = preview->document();
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0)
        return 0;
    return document->pagePointSize(0).width();
}

// Preview documents are built in the background, so this polls until the width fits or the wait
// times out, in which case it returns false. The pending check matters as well: an earlier
// document may already have the expected width while a newer one is still on its way.
bool previewIs(PdfPreviewPane *preview, qreal width)
{
    return QTest::qWaitFor(
        [&] { return !preview->hasPendingBuild() && qAbs(previewWidth(preview) - width) < 0.01; });
}

// Finds the entry by its data, such as "58mm", and not by its label, which differs between the
// editor and the tab. Qt emits activated only for a choice made by the user, so setting the index
// is not enough and the signal is sent by hand.
void chooseWidth(QComboBox *combo, const QString &value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Goes by the title on screen. If no tab has it, the current tab stays, and the lookups that
// follow in the test would be made on the wrong page.
void showTab(SettingsScreen &screen, const QString &title)
{
    for (int i = 0; i < screen.tabBar()->count(); ++i) {
        if (screen.tabBar()->tabText(i) == title)
            screen.tabBar()->setCurrentIndex(i);
    }
}

} // namespace

class PrintTemplatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void previewFollowsTheFormat();
    void storedWidthPreviewed_data();
    void storedWidthPreviewed();
    void sampleFillsWhatTheBusinessLacks();
    void savesTrimmedTextsOverAFreshRead();
    void blankFooterIsEmptyHereAndAbsentFromTheScreen();
    void templateSaveSurvivesTheScreensSave();
    void notLoadedOpensWithDefaultsAndSavesNothing();
    void failedSaveKeepsThePageOpen();
    void tabStoresTheChosenPaperWidth();

private:
    // Reads through settings() and leaves the holder alone, so a test sees what was written and
    // not what is kept in memory.
    BusinessProfile stored() { return m_fixture->state().settings().loadOrCreateSettings(); }
    void store(const std::function<void(BusinessProfile &)> &change);
    PrintTemplateEditor *openEditor();

    // Declared before the host, so that it is destroyed after it: editors are children of the host
    // and are given this fixture's state.
    std::unique_ptr<SettingsScreenFixture> m_fixture;
    std::unique_ptr<QWidget> m_host;
};

void PrintTemplatesTest::initTestCase()
{
    // Registration holds for the whole run, so it is done once here, before any settings screen is
    // opened.
    registerPrintSettingsTab();
}

void PrintTemplatesTest::init()
{
    m_fixture = std::make_unique<SettingsScreenFixture>();
    m_host = std::make_unique<QWidget>();
    m_host->resize(1200, 800);
    // The host has to be shown, because isVisible() is true for a child only when its ancestors
    // are visible too.
    m_host->show();
}

void PrintTemplatesTest::cleanup()
{
    // The host goes first and takes any open editor with it while the state that editor was given
    // still exists.
    m_host.reset();
    m_fixture.reset();
}

void PrintTemplatesTest::store(const std::function<void(BusinessProfile &)> &change)
{
    // Changes a fresh copy of the stored record and saves it whole. The holder is then told to
    // drop its record, otherwise it could go on serving the values from before the change.
    BusinessProfile record = stored();
    change(record);
    m_fixture->state().settings().saveSettings(record);
    m_fixture->state().businessProfile().invalidate();
}

PrintTemplateEditor *PrintTemplatesTest::openEditor()
{
    // Called for its effect: it loads the record into the holder. Without it the editor would open
    // on defaults and refuse to save, the case that notLoadedOpensWithDefaultsAndSavesNothing
    // builds on purpose.
    m_fixture->state().businessProfile().value();
    return openPrintTemplateEditor(m_fixture->state(), m_host.get());
}

void PrintTemplatesTest::previewFollowsTheFormat()
{
    PrintTemplateEditor *editor = openEditor();
    WidgetDriver driver(editor);
    auto *width = driver.find<QComboBox>(QStringLiteral("templateTicketWidth"));
    // The widths are the paper in points: 80 mm is 226.77, 58 mm is 164.41, A4 is 595.28 and the
    // digital voucher, 100 mm wide, is 283.46.
    QVERIFY(previewIs(editor->preview(), 226.77));
    chooseWidth(width, QStringLiteral("58mm"));
    QVERIFY(previewIs(editor->preview(), 164.41));
    driver.click(QStringLiteral("templateFormat_a4"));
    QVERIFY(!width->isVisible());
    QVERIFY(previewIs(editor->preview(), 595.28));
    driver.click(QStringLiteral("templateFormat_digital"));
    QVERIFY(!width->isVisible());
    QVERIFY(previewIs(editor->preview(), 283.46));
    driver.click(QStringLiteral("templateFormat_ticket"));
    // Coming back to the ticket must bring back the 58 mm chosen before, since the other formats
    // hide the width selector without resetting it.
    QVERIFY(width->isVisible());
    QCOMPARE(width->currentText(), QStringLiteral("58mm (Impresora Pequeña)"));
    QVERIFY(previewIs(editor->preview(), 164.41));
}

void PrintTemplatesTest::storedWidthPreviewed_data()
{
    QTest::addColumn<QString>("paperWidth");
    QTest::addColumn<qreal>("width");
    QTest::newRow("58mm") << QStringLiteral("58mm") << 164.41;
    QTest::newRow("80mm") << QStringLiteral("80mm") << 226.77;
    // The comparison is case-sensitive: text other than the exact "80mm" gives the 58 mm roll
    // here.
    QTest::newRow("80MM is no 80mm") << QStringLiteral("80MM") << 164.41;
}

void PrintTemplatesTest::storedWidthPreviewed()
{
    QFETCH(QString, paperWidth);
    QFETCH(qreal, width);
    store([&](BusinessProfile &r) { r.paperWidth = paperWidth; });
    PrintTemplateEditor *editor = openEditor();
    QVERIFY(previewIs(editor->preview(), width));
}

void PrintTemplatesTest::sampleFillsWhatTheBusinessLacks()
{
    store([](BusinessProfile &r) {
        r.businessName = QString();
        r.taxId.reset();
        r.address = QString();
        r.phone.reset();
        r.defaultPrintFormat = QStringLiteral("a4");
    });
    PrintTemplateEditor *editor = openEditor();
    QVERIFY(previewIs(editor->preview(), 595.28));
    const QString text = PdfReader(editor->preview()->shownBytes()).text();
    for (const QString &sample :
         {QStringLiteral("20-12345678-9"), QStringLiteral("Calle Falsa 123"),
          QStringLiteral("1122334455"), QStringLiteral("Cliente de Prueba"),
          QStringLiteral("Producto B"), QStringLiteral("$2299.00")})
        QVERIFY2(text.contains(sample), qPrintable(sample));
    // A stored profile with an empty name keeps it empty, while tax number, address and phone are
    // filled with samples. The sample name is used when there is no profile at all.
    QCOMPARE(templatePreviewReceipt(editor->templateState(), stored()).businessName, QString());
    QCOMPARE(templatePreviewReceipt(PrintTemplateState(), std::nullopt).businessName,
             QStringLiteral("Mi Negocio"));
}

void PrintTemplatesTest::savesTrimmedTextsOverAFreshRead()
{
    PrintTemplateEditor *editor = openEditor();
    // The page closes and deletes itself after a successful save. The QPointer turns null at that
    // moment, which is what QTRY_VERIFY waits for.
    QPointer<PrintTemplateEditor> page = editor;
    // Stored after the page opened: the template's save must not undo it.
    store([](BusinessProfile &r) { r.businessName = QStringLiteral("Nombre Nuevo"); });
    // The store above emptied the holder. Loading it again lets the save go through, since the
    // editor writes nothing without a held record.
    m_fixture->state().businessProfile().value();
    WidgetDriver driver(editor);
    driver.retype(QStringLiteral("templateFooter"), QStringLiteral("  Vuelva pronto  "));
    driver.find<QPlainTextEdit>(QStringLiteral("templatePolicies"))
        ->setPlainText(QStringLiteral("\n 30 días \n"));
    driver.click(QStringLiteral("templateFormat_digital"));
    driver.find<ToggleSwitch>(QStringLiteral("templateShowTaxes"))->click();
    driver.click(QStringLiteral("templateSave"));
    QTRY_VERIFY(!page);
    const BusinessProfile record = stored();
    QCOMPARE(record.receiptFooter, std::optional<QString>(QStringLiteral("Vuelva pronto")));
    QCOMPARE(record.returnPolicyNotes, std::optional<QString>(QStringLiteral("30 días")));
    QCOMPARE(record.defaultPrintFormat, QStringLiteral("digital"));
    QVERIFY(!record.receiptShowTaxes);
    // The discounts switch was not touched and must keep its value while the one for taxes flips.
    QVERIFY(record.receiptShowDiscounts);
    QCOMPARE(record.businessName, QStringLiteral("Nombre Nuevo"));
    // The holder must serve the new values as well, not just the database.
    QCOMPARE(m_fixture->state().businessProfile().value().receiptFooter, record.receiptFooter);
    QCOMPARE(WidgetDriver(m_host.get()).snackText(),
             QStringLiteral("Plantilla guardada correctamente"));
    QCOMPARE(WidgetDriver(m_host.get()).snackKind(), SnackKind::Success);
}

void PrintTemplatesTest::blankFooterIsEmptyHereAndAbsentFromTheScreen()
{
    PrintTemplateEditor *editor = openEditor();
    WidgetDriver(editor).retype(QStringLiteral("templateFooter"), QStringLiteral("   "));
    WidgetDriver(editor).click(QStringLiteral("templateSave"));
    // QCOMPARE tells an optional holding an empty string from an empty optional. The editor stores
    // the first for a blank footer and the settings screen the second.
    QCOMPARE(stored().receiptFooter, std::optional<QString>(QString()));

    std::unique_ptr<SettingsScreen> screen = m_fixture->open();
    showTab(*screen, QStringLiteral("Impresión"));
    WidgetDriver(screen.get()).retype(QStringLiteral("receiptFooterField"), QStringLiteral("  "));
    screen->saveSettingsAndSyncAiKey();
    QCOMPARE(stored().receiptFooter, std::nullopt);
}

void PrintTemplatesTest::templateSaveSurvivesTheScreensSave()
{
    std::unique_ptr<SettingsScreen> screen = m_fixture->open();
    showTab(*screen, QStringLiteral("Impresión"));
    WidgetDriver tab(screen.get());
    tab.click(QStringLiteral("openTemplateEditor"));
    auto *editor = screen->findChild<PrintTemplateEditor *>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // The editor is a child of the settings screen and covers it completely, so both are alive
    // during the save. That is the risky situation: the tab below was filled before the template
    // changed.
    QCOMPARE(editor->geometry(), screen->rect());
    WidgetDriver driver(editor);
    chooseWidth(driver.find<QComboBox>(QStringLiteral("templateTicketWidth")),
                QStringLiteral("58mm"));
    driver.find<ToggleSwitch>(QStringLiteral("templateShowDiscounts"))->click();
    driver.retype(QStringLiteral("templateFooter"), QStringLiteral("Pie de la plantilla"));
    driver.click(QStringLiteral("templateSave"));
    // The tab shows what the template stored, and the screen's save keeps it.
    QCOMPARE(tab.find<QComboBox>(QStringLiteral("paperWidthCombo"))->currentText(),
             QStringLiteral("58 mm (Chica)"));
    QCOMPARE(tab.input(QStringLiteral("receiptFooterField"))->text(),
             QStringLiteral("Pie de la plantilla"));
    // The screen writes what its own fields hold. Had the tab not been refreshed, this save would
    // put the old width and footer back.
    screen->saveSettingsAndSyncAiKey();
    const BusinessProfile record = stored();
    QCOMPARE(record.paperWidth, QStringLiteral("58mm"));
    QVERIFY(!record.receiptShowDiscounts);
    QVERIFY(record.receiptShowTaxes);
    QCOMPARE(record.receiptFooter, std::optional<QString>(QStringLiteral("Pie de la plantilla")));
}

void PrintTemplatesTest::notLoadedOpensWithDefaultsAndSavesNothing()
{
    store([](BusinessProfile &r) {
        r.defaultPrintFormat = QStringLiteral("a4");
        r.receiptShowTaxes = false;
        r.returnPolicyNotes = QStringLiteral("Sin cambios");
    });
    // Nothing read since the last write: the holder has no record yet.
    QVERIFY(!m_fixture->state().businessProfile().held());
    // Built directly, because openEditor() would load the holder first.
    auto *editor = new PrintTemplateEditor(m_fixture->state(), m_host.get());
    editor->show();
    const PrintTemplateState &state = editor->templateState();
    QCOMPARE(state.format, QStringLiteral("ticket"));
    QCOMPARE(state.ticketWidth, QStringLiteral("80mm"));
    QVERIFY(state.showTaxes && state.showDiscounts);
    QVERIFY(state.footer.isEmpty() && state.policies.isEmpty());
    // The count of changes made through the database connection. If it is the same after the
    // click, the save wrote no row, and the defaults on the page did not replace the stored "a4".
    const qint64 before = m_fixture->f().totalChanges();
    WidgetDriver(editor).click(QStringLiteral("templateSave"));
    QCOMPARE(m_fixture->f().totalChanges(), before);
    QVERIFY(editor->isVisible());
    QCOMPARE(stored().defaultPrintFormat, QStringLiteral("a4"));
}

void PrintTemplatesTest::failedSaveKeepsThePageOpen()
{
    PrintTemplateEditor *editor = openEditor();
    QPointer<PrintTemplateEditor> page = editor;
    // The trigger makes SQLite refuse updates of the table, so the editor's save fails with a
    // known message. It is created after the editor is open, leaving the opening itself
    // undisturbed.
    QCOMPARE(
        sqlite3_exec(
            m_fixture->f().db().handle(),
            "CREATE TRIGGER refuse BEFORE UPDATE ON BusinessProfile BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    WidgetDriver driver(editor);
    driver.retype(QStringLiteral("templateFooter"), QStringLiteral("Otro pie"));
    driver.click(QStringLiteral("templateSave"));
    QVERIFY(page && page->isVisible());
    // The notice has a fixed beginning followed by the cause. It is looked up on the editor
    // itself, which is still there to show it.
    QVERIFY2(driver.snackText().startsWith(QStringLiteral("No se pudo guardar la plantilla: ")),
             qPrintable(driver.snackText()));
    QVERIFY(driver.snackText().contains(QStringLiteral("disco lleno")));
    QCOMPARE(driver.snackKind(), SnackKind::Error);
}

void PrintTemplatesTest::tabStoresTheChosenPaperWidth()
{
    std::unique_ptr<SettingsScreen> screen = m_fixture->open();
    QVERIFY(screen->visibleTabKeys().contains(SettingsTabKey::printing));
    showTab(*screen, QStringLiteral("Impresión"));
    WidgetDriver tab(screen.get());
    auto *combo = tab.find<QComboBox>(QStringLiteral("paperWidthCombo"));
    QCOMPARE(combo->currentText(), QStringLiteral("80 mm (Estándar)"));
    chooseWidth(combo, QStringLiteral("58mm"));
    // The switch starts on in a new profile, so a single click must store false.
    tab.find<ToggleSwitch>(QStringLiteral("printAfterSaleSwitch"))->click();
    screen->saveSettingsAndSyncAiKey();
    QCOMPARE(stored().paperWidth, QStringLiteral("58mm"));
    QVERIFY(!stored().printReceiptAfterSale);
}

QTEST_MAIN(PrintTemplatesTest)
#include "tst_print_templates.moc"
