/*
 * Drives the invoice reader screen and its dialogs as a user would, by typing and clicking, and
 * checks widgets, state and stored values. Most tests write a small text PDF, open the screen on
 * it and wait for its two rows, because reading finishes only once the event loop runs. In-memory
 * services stand in for settings and supplier storage, and scripted objects for the camera and the
 * key upload. These scripted objects are installed globally and taken out again at the end of the
 * test that uses them.
 */
#include "app/GeminiKeyPush.h"
#include "partners/invoicereader/InvoiceReaderState.h"
#include "partners/screens/invoicereader/GeminiKeyDialog.h"
#include "partners/screens/invoicereader/InvoiceCamera.h"
#include "partners/screens/invoicereader/InvoiceReaderScreen.h"
#include "partners/screens/invoicereader/ProductLinkDialog.h"
#include "partners/screens/invoicereader/SupplierAiRulesDialog.h"
#include "support/RecordingFileDialogs.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Each BT…ET block becomes one text line: the invoice number, then 2 × 250 = 500 and 3 × 100 =
// 300. The totals of 800 and the row count of 2 expected below come from here.
const QByteArray kPdf = "%PDF-1.4\nBT (0004-00000001) Tj ET\nBT (2 PAN LACTAL 250,00 500,00) Tj ET\n"
                        "BT (3 YERBA SUAVE 100,00 300,00) Tj ET\n%%EOF\n";

class ScriptedCamera final : public InvoiceCamera
{
public:
    // Set by the test before the button is clicked; capture hands it back at once without opening
    // anything.
    Photo photo;
    Photo capture(QWidget *) override { return photo; }
};

class ScriptedPusher final : public GeminiKeyPusher
{
public:
    GeminiKeyPushResult result;
    // Keeps each uploaded text in order, so a test sees both what was sent and how many times.
    QStringList pushed;
    QCoro::Task<GeminiKeyPushResult> push(QString keyText) override
    {
        pushed.append(keyText);
        co_return result;
    }
};

// The settings' AI key text and the supplier, as the reader's writes leave them.
struct StoredValues
{
    std::optional<QString> aiKeys;
    std::optional<Supplier> supplier;
    // The callbacks capture this object by address, so it has to outlive the screen or dialog that
    // uses them and must not be moved; the tests declare it first. Both writes report success.
    InvoiceReaderServices services()
    {
        return {[this] { return aiKeys; },
                [this](const std::optional<QString> &setting) { aiKeys = setting; return Outcome::success(); },
                [this](const Supplier &saved) { supplier = saved; return Outcome::success(); }};
    }
};

// Types into a line edit as the user would: everything selected, then replaced.
void retypeCell(QLineEdit *edit, const QString &text)
{
    // Real key events are sent because setText would not raise textEdited. An empty text simply
    // leaves the cell cleared.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class InvoiceReaderScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
    void attachedReceiptIsReadAtOnce();
    void rowsAndFooter();
    void markedCellsStopTheHandOver_data();
    void markedCellsStopTheHandOver();
    void errorViewLoadsManually();
    void cameraNotices();
    void geminiKeyDialog();
    void supplierRules();
    void productLinkSearchesCodes();

private:
    // Writes the sample anew on each call and returns its path. The file is closed on return, so
    // its content is on disk before a screen reads it.
    QString pdf(const QString &name)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(kPdf);
        return file.fileName();
    }
    // Without a file the screen starts idle; with one it starts reading as soon as it is shown.
    InvoiceReaderScreen::Options options(StoredValues &stored, std::optional<QString> file = std::nullopt)
    {
        InvoiceReaderScreen::Options made;
        made.supplier.name = QStringLiteral("Distribuidora Sol");
        made.initialFilePath = std::move(file);
        made.services = stored.services();
        return made;
    }
    QTemporaryDir m_dir;
};

void InvoiceReaderScreenTest::layoutFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("wide");
    // Wide needs both at least 850 in width and at least 550 in height. The first and last rows
    // each miss one limit by a single pixel, the middle one meets both exactly.
    QTest::newRow("849 × 700") << QSize(849, 700) << false;
    QTest::newRow("850 × 550") << QSize(850, 550) << true;
    QTest::newRow("1200 × 549") << QSize(1200, 549) << false;
}

void InvoiceReaderScreenTest::layoutFollowsTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(bool, wide);
    QWidget main;
    main.resize(window);
    // The main window is shown at its test size first, as the screen chooses its layout from that
    // window.
    main.show();
    StoredValues stored;
    InvoiceReaderScreen screen(options(stored), &main);
    screen.show();
    WidgetDriver ui(&screen);
    QCOMPARE(screen.isWide(), wide);
    QCOMPARE(ui.find("geminiControl")->isVisible(), wide);
    QCOMPARE(ui.find("aiRulesButton")->isVisible(), wide);
    QCOMPARE(ui.find("compactCameraButton")->isVisible(), !wide);
    QCOMPARE(ui.find<QStackedWidget>("invoiceReaderBody")->currentWidget()->objectName(), QStringLiteral("idleView"));
    QVERIFY(!ui.find("invoiceReaderFooter")->isVisible());
}

void InvoiceReaderScreenTest::attachedReceiptIsReadAtOnce()
{
    QWidget main;
    main.resize(1200, 800);
    StoredValues stored;
    InvoiceReaderScreen screen(options(stored, pdf(QStringLiteral("adjunto.pdf"))), &main);
    screen.show();
    WidgetDriver ui(&screen);
    auto *body = ui.find<QStackedWidget>("invoiceReaderBody");
    // Checked before any event loop turn, so the reading view is still up; the QTRY_COMPARE below
    // then lets the reading finish.
    QCOMPARE(body->currentWidget()->objectName(), QStringLiteral("readingView"));
    QTRY_COMPARE(body->currentWidget()->objectName(), QStringLiteral("invoiceRowsEditor"));
    QCOMPARE(screen.state().rows().size(), 2);
    QCOMPARE(ui.find<QLineEdit>("invoiceNumberField")->text(), QStringLiteral("0004-00000001"));
    QCOMPARE(ui.find<QPushButton>("pickFileButton")->text(), QStringLiteral("Cambiar Archivo"));
}

void InvoiceReaderScreenTest::rowsAndFooter()
{
    QWidget main;
    main.resize(1200, 800);
    StoredValues stored;
    InvoiceReaderScreen screen(options(stored, pdf(QStringLiteral("filas.pdf"))), &main);
    screen.show();
    WidgetDriver ui(&screen);
    QTRY_COMPARE(screen.state().rows().size(), 2);
    QCOMPARE(ui.find<QLabel>("computedTotal")->text(), QStringLiteral("TOTAL CALCULADO:\n$800.00"));
    QCOMPARE(ui.find<QLabel>("rowCount")->text(), QStringLiteral("Ítems validados: 2"));

    QList<QLineEdit *> quantities = screen.findChildren<QLineEdit *>(QStringLiteral("rowQuantity"));
    // The second row goes from 3 to 5 at 100 each, so its subtotal is 500 and the total 500 + 500
    // = 1000.
    retypeCell(quantities[1], QStringLiteral("5"));
    QCOMPARE(ui.find<QLabel>("computedTotal")->text(), QStringLiteral("TOTAL CALCULADO:\n$1000.00"));
    QCOMPARE(screen.findChildren<QLabel *>(QStringLiteral("rowSubtotal"))[1]->text(), QStringLiteral("$500.00"));

    // Deleting the first row keeps what was typed in the second.
    QTest::mouseClick(screen.findChildren<QAbstractButton *>(QStringLiteral("rowDelete"))[0], Qt::LeftButton);
    // Looked up again because the earlier list still holds the deleted row's field. The count is
    // checked without waiting, so that field must have left the screen right away.
    quantities = screen.findChildren<QLineEdit *>(QStringLiteral("rowQuantity"));
    QCOMPARE(quantities.size(), 1);
    QCOMPARE(quantities[0]->text(), QStringLiteral("5"));
    QCOMPARE(ui.find<QLabel>("computedTotal")->text(), QStringLiteral("TOTAL CALCULADO:\n$500.00"));

    QTest::mouseClick(screen.findChildren<QAbstractButton *>(QStringLiteral("rowDelete"))[0], Qt::LeftButton);
    // With no rows left the footer goes, but the editor stays instead of falling back to the idle
    // view.
    QVERIFY(!ui.find("invoiceReaderFooter")->isVisible());
    QVERIFY(ui.find("invoiceRowsEditor")->isVisible());
}

void InvoiceReaderScreenTest::markedCellsStopTheHandOver_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString notANumber = QStringLiteral("Revisá las celdas marcadas: no son números.");
    const QString notAboveZero = QStringLiteral(
        "Revisá las celdas marcadas: la cantidad y el costo deben ser mayores que 0.");
    QTest::newRow("cost not a number") << "rowUnitCost"
                                       << "1.23,50" << notANumber;
    // This text does parse, with the comma as decimal sign, so it is refused for its sign and not
    // as a non-number. 0 is refused too: the limit is strictly above zero.
    QTest::newRow("negative cost") << "rowUnitCost"
                                   << "-1234,50" << notAboveZero;
    QTest::newRow("cost 0") << "rowUnitCost"
                            << "0" << notAboveZero;
    QTest::newRow("negative quantity") << "rowQuantity"
                                       << "-5" << notAboveZero;
}

void InvoiceReaderScreenTest::markedCellsStopTheHandOver()
{
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QWidget main;
    main.resize(800, 700);
    StoredValues stored;
    InvoiceReaderScreen screen(options(stored, pdf(QStringLiteral("marcas.pdf"))), &main);
    screen.show();
    WidgetDriver ui(&screen);
    QTRY_COMPARE(screen.state().rows().size(), 2);
    QCOMPARE(ui.find<QPushButton>("confirmButton")->text(), QStringLiteral("PASAR ÍTEMS A LA COMPRA (2)"));
    // The first match is the cell of the first row, which stays the same widget through both
    // edits.
    QLineEdit *edit = screen.findChildren<QLineEdit *>(cell)[0];
    retypeCell(edit, typed);
    QVERIFY(edit->property("invalid").toBool());
    // The marked cell keeps exactly what was typed, so the user can correct it instead of starting
    // over.
    QCOMPARE(edit->text(), typed);
    ui.click("confirmButton");
    // A refused hand-over leaves the screen open with its reason; after the cell is corrected, the
    // same button accepts.
    QVERIFY(screen.isVisible());
    QCOMPARE(ui.find<QLabel>("confirmError")->text(), refusal);
    retypeCell(edit, QStringLiteral("3"));
    QVERIFY(!edit->property("invalid").toBool());
    ui.click("confirmButton");
    QCOMPARE(screen.result(), int(QDialog::Accepted));
}

void InvoiceReaderScreenTest::errorViewLoadsManually()
{
    QWidget main;
    main.resize(1200, 800);
    StoredValues stored;
    RecordingFileDialogs files;
    // Queued before the click, as the file dialog is answered from this script. The file is never
    // written, which leads to the error view.
    files.answer(m_dir.filePath(QStringLiteral("falta.jpg")));
    InvoiceReaderScreen screen(options(stored), &main);
    screen.show();
    WidgetDriver ui(&screen);
    ui.click("idleFileButton");
    QTRY_COMPARE(ui.find<QStackedWidget>("invoiceReaderBody")->currentWidget()->objectName(), QStringLiteral("errorView"));
    QCOMPARE(ui.find<QLabel>("errorText")->text(), QStringLiteral("El archivo seleccionado no existe en el disco."));
    // Leaving the error view by hand opens the editor with one starter row, ready to be filled in.
    ui.click("loadManuallyButton");
    QCOMPARE(ui.find<QStackedWidget>("invoiceReaderBody")->currentWidget()->objectName(), QStringLiteral("invoiceRowsEditor"));
    QCOMPARE(screen.findChildren<QLineEdit *>(QStringLiteral("rowDescription"))[0]->text(), QStringLiteral("Nuevo Ítem"));
    QCOMPARE(screen.findChildren<QLineEdit *>(QStringLiteral("rowQuantity"))[0]->text(), QStringLiteral("1"));
    QCOMPARE(screen.findChildren<QLineEdit *>(QStringLiteral("rowUnitCost"))[0]->text(), QStringLiteral("0.00"));
    QCOMPARE(files.requests().first().filter, QStringLiteral("Facturas (*.png *.jpg *.jpeg *.webp *.bmp *.pdf)"));
}

void InvoiceReaderScreenTest::cameraNotices()
{
    QWidget main;
    main.resize(1200, 800);
    StoredValues stored;
    InvoiceReaderScreen screen(options(stored), &main);
    screen.show();
    WidgetDriver ui(&screen);

    // The real camera of this machine: there is none.
    screen.captureInvoicePhoto();
    QCOMPARE(ui.snackText(), QStringLiteral("No se pudo acceder a la cámara: no hay una cámara disponible."));
    QCOMPARE(ui.snackKind(), std::optional(SnackKind::Error));
    QCOMPARE(screen.state().view(), InvoiceReaderState::View::Idle);

    ScriptedCamera camera;
    InvoiceCamera::setInstance(&camera);
    // A photo is just a path plus an error text, and it takes the same reading route as a chosen
    // file, so the sample PDF can serve as one.
    camera.photo = {pdf(QStringLiteral("foto.pdf")), QString()};
    ui.click("cameraButton");
    QTRY_COMPARE(screen.state().rows().size(), 2);
    InvoiceCamera::setInstance(nullptr);
}

void InvoiceReaderScreenTest::geminiKeyDialog()
{
    QWidget main;
    main.resize(1200, 800);
    StoredValues stored;
    // Keys are stored one per line. The dialog shows and replaces only the entry beginning with
    // AIza, and the other line must survive each save.
    stored.aiKeys = QStringLiteral("gsk_groq\nAIzaOld");
    ScriptedPusher pusher;
    GeminiKeyPusher::install(&pusher);
    InvoiceReaderScreen screen(options(stored, pdf(QStringLiteral("clave.pdf"))), &main);
    screen.show();
    WidgetDriver ui(&screen);
    QTRY_COMPARE(screen.state().rows().size(), 2);
    QCOMPARE(ui.find<QPushButton>("geminiControl")->text(), QStringLiteral("✨ IA Gemini Activa"));

    // The web store refuses: kept here, told in orange, the dialog stays.
    pusher.result = {false, QStringLiteral("No hay un sitio vinculado")};
    // openGeminiKeyDialog does not return until the dialog is closed, so the user's steps are
    // queued first and run inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = screen.findChild<GeminiKeyDialog *>();
        WidgetDriver keys(dialog);
        QCOMPARE(keys.input("geminiKeyField")->text(), QStringLiteral("AIzaOld"));
        keys.retype("geminiKeyField", QStringLiteral("  AIzaNew  "));
        keys.click("geminiKeySave");
        QTRY_VERIFY(!keys.snackText().isEmpty());
        QCOMPARE(keys.snackText(), QStringLiteral("Clave guardada localmente, pero no se sincronizó con la web: No hay un sitio vinculado"));
        QCOMPARE(keys.snackKind(), std::optional(SnackKind::Warning));
        QVERIFY(dialog->isVisible());
        // Cancel only closes the dialog: the new key was already stored by the save, as the
        // comparison after the call shows.
        keys.click("geminiKeyCancel");
    });
    screen.openGeminiKeyDialog();
    QCOMPARE(stored.aiKeys, std::optional<QString>(QStringLiteral("gsk_groq\nAIzaNew")));
    // The upload carries the complete key text, with the typed key trimmed, and not just the
    // changed entry.
    QCOMPARE(pusher.pushed, QStringList{QStringLiteral("gsk_groq\nAIzaNew")});
    QCOMPARE(screen.state().view(), InvoiceReaderState::View::Results);

    // Accepted: told in green and the chosen file read again.
    pusher.result = {true, QString()};
    // Serves as a marker: a new reading puts back "PAN LACTAL", while an untouched state would
    // still say "editada".
    screen.state().setDescription(0, QStringLiteral("editada"));
    QTimer::singleShot(0, this, [&] {
        WidgetDriver keys(screen.findChild<GeminiKeyDialog *>());
        keys.retype("geminiKeyField", QStringLiteral("AIzaOtra"));
        keys.click("geminiKeySave");
    });
    screen.openGeminiKeyDialog();
    QCOMPARE(ui.snackText(), QStringLiteral("✨ IA Gemini Vision activada con éxito."));
    QTRY_COMPARE(screen.state().view(), InvoiceReaderState::View::Results);
    QCOMPARE(screen.state().rows().first().line->description, QStringLiteral("PAN LACTAL"));

    // Emptied: only the Gemini entry goes, and nothing is read again.
    QTimer::singleShot(0, this, [&] {
        WidgetDriver keys(screen.findChild<GeminiKeyDialog *>());
        keys.retype("geminiKeyField", QString());
        keys.click("geminiKeySave");
    });
    // Set after the timer is queued but before the event loop runs, so the marker is in place when
    // the dialog opens. This time it has to survive.
    screen.state().setDescription(0, QStringLiteral("editada"));
    screen.openGeminiKeyDialog();
    // The line break goes together with the removed entry, leaving no empty line behind.
    QCOMPARE(stored.aiKeys, std::optional<QString>(QStringLiteral("gsk_groq")));
    QCOMPARE(ui.snackText(), QStringLiteral("Clave de IA eliminada."));
    QCOMPARE(ui.find<QPushButton>("geminiControl")->text(), QStringLiteral("Activar IA Gemini (Gratis)"));
    QCOMPARE(screen.state().rows().first().line->description, QStringLiteral("editada"));
    GeminiKeyPusher::install(nullptr);
}

void InvoiceReaderScreenTest::supplierRules()
{
    StoredValues stored;
    Supplier supplier;
    supplier.name = QStringLiteral("Sol");
    supplier.aiParsingContext = QStringLiteral("La columna Art es el código.");
    SupplierAiRulesDialog dialog(supplier, stored.services());
    WidgetDriver ui(&dialog);
    auto *rules = ui.find<QPlainTextEdit>("supplierAiRulesField");
    QCOMPARE(rules->toPlainText(), QStringLiteral("La columna Art es el código."));
    // Text of nothing but blanks and line breaks is saved as no rules at all, not as an empty
    // string, so the stored optional ends up unset.
    rules->setPlainText(QStringLiteral("   \n "));
    dialog.save();
    QVERIFY(stored.supplier);
    QVERIFY(!stored.supplier->aiParsingContext);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void InvoiceReaderScreenTest::productLinkSearchesCodes()
{
    Product match = initProduct();
    match.name = QStringLiteral("Queso");
    match.barcode = QStringLiteral("XABC1");
    match.stock = 12;
    match.costPrice = 800;
    match.price = 1200;
    Product other = initProduct();
    other.name = QStringLiteral("Pan");
    other.barcode = QStringLiteral("77");
    // The wanted product is second in the list, so that finding it at row 0 later proves that rows
    // refer to the filtered list.
    const QList<Product> products{other, match};
    QCOMPARE(productLinkSummary(match), QStringLiteral("Stock: 12.0 | Costo ant.: $800.0 | Venta: $1200.0"));

    ProductLinkDialog dialog(products);
    WidgetDriver ui(&dialog);
    QCOMPARE(ui.find<QListView>("productLinkList")->model()->rowCount(), 2);
    // Found inside the barcode XABC1 and regardless of case; the name Queso does not contain it.
    ui.type("productLinkSearch", QStringLiteral("abc"));
    QCOMPARE(ui.find<QListView>("productLinkList")->model()->rowCount(), 1);
    ui.retype("productLinkSearch", QStringLiteral("zzz"));
    // isHidden is used because the dialog is never shown, and isVisible would be false for every
    // widget in it.
    QVERIFY(!ui.find("productLinkEmpty")->isHidden());
    ui.retype("productLinkSearch", QStringLiteral("ABC"));
    // The index counts the rows now listed: row 0 is Queso, although Pan comes first among the
    // products.
    dialog.selectListed(0);
    QCOMPARE(dialog.choice(), ProductLinkDialog::Choice::Product);
    QCOMPARE(dialog.chosen()->name, QStringLiteral("Queso"));
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(InvoiceReaderScreenTest)
#include "tst_invoice_reader_screen.moc"
