/*
 * Runs CSV imports from the file to the stored products and checks what the user is shown on the
 * way. Two tests analyse a file and build the preview directly; the others start
 * importCsvFromFile, with file dialogs answered in advance, and look for the preview among the
 * application's top-level windows. As the import is a coroutine, those tests spin the event loop
 * until csvImportRunning() turns false before they judge its outcome. Two of them also put an
 * event filter on the application to record what the saving window paints while the write goes on.
 */
#include "support/CatalogFixture.h"

#include "catalog/screens/import/CsvImportFlow.h"
#include "catalog/screens/import/CsvImportPreview.h"
#include "support/RecordingFileDialogs.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Every text the preview shows, one a line: its labels, then its rejected rows.
QString shownText(const QWidget *dialog)
{
    // Labels come in child order and hidden ones are included, so callers look for parts of the
    // text and never compare the whole.
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    if (auto *rejected = dialog->findChild<QListWidget *>(QStringLiteral("csvRejectedRows"))) {
        for (int i = 0; i < rejected->count(); ++i)
            texts << rejected->item(i)->text();
    }
    // With a line break between entries, a part can match across two of them only if it holds a
    // line break itself. That lets a case tie a part to the end of a line.
    return texts.join(QLatin1Char('\n'));
}

// The import creates its preview inside the coroutine and hands out no pointer, so it is found
// through the application. A hidden preview does not count: null means that none is on show.
// Callers that need the preview wait with QTRY_VERIFY first.
CsvImportPreview *openPreview()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<CsvImportPreview *>(widget);
            preview && preview->isVisible())
            return preview;
    }
    return nullptr;
}

} // namespace

// Each test function builds its own CatalogFixture; what they share is the temporary folder and
// the counter that names the files in it.
class CsvImportPreviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewTellsHowTheFileIsRead_data();
    void previewTellsHowTheFileIsRead();
    void templateKeepsThePreviewOpen();
    void headerOnlyFileOffersNothing();
    void acceptedImportStoresAfterSavingIsShown();
    void savingTellsTheRowsWritten_data();
    void savingTellsTheRowsWritten();
    void closedScreenDropsThePreview();
    void secondImportWhileOneRunsStartsNothing();

private:
    // Writes the bytes as given and returns the path, ready for the analysis or for a file
    // dialog's answer. The counter goes up before use, so the files are f1.csv, f2.csv and so on,
    // and a test that queues two files gets two paths.
    QString writeCsv(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.csv").arg(++m_files));
        // Closed by its destructor on return, which flushes the bytes before a caller can open the
        // path.
        QFile file(path);
        // qFatal ends the run: a missing or short input file would otherwise look like a failure
        // of the import.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

    // Removes itself and its files when the test object is destroyed, so paths stay valid for the
    // whole run.
    QTemporaryDir m_dir;
    int m_files = 0;
};

// Each row gives a file, the title, parts the text must and must not hold, and the import button's
// text and state. The number in the button counts the rows that can be stored; when there is none
// to store, the number goes and the button is disabled.
void CsvImportPreviewTest::previewTellsHowTheFileIsRead_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    const QString mapped = QStringLiteral("Mapeo de columnas detectado");
    const QString unheaded = QStringLiteral("Sin encabezados reconocibles");
    // The third header is taken as the SKU, so the notice about a missing SKU column must stay
    // away while the seven optional fields without a column are named.
    QTest::newRow("Código de Barras")
        << QByteArray("Nombre;Precio;Código de Barras\nYerba;10;779\n") << mapped
        << QStringList{"1 filas de datos. Así se leerán las columnas:",
                       "Código de Barras  →  SKU / Código de barras", "col 3",
                       "No detectadas (opcionales): Precio de costo, Stock, Stock mínimo, Categoría, Marca, Proveedor, Unidad de medida."}
        << QStringList{"Sin columna de SKU"} << QStringLiteral("Importar (1)") << true;
    // The header must go to the minimum stock and not to Stock. The unwanted part ends in a line
    // break because "→  Stock" alone is also the start of "→  Stock mínimo".
    QTest::newRow("Stock Mínimo") << QByteArray("Nombre;Precio;Stock Mínimo\nYerba;10;2\n")
                                  << mapped
                                  << QStringList{"Stock Mínimo  →  Stock mínimo",
                                                 "Sin columna de SKU: cada producto"}
                                  << QStringList{"Stock Mínimo  →  Stock\n"}
                                  << QStringLiteral("Importar (1)") << true;
    QTest::newRow("PVP ($)") << QByteArray("Nombre;PVP ($)\nYerba;10\nMate;20\n") << mapped
                             << QStringList{"PVP ($)  →  Precio de venta", "2 filas de datos."}
                             << QStringList{} << QStringLiteral("Importar (2)") << true;
    // Both headers read the same once accents are dropped. The first keeps the name field and the
    // second gets no arrow line.
    QTest::newRow("second Descripcion")
        << QByteArray("Descripción;Precio;Descripcion\nYerba;10;Otra\n") << mapped
        << QStringList{"Descripción  →  Nombre", "Precio  →  Precio de venta"}
        << QStringList{"Descripcion  →"} << QStringLiteral("Importar (1)") << true;
    // One known word in the first line is not enough to make it a header, so the fields are read
    // by position, name first and unit of measure tenth, and no arrow is shown.
    QTest::newRow("no header") << QByteArray("Precio;Algo\nYerba;10\n") << unheaded
                               << QStringList{"se leerán por posición en este orden:", "1. Nombre",
                                              "10. Unidad de medida", "descargá la plantilla"}
                               << QStringList{"  →  "} << QStringLiteral("Importar (1)") << true;
    QTest::newRow("header only") << QByteArray("Nombre;Precio\n") << mapped
                                 << QStringList{"El archivo no tiene filas de datos para importar."}
                                 << QStringList{"  →  "} << QStringLiteral("Importar") << false;
    // A missing required column blocks the import although the row itself can be read, and it
    // leaves out the list of undetected optional fields.
    QTest::newRow("no price column")
        << QByteArray("Nombre;Stock\nYerba;3\n") << mapped
        << QStringList{"Falta la columna obligatoria: Precio de venta. Agregala al archivo para poder importar."}
        << QStringList{"No detectadas"} << QStringLiteral("Importar") << false;
    // Row numbers count the header as row 1: Yerba is row 2, the row without a name 3 and the one
    // whose price is no number 4. One of three rows is left, hence "Importar (1)".
    QTest::newRow("rejected rows")
        << QByteArray("Nombre;Precio\nYerba;10\n;5\nMate;diez\n") << mapped
        << QStringList{"Filas que no se importarán (2):", "Fila 3: ", "Fila 4: "} << QStringList{}
        << QStringLiteral("Importar (1)") << true;
    QTest::newRow("every row rejected") << QByteArray("Nombre;Precio\n;5\n") << mapped
                                        << QStringList{"Filas que no se importarán (1):"}
                                        << QStringList{} << QStringLiteral("Importar") << false;
    // The quote before Yerba is never closed, so the error stands in for the rest: neither the
    // order of the fields nor a row count may show.
    QTest::newRow("open quote") << QByteArray("Nombre;Precio\n\"Yerba;10\n") << unheaded
                                << QStringList{"El archivo CSV tiene comillas sin cerrar"}
                                << QStringList{"1. Nombre", "filas de datos"}
                                << QStringLiteral("Importar") << false;
}

// Builds the preview from the analysis alone, without a parent and without showing it, since its
// texts and button state are already there after construction.
void CsvImportPreviewTest::previewTellsHowTheFileIsRead()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    CatalogFixture f;
    // waitFor runs an event loop until the analysis coroutine has ended, so the result can be used
    // like that of a plain call.
    const CsvAnalysis analysis =
        QCoro::waitFor(analyzeCsvFile(f.catalog().products(), writeCsv(csv)));
    CsvImportPreview preview(nullptr, analysis);
    WidgetDriver driver(&preview);
    QCOMPARE(driver.find<QLabel>(QStringLiteral("csvPreviewTitle"))->text(), title);
    // The added line break lets a part that ends in one match the last entry too.
    const QString text = shownText(&preview) + QLatin1Char('\n');
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(part));
    for (const QString &part : notShown)
        QVERIFY2(!text.contains(part), qPrintable(part));
    auto *import = driver.find<QPushButton>(QStringLiteral("csvImport"));
    QCOMPARE(import->text(), button);
    QCOMPARE(import->isEnabled(), enabled);
}

// Saving the template is a side step: the preview must stay open so that the import can go on, and
// the file must land at the path the dialog answered.
void CsvImportPreviewTest::templateKeepsThePreviewOpen()
{
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    const QString target = m_dir.filePath(QStringLiteral("plantilla.csv"));
    // Queued before the click, which is when the file dialog is asked for a target.
    dialogs.answer(target);
    const CsvAnalysis analysis = QCoro::waitFor(
        analyzeCsvFile(f.catalog().products(), writeCsv("Nombre;Precio\nYerba;10\n")));
    CsvImportPreview preview(nullptr, analysis);
    preview.show();
    WidgetDriver(&preview).click(QStringLiteral("csvTemplate"));
    QVERIFY(preview.isVisible());
    QVERIFY(QFile::exists(target));
}

// Goes through the whole flow with nothing to import: the preview still opens to say so, its
// button stays disabled, and cancelling ends the import without a snack.
void CsvImportPreviewTest::headerOnlyFileOffersNothing()
{
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    dialogs.answer(writeCsv("Nombre;Precio\n"));
    QWidget screen;
    screen.show();
    QCoro::Task<> flow = importCsvFromFile(&screen, f.catalog());
    QTRY_VERIFY(openPreview());
    QVERIFY(shownText(openPreview())
                .contains(QStringLiteral("El archivo no tiene filas de datos para importar.")));
    QVERIFY(
        !WidgetDriver(openPreview()).find<QPushButton>(QStringLiteral("csvImport"))->isEnabled());
    WidgetDriver(openPreview()).click(QStringLiteral("csvCancel"));
    QTRY_VERIFY(!csvImportRunning());
    QCOMPARE(WidgetDriver(&screen).snackText(), QString());
    QCOMPARE(dialogs.requests().first().filter, QStringLiteral("Archivos CSV (*.csv)"));
}

// Checks the order of saving: the window with "Guardando 0 de 2…" has to be painted before the
// write announces its products, so that the user sees it from the start.
void CsvImportPreviewTest::acceptedImportStoresAfterSavingIsShown()
{
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    dialogs.answer(writeCsv("Nombre;Precio;SKU\nYerba;10;779\nMate;20;780\n"));
    QWidget screen;
    screen.show();
    QPushButton tool(QStringLiteral("Importar CSV"), &screen);

    // Paints of the saving window and the write's notice, in the order they happen.
    QStringList events;
    // Installed on the application, it sees the events of widgets that do not exist yet when the
    // filter goes in, such as the saving window. Returning false passes each event on, so watching
    // changes nothing.
    struct PaintWatcher : QObject
    {
        QStringList *events;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                if (auto *progress = qobject_cast<QProgressDialog *>(watched);
                    progress && progress->labelText() == QStringLiteral("Guardando 0 de 2…"))
                    events->append(QStringLiteral("painted"));
            }
            return false;
        }
    } watcher;
    watcher.events = &events;
    qApp->installEventFilter(&watcher);
    connect(&f.catalog().liveProducts(), &LiveProducts::productsRefreshed, this,
            [&events] { events.append(QStringLiteral("written")); });

    QCoro::Task<> flow = importCsvFromFile(&screen, f.catalog(), &tool);
    // Checked straight after the call, with no wait: the tool is disabled before the flow first
    // gives way to the event loop, which leaves no gap for a second click.
    QVERIFY(!tool.isEnabled());
    QTRY_VERIFY(openPreview());
    QCOMPARE(WidgetDriver(openPreview()).find<QPushButton>(QStringLiteral("csvImport"))->text(),
             QStringLiteral("Importar (2)"));
    WidgetDriver(openPreview()).click(QStringLiteral("csvImport"));
    QTRY_VERIFY(!csvImportRunning());
    qApp->removeEventFilter(&watcher);

    // Has to come before first(), which must not be called on an empty list.
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first(), QStringLiteral("painted"));
    QVERIFY(events.contains(QStringLiteral("written")));
    WidgetDriver driver(&screen);
    QCOMPARE(driver.snackText(), QStringLiteral("¡Éxito! Se importaron 2 productos."));
    QCOMPARE(driver.snackKind(), SnackKind::Success);
    QCOMPARE(f.catalog().liveProducts().value().size(), 2);
    QVERIFY(tool.isEnabled());
    QVERIFY(!screen.findChild<QProgressDialog *>());
}

void CsvImportPreviewTest::savingTellsTheRowsWritten_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("to the end") << false;
    QTest::newRow("cancelled") << true;
}

// The saving window tells the rows written as the write goes; its "Cancelar" stops the write,
// which then keeps nothing.
void CsvImportPreviewTest::savingTellsTheRowsWritten()
{
    QFETCH(bool, cancel);
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    QByteArray csv("Nombre;Precio;SKU\n");
    // Long enough for the write to report at least one step between the start and the end. arg()
    // fills both %1 marks with the same number, so P0 goes with C0 and no two rows share a name or
    // SKU.
    for (int i = 0; i < 2500; ++i)
        csv += QStringLiteral("P%1;5;C%1\n").arg(i).toUtf8();
    dialogs.answer(writeCsv(csv));
    QWidget screen;
    screen.show();

    // The texts the saving window paints; with cancel, its button is pressed once it tells a
    // first step written.
    struct SavingWatcher : QObject
    {
        QStringList labels;
        bool cancel = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *progress = qobject_cast<QProgressDialog *>(watched);
            if (event->type() != QEvent::Paint || !progress
                || !progress->labelText().startsWith(QStringLiteral("Guardando ")))
                return false;
            // The window may repaint many times with one text, so a label is added only when it
            // differs from the last. The size of the list thus counts texts and not paints.
            if (labels.isEmpty() || labels.last() != progress->labelText())
                labels << progress->labelText();
            // Two labels mean that the first text after "Guardando 0 de 2.500…" is being painted,
            // so rows have been written. The click is put off by a zero timer because this code
            // runs inside a paint event; with the button as context it is dropped if the button
            // goes first.
            if (cancel && labels.size() == 2) {
                for (QPushButton *button : progress->findChildren<QPushButton *>())
                    if (button->text() == QStringLiteral("Cancelar"))
                        QTimer::singleShot(0, button, &QPushButton::click);
            }
            return false;
        }
    } watcher;
    watcher.cancel = cancel;
    qApp->installEventFilter(&watcher);
    QCoro::Task<> flow = importCsvFromFile(&screen, f.catalog());
    QTRY_VERIFY(openPreview());
    WidgetDriver(openPreview()).click(QStringLiteral("csvImport"));
    // The whole write has to fit into this wait, so it gets 20 seconds instead of QTRY_VERIFY's
    // default of five.
    QTRY_VERIFY_WITH_TIMEOUT(!csvImportRunning(), 20000);
    qApp->removeEventFilter(&watcher);

    QVERIFY2(watcher.labels.size() >= 2, qPrintable(watcher.labels.join(" | ")));
    // The saving window writes numbers with a thousands point, 2.500, while the snack has plain
    // 2500.
    QCOMPARE(watcher.labels.first(), QStringLiteral("Guardando 0 de 2.500…"));
    // Only the total is compared, as the rows written by then depend on the size of a step.
    QVERIFY(watcher.labels.at(1).endsWith(QStringLiteral(" de 2.500…")));
    WidgetDriver driver(&screen);
    if (cancel) {
        QCOMPARE(driver.snackText(),
                 QStringLiteral("Importación cancelada: no se guardó ningún producto."));
        QCOMPARE(driver.snackKind(), SnackKind::Warning);
        // Zero products after a label that told of written rows shows that the write was undone as
        // a whole, not that it never began.
        QCOMPARE(f.catalog().liveProducts().value().size(), 0);
    } else {
        QVERIFY(watcher.labels.size() >= 3);
        QCOMPARE(watcher.labels.last(), QStringLiteral("Guardando 2.500 de 2.500…"));
        QCOMPARE(driver.snackText(), QStringLiteral("¡Éxito! Se importaron 2500 productos."));
        QCOMPARE(f.catalog().liveProducts().value().size(), 2500);
    }
}

// Deletes the screen while the import still works for it; the flow has to end by itself, with no
// preview and nothing stored.
void CsvImportPreviewTest::closedScreenDropsThePreview()
{
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    QByteArray csv("Nombre;Precio\n");
    // The length matters: a short file could be analysed before the zero timer below gets its
    // turn.
    for (int i = 0; i < 12000; ++i)
        csv += "P;1\n";
    dialogs.answer(writeCsv(csv));
    // On the heap because the timer deletes it; a screen on the stack would be destroyed twice.
    auto *screen = new QWidget;
    screen->show();
    QCoro::Task<> flow = importCsvFromFile(screen, f.catalog());
    // The screen goes while the file is being analysed.
    QTimer::singleShot(0, screen, [screen] { delete screen; });
    QTRY_VERIFY(!csvImportRunning());
    // Gives work still queued a few turns of the event loop, so that a preview opened late would
    // be caught.
    QTest::qWait(20);
    QVERIFY(!openPreview());
    QCOMPARE(f.catalog().liveProducts().value().size(), 0);
}

// Queues two answers but expects one request: while the first import is open, a second call has to
// return before it asks for a file.
void CsvImportPreviewTest::secondImportWhileOneRunsStartsNothing()
{
    CatalogFixture f;
    RecordingFileDialogs dialogs;
    dialogs.answer(writeCsv("Nombre;Precio\nYerba;10\n"));
    dialogs.answer(writeCsv("Nombre;Precio\nMate;20\n"));
    QWidget screen;
    screen.show();
    QCoro::Task<> first = importCsvFromFile(&screen, f.catalog());
    QTRY_VERIFY(openPreview());
    QCoro::Task<> second = importCsvFromFile(&screen, f.catalog());
    QCOMPARE(dialogs.requests().size(), 1);
    WidgetDriver(openPreview()).click(QStringLiteral("csvCancel"));
    QTRY_VERIFY(!csvImportRunning());
    QVERIFY(!openPreview());
    QCOMPARE(f.catalog().liveProducts().value().size(), 0);
}

// Widgets need a QApplication, which QTEST_MAIN creates. The moc file is included below because
// the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(CsvImportPreviewTest)
#include "tst_csv_import_preview.moc"
