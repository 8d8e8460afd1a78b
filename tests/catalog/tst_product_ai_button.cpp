// "Generar con IA" of the product editor: the request it builds from the form, what it writes
// into the description fields, the dialog of a failure with its retry, and an editor closed
// while the texts are on their way.
#include "support/CatalogFixture.h"

#include "support/WidgetDriver.h"

#include "catalog/screens/editor/ProductAiGeneration.h"
#include "catalog/screens/editor/ProductEditorScreen.h"
#include "data/MessageError.h"
#include "ui/SnackBar.h"

#include <QApplication>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <qcorotimer.h>

#include <variant>

namespace {

// Answers each request with the next scripted reply (texts or a failure text), after a delay.
class ScriptedAiTexts final : public ProductAiTexts
{
public:
    using Reply = std::variant<ProductTexts, QString>;

    // Registers itself on construction, so a test needs only a local writer. Tests declare it
    // before the screen: locals are destroyed in reverse order, so the writer is still there while
    // the screen goes.
    ScriptedAiTexts() { ProductAiTexts::install(this); }
    // Clears the registration, or a pointer to a destroyed local would stay installed for the next
    // test.
    ~ScriptedAiTexts() override { ProductAiTexts::install(nullptr); }

    // The request comes by value, so the coroutine owns its copy across the wait. After the wait
    // it reads only its own locals, not the members.
    QCoro::Task<ProductTexts> generate(ProductAiRequest request) override
    {
        // Recorded before the wait, so a request counts as sent even if the editor is gone when
        // the reply is due.
        requests.append(request);
        // Each reply is used up, so a retry gets the next one in the list. With an empty list the
        // answer is a pair of empty texts.
        const Reply reply = replies.isEmpty() ? Reply(ProductTexts{}) : replies.takeFirst();
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(delay);
        // Suspends until the timer fires, giving the event loop a turn. That leaves a window in
        // which a test can see the busy state or delete the editor.
        co_await timer;
        // A QString reply stands for a failure: it is thrown out of the coroutine and reaches
        // whoever awaits the task.
        if (const auto *failure = std::get_if<QString>(&reply))
            throw MessageError(*failure);
        co_return std::get<ProductTexts>(reply);
    }

    QList<Reply> replies;
    QList<ProductAiRequest> requests;
    // Milliseconds before each reply. Tests that check that nothing more happens wait well past
    // this value.
    int delay = 10;
};

// A form whose single-line texts are padded with spaces, so the request test can show that they
// arrive trimmed. Price, categories and tags are taken as given.
ProductEditorState formWith(const QString &salePrice, const QStringList &categories,
                            const QStringList &tags)
{
    ProductEditorState state;
    state.name = QStringLiteral("  Mate imperial ");
    state.brand = QStringLiteral(" Pampa ");
    state.salePrice = salePrice;
    state.attributes = QStringLiteral(" Calabaza, Virola ");
    state.dimensions = QStringLiteral(" 10x15x20 cm ");
    state.weight = QStringLiteral(" 0.4 ");
    state.selectedCategories = categories;
    state.selectedTags = tags;
    return state;
}

// Returns the visible dialog, or null if there is none. It looks below each top-level window and
// at the window itself, as a dialog may be either. The visibility check skips a dialog that is
// hidden but not yet deleted.
AiUnavailableDialog *shownAiDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = widget->findChild<AiUnavailableDialog *>();
            dialog && dialog->isVisible())
            return dialog;
        if (auto *dialog = qobject_cast<AiUnavailableDialog *>(widget);
            dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Reads the text as displayed, without markup. Had the message been taken as HTML, "<b>503</b>"
// would read back as "503". The dialog must not be null.
QString dialogMessage(AiUnavailableDialog *dialog)
{
    return dialog->findChild<QTextBrowser *>(QStringLiteral("aiUnavailableMessage"))->toPlainText();
}

} // namespace

// QFETCH and addColumn need both types known to the meta-type system. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ProductTexts)
Q_DECLARE_METATYPE(ScriptedAiTexts::Reply)

class ProductAiButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test; a slot ending in _data is instead called to fill
    // the table for the test of the same name.
    void requestTakesTheFormsFields_data();
    void requestTakesTheFormsFields();
    void aBlankNameAsksForItFirst();
    void eachNonEmptyTextReplacesItsField_data();
    void eachNonEmptyTextReplacesItsField();
    void aSecondPressWhileBusyDoesNothing();
    void aFailureShowsTheDialogAndRetriesWhenAsked_data();
    void aFailureShowsTheDialogAndRetriesWhenAsked();
    void aClosedEditorDropsTheResult();
    void anEditorClosedUnderTheDialogStops();
};

void ProductAiButtonTest::requestTakesTheFormsFields_data()
{
    QTest::addColumn<QString>("salePrice");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("categoryText");
    QTest::addColumn<QString>("tagText");

    // The comma is the decimal mark, so "1500,50" becomes 1500.5. Lists are joined with a comma
    // and a space, in their order.
    QTest::newRow("decimal comma, two categories")
        << QStringLiteral("1500,50")
        << QStringList{QStringLiteral("Mates"), QStringLiteral("Regalos")}
        << QStringList{QStringLiteral("criollo"), QStringLiteral("artesanal")} << 1500.5
        << QStringLiteral("Mates, Regalos") << QStringLiteral("criollo, artesanal");
    // The two empty lists differ: no category turns into "General", while no tag stays an empty
    // text.
    QTest::newRow("no category, no tag") << QStringLiteral("80") << QStringList() << QStringList()
                                         << 80.0 << QStringLiteral("General") << QString();
    // With a comma present, the dot only groups thousands: "1.500,50" is again 1500.5.
    QTest::newRow("grouped price") << QStringLiteral("1.500,50") << QStringList() << QStringList()
                                   << 1500.5 << QStringLiteral("General") << QString();
    // Two dots and no comma give no number, and the request carries 0 instead of failing. The
    // empty price below ends the same way.
    QTest::newRow("unreadable price")
        << QStringLiteral("1.500.50") << QStringList() << QStringList() << 0.0
        << QStringLiteral("General") << QString();
    QTest::newRow("empty price") << QString() << QStringList() << QStringList() << 0.0
                                 << QStringLiteral("General") << QString();
}

void ProductAiButtonTest::requestTakesTheFormsFields()
{
    QFETCH(QString, salePrice);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, tags);
    QFETCH(double, price);
    QFETCH(QString, categoryText);
    QFETCH(QString, tagText);

    // The request is built from the state alone, so this test needs neither a screen nor a writer.
    const ProductAiRequest request = productAiRequest(formWith(salePrice, categories, tags));
    QCOMPARE(request.name, QStringLiteral("Mate imperial"));
    QCOMPARE(request.brand, QStringLiteral("Pampa"));
    QCOMPARE(request.price, price);
    QCOMPARE(request.categories, categoryText);
    QCOMPARE(request.tags, tagText);
    QCOMPARE(request.attributes, QStringLiteral("Calabaza, Virola"));
    QCOMPARE(request.dimensions, QStringLiteral("10x15x20 cm"));
    QCOMPARE(request.weight, QStringLiteral("0.4"));
}

void ProductAiButtonTest::aBlankNameAsksForItFirst()
{
    CatalogFixture fixture;
    ScriptedAiTexts writer;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    WidgetDriver driver(&screen);
    // Three spaces, not an empty field: the name is judged after trimming.
    driver.type(QStringLiteral("productName"), QStringLiteral("   "));
    driver.click(QStringLiteral("productAi"));
    QVERIFY(writer.requests.isEmpty());
    SnackBar *snack = currentSnackBar(&screen);
    QVERIFY(snack);
    QCOMPARE(snack->text(),
             QStringLiteral("Ingresá primero el nombre del producto para generar la descripción."));
    QCOMPARE(snack->kind(), SnackKind::Warning);
    // The early exit must not leave the busy flag set, or the button would stay blocked.
    QVERIFY(!screen.state().generatingAi);
}

void ProductAiButtonTest::eachNonEmptyTextReplacesItsField_data()
{
    QTest::addColumn<ProductTexts>("reply");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");

    // Both texts arrive padded and are stored trimmed.
    QTest::newRow("both") << ProductTexts{QStringLiteral(" Corta "),
                                          QStringLiteral(" <p>Larga</p> ")}
                          << QStringLiteral("Corta") << QStringLiteral("<p>Larga</p>");
    // A text of spaces counts as empty, so the stored "<p>Antes</p>" survives. The next row does
    // the same for the short text, with a null string.
    QTest::newRow("only the short one")
        << ProductTexts{QStringLiteral("Corta"), QStringLiteral("   ")} << QStringLiteral("Corta")
        << QStringLiteral("<p>Antes</p>");
    QTest::newRow("only the long one") << ProductTexts{QString(), QStringLiteral("<p>Larga</p>")}
                                       << QStringLiteral("Antes") << QStringLiteral("<p>Larga</p>");
}

void ProductAiButtonTest::eachNonEmptyTextReplacesItsField()
{
    QFETCH(ProductTexts, reply);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);

    CatalogFixture fixture;
    ScriptedAiTexts writer;
    writer.replies = {reply};
    // The product starts with both descriptions filled, so a field that was wrongly overwritten
    // with an empty text would show.
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779001"),
                                                0, [](Product &p) {
                                                    p.shortDescription = QStringLiteral("Antes");
                                                    p.description = QStringLiteral("<p>Antes</p>");
                                                });
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    WidgetDriver driver(&screen);
    driver.click(QStringLiteral("productAi"));
    auto *button = driver.find<QPushButton>(QStringLiteral("productAi"));
    // These checks rely on the reply still being under way: the writer holds it back for 10 ms
    // after the click.
    QCOMPARE(button->text(), QStringLiteral("Generando con IA..."));
    QVERIFY(!button->isEnabled());
    QVERIFY(driver.find<QWidget>(QStringLiteral("productAiSpinner"))->isVisible());
    QCOMPARE(currentSnackBar(&screen)->text(),
             QStringLiteral("✨ Generando descripción con Inteligencia Artificial..."));

    // Runs the event loop until the flag drops; only then are the fields and the button in their
    // final state.
    QTRY_VERIFY(!screen.state().generatingAi);
    QCOMPARE(writer.requests.size(), 1);
    QCOMPARE(writer.requests.first().name, QStringLiteral("Yerba"));
    // The lambda above sets no price; the 100 comes with the stored product.
    QCOMPARE(writer.requests.first().price, 100.0);
    QCOMPARE(screen.state().shortDescription, shortText);
    QCOMPARE(screen.state().description, longText);
    // The state and the visible editor are checked separately, as the new text must reach both.
    QCOMPARE(driver.find<QPlainTextEdit>(QStringLiteral("shortDescriptionCode"))->toPlainText(),
             shortText);
    QCOMPARE(button->text(), QStringLiteral("Generar con IA"));
    QVERIFY(button->isEnabled());
    QVERIFY(!driver.find<QWidget>(QStringLiteral("productAiSpinner"))->isVisible());
    QCOMPARE(currentSnackBar(&screen)->text(), QStringLiteral("✅ Descripción generada con éxito."));
    QCOMPARE(currentSnackBar(&screen)->kind(), SnackKind::Success);
}

void ProductAiButtonTest::aSecondPressWhileBusyDoesNothing()
{
    CatalogFixture fixture;
    ScriptedAiTexts writer;
    writer.replies = {ProductTexts{QStringLiteral("Corta"), QString()}};
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    WidgetDriver(&screen).type(QStringLiteral("productName"), QStringLiteral("Yerba"));
    // Called directly because the button is disabled while busy, so a second click would not get
    // as far as the method. The first call has to set the busy flag before it first suspends, or
    // the second would send its own request.
    static_cast<void>(screen.runProductAiGeneration());
    static_cast<void>(screen.runProductAiGeneration());
    QTRY_VERIFY(!screen.state().generatingAi);
    // A second run would add an entry here and would be answered with empty texts, as only one
    // reply is scripted.
    QCOMPARE(writer.requests.size(), 1);
    QCOMPARE(screen.state().shortDescription, QStringLiteral("Corta"));
}

void ProductAiButtonTest::aFailureShowsTheDialogAndRetriesWhenAsked_data()
{
    QTest::addColumn<ScriptedAiTexts::Reply>("reply");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("retry");

    const QString keyMissing = QStringLiteral(
        "La clave de API de Google Gemini no está configurada. Dirigite a "
        "Configuración → Inteligencia Artificial para ingresarla.");
    // The "Exception: " prefix is expected to be cut off before the message is shown.
    QTest::newRow("closed") << ScriptedAiTexts::Reply(QStringLiteral("Exception: ") + keyMissing)
                            << keyMissing << false;
    QTest::newRow("retried") << ScriptedAiTexts::Reply(keyMissing) << keyMissing << true;
    // A reply without any usable text is treated as a failure with a message of its own, though
    // the writer throws nothing.
    QTest::newRow("no text") << ScriptedAiTexts::Reply(ProductTexts{QStringLiteral(" "), QString()})
                             << QStringLiteral(
                                    "La IA no devolvió texto en este intento. Por favor, volvé a "
                                    "presionar \"Generar con IA\".")
                             << false;
    QTest::newRow("markup stays text") << ScriptedAiTexts::Reply(QStringLiteral("<b>503</b> & más"))
                                       << QStringLiteral("<b>503</b> & más") << false;
}

void ProductAiButtonTest::aFailureShowsTheDialogAndRetriesWhenAsked()
{
    QFETCH(ScriptedAiTexts::Reply, reply);
    QFETCH(QString, message);
    QFETCH(bool, retry);

    CatalogFixture fixture;
    ScriptedAiTexts writer;
    // The second reply is taken only if the retry is pressed; in the other rows it stays in the
    // list.
    writer.replies = {reply, ProductTexts{QStringLiteral("Corta"), QStringLiteral("<p>Larga</p>")}};
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    WidgetDriver driver(&screen);
    driver.type(QStringLiteral("productName"), QStringLiteral("Yerba"));
    driver.click(QStringLiteral("productAi"));
    AiUnavailableDialog *dialog = nullptr;
    // The macro evaluates the assignment again on each poll, so the pointer is the one from the
    // last look. The inner parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = shownAiDialog()));
    QVERIFY(dialogMessage(dialog).contains(message));
    QVERIFY(!dialogMessage(dialog).contains(QStringLiteral("Exception")));
    // The progress note must be gone by the time the dialog is up.
    QVERIFY(!currentSnackBar(&screen));
    // The fields keep what they held while the dialog is up; the button stays busy.
    QVERIFY(screen.state().shortDescription.isEmpty());
    // Staying busy keeps a second run from starting behind the open dialog.
    QVERIFY(screen.state().generatingAi);

    WidgetDriver(dialog).click(retry ? QStringLiteral("aiUnavailableRetry")
                                     : QStringLiteral("aiUnavailableClose"));
    if (retry) {
        QTRY_COMPARE(screen.state().shortDescription, QStringLiteral("Corta"));
        QCOMPARE(writer.requests.size(), 2);
    } else {
        QTRY_VERIFY(!screen.state().generatingAi);
        // Five times the writer's 10 ms delay, so a request sent without being asked for would
        // show up in the count.
        QTest::qWait(50);
        QCOMPARE(writer.requests.size(), 1);
        QVERIFY(screen.state().shortDescription.isEmpty());
    }
    // In the retry branch the text may be in the state before the flag drops, so this waits once
    // more.
    QTRY_VERIFY(!screen.state().generatingAi);
    QVERIFY(driver.find<QPushButton>(QStringLiteral("productAi"))->isEnabled());
}

void ProductAiButtonTest::aClosedEditorDropsTheResult()
{
    CatalogFixture fixture;
    ScriptedAiTexts writer;
    writer.replies = {ProductTexts{QStringLiteral("Corta"), QStringLiteral("<p>Larga</p>")}};
    // Longer than the default, to be sure the editor is deleted while the reply is still pending.
    writer.delay = 30;
    // The parent window outlives the editor, so a note shown late would have a place to appear and
    // be caught below.
    QWidget window;
    auto *screen = new ProductEditorScreen(fixture.catalog(), std::nullopt, &window);
    window.show();
    WidgetDriver(screen).type(QStringLiteral("productName"), QStringLiteral("Yerba"));
    WidgetDriver(screen).click(QStringLiteral("productAi"));
    // Deleted in the middle of the wait. The writer's coroutine resumes later, and the 100 ms that
    // follow leave time for its 30 ms reply to arrive with no editor to receive it.
    delete screen;
    QTest::qWait(100);
    // Proves that the request really went out, so the checks below concern a dropped result and
    // not a press that did nothing.
    QCOMPARE(writer.requests.size(), 1);
    // Nothing of the gone editor shows: neither the success note nor a dialog.
    QVERIFY(!currentSnackBar(&window)
            || currentSnackBar(&window)->text()
                   != QStringLiteral("✅ Descripción generada con éxito."));
    QVERIFY(!shownAiDialog());
}

void ProductAiButtonTest::anEditorClosedUnderTheDialogStops()
{
    CatalogFixture fixture;
    ScriptedAiTexts writer;
    writer.replies = {QStringLiteral("sin conexión")};
    QWidget window;
    auto *screen = new ProductEditorScreen(fixture.catalog(), std::nullopt, &window);
    window.show();
    WidgetDriver(screen).type(QStringLiteral("productName"), QStringLiteral("Yerba"));
    WidgetDriver(screen).click(QStringLiteral("productAi"));
    QTRY_VERIFY(shownAiDialog());
    // The dialog must go together with the editor; the next line checks this before the event loop
    // is run again.
    delete screen;
    QVERIFY(!shownAiDialog());
    // Time for a waiting run to wake up wrongly: it must not go on to a second request.
    QTest::qWait(50);
    QCOMPARE(writer.requests.size(), 1);
}

// Supplies main with an application object. The .moc include after it is needed because a class
// with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(ProductAiButtonTest)
#include "tst_product_ai_button.moc"
