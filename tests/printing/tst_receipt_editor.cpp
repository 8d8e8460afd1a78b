/*
 * Opens the receipt editor over a plain widget, works its controls by object name and checks what
 * comes out: the ReceiptData being edited, the PDF in the preview, and the files that reach the
 * print and share sinks. The editor runs as a coroutine that ends only once its dialog is closed,
 * so openEditor() keeps the task in m_showing and cleanup() closes the dialog before waiting for
 * it. Sinks are locals of the tests and stand in for the real ones while they live. The last test
 * goes through the receipt dialog instead and keeps its own task.
 */
#include "OpenDialog.h"
#include "support/PdfReader.h"
#include "support/ReceiptSamples.h"
#include "support/RecordingPrintSink.h"
#include "support/RecordingShareSink.h"
#include "support/WidgetDriver.h"

#include "printing/PrintingError.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/screens/PdfPreviewPane.h"
#include "printing/screens/ReceiptDialog.h"
#include "printing/screens/ReceiptEditorDialog.h"

#include <QComboBox>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QTest>

#include <QCoroTask>

#include <memory>

namespace {

// Takes the place of the print sink for as long as it lives, so a test creates it before the click
// that prints.
class FailingPrintSink final : public PrintSink
{
public:
    FailingPrintSink() { PrintSink::setInstance(this); }
    ~FailingPrintSink() override { PrintSink::setInstance(nullptr); }

    QCoro::Task<> print(PdfFile) override
    {
        throw PrintingError(QStringLiteral("sin papel"));
        // Never reached, but it makes print() a coroutine. Without it the exception would leave
        // the call itself instead of being kept in the task and thrown where the task is awaited.
        co_return;
    }
};

// The id and the client fields are set here because the tests look for them: 57 comes back in the
// shared file's name, and the client in the form and the printed text.
Sale sale57()
{
    Sale sale = fiscalSale(3);
    sale.id = 57;
    sale.clientName = QStringLiteral("Juan Pérez");
    sale.clientDocument = QStringLiteral("20-12345678-9");
    return sale;
}

// The width of the page the preview shows now, once it has loaded.
qreal previewWidth(ReceiptEditorDialog *editor)
{
    QPdfDocument *document = editor->preview()->document();
    // Zero means "not yet", so callers can poll this until a width appears.
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0)
        return 0;
    return document->pagePointSize(0).width();
}

void choose(ReceiptEditorDialog *editor, const QString &label)
{
    auto *format = WidgetDriver(editor).find<QComboBox>(QStringLiteral("editorFormat"));
    // An unknown label gives index -1, which clears the choice without any error here. The test
    // then fails at a later check.
    format->setCurrentIndex(format->findText(label));
}

} // namespace

class ReceiptEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sizes_data();
    void sizes();
    void chosenFormatIsPreviewedAndPrinted();
    void typedNameIsTrimmedAndPrinted();
    void clearedClientLeavesTheDocuments();
    void sharesUnderTheReceiptsNumber();
    void printFailureIsToldInRed();
    void fastTypingQueuesOneBuild();
    void closingLeavesTheSaleAsItWas();

private:
    // The default window is wide and high enough for the side by side layout.
    ReceiptEditorDialog *openEditor(QSize window = QSize(1280, 800));

    std::unique_ptr<QWidget> m_screen;
    // The editor writes into this object while it is open, so tests change it before openEditor()
    // and read the edits back from it afterwards.
    ReceiptData m_receipt;
    // Stays empty in a test that never calls openEditor(), which is why cleanup() checks it.
    std::optional<QCoro::Task<>> m_showing;
};

void ReceiptEditorTest::init()
{
    m_screen = std::make_unique<QWidget>();
    m_receipt = saleReceiptData(sampleSettings(), sale57());
}

// Runs after every test, also after one that a failed check ended early with its dialog still
// open.
void ReceiptEditorTest::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    // Must follow the reject() calls, since the task would not finish while its dialog is open.
    // The screen goes last because the task was given a pointer to it.
    if (m_showing)
        QCoro::waitFor(std::move(*m_showing));
    m_showing.reset();
    m_screen.reset();
}

ReceiptEditorDialog *ReceiptEditorTest::openEditor(QSize window)
{
    // The size is set first because the dialog takes its own size and layout from the window.
    m_screen->resize(window);
    m_screen->show();
    m_showing.emplace(showReceiptEditor(m_screen.get(), m_receipt));
    ReceiptEditorDialog *editor = openDialog<ReceiptEditorDialog>();
    // A preview that never loads only warns, and the editor is still returned. Tests that need the
    // width check it themselves.
    if (editor && !QTest::qWaitFor([&] { return previewWidth(editor) > 0; }))
        qWarning("the editor's preview never got its width");
    return editor;
}

void ReceiptEditorTest::sizes_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<bool>("compact");
    // The same height of 800 gives 640 side by side and 736 stacked, so the dialog's height
    // depends on the layout too.
    QTest::newRow("1280 x 800: side by side") << QSize(1280, 800) << QSize(1000, 640) << false;
    QTest::newRow("650 wide: stacked") << QSize(650, 800) << QSize(618, 736) << true;
    // A low window is compact even at full width, and the dialog then ends up higher than the
    // window: 320 against 300.
    QTest::newRow("low window: at least 320 high") << QSize(1280, 300) << QSize(1000, 320) << true;
}

void ReceiptEditorTest::sizes()
{
    QFETCH(QSize, window);
    QFETCH(QSize, dialog);
    QFETCH(bool, compact);
    ReceiptEditorDialog *editor = openEditor(window);
    QVERIFY(editor);
    QCOMPARE(editor->size(), dialog);
    QCOMPARE(editor->isCompact(), compact);
    auto *panel = WidgetDriver(editor).find(QStringLiteral("editorPreviewPanel"));
    if (compact) {
        // The same 360 in both compact rows, though the dialog is 736 high in one and 320 in the
        // other.
        QCOMPARE(panel->height(), 360);
        QVERIFY(editor->findChild<QWidget *>(QStringLiteral("editorColumn")));
    } else {
        auto *form = WidgetDriver(editor).find(QStringLiteral("editorForm"));
        QCOMPARE(form->y(), panel->y());
        // Four shares of the width to the form, six to the preview.
        QVERIFY(qAbs(form->width() * 6.0 / panel->width() - 4) < 0.1);
    }
}

void ReceiptEditorTest::chosenFormatIsPreviewedAndPrinted()
{
    RecordingPrintSink sink;
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    // Points from millimetres: 80 / 25.4 * 72 = 226.77, and 58 mm gives 164.41 in the same way.
    QVERIFY(qAbs(previewWidth(editor) - 226.77) < 0.01);
    choose(editor, QStringLiteral("Ticket Térmico (58mm)"));
    // Checked at once, as the choice reaches the receipt directly. The preview is rebuilt later
    // and has to be waited for.
    QCOMPARE(m_receipt.format, ReceiptFormat::Thermal58);
    QTRY_VERIFY(qAbs(previewWidth(editor) - 164.41) < 0.01);
    WidgetDriver(editor).click(QStringLiteral("editorPrint"));
    QTRY_COMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Document"));
    PdfReader printed(sink.files().first().bytes);
    QCOMPARE(printed.pageCount(), 1);
    QVERIFY(qAbs(printed.pageSize().width() - 164.41) < 0.01);
    QVERIFY(editor->isVisible());
}

void ReceiptEditorTest::typedNameIsTrimmedAndPrinted()
{
    RecordingPrintSink sink;
    // Emptied before the editor opens, so the name found in the PDF can only come from the typing.
    m_receipt.clientName = QString();
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    choose(editor, QStringLiteral("Factura Formal (A4)"));
    WidgetDriver(editor).retype(QStringLiteral("editorClientName"),
                                QStringLiteral("  Ana Gómez  "));
    // The spaces at both ends are gone from the stored value, not just from the print.
    QCOMPARE(m_receipt.clientName, QStringLiteral("Ana Gómez"));
    WidgetDriver(editor).click(QStringLiteral("editorPrint"));
    QTRY_COMPARE(sink.files().size(), 1);
    const QString text = PdfReader(sink.files().first().bytes).text();
    QVERIFY(text.contains(QStringLiteral("Ana Gómez")));
    QVERIFY(!text.contains(QStringLiteral("Consumidor Final")));
    QVERIFY(qAbs(PdfReader(sink.files().first().bytes).pageSize().width() - 595.28) < 0.01);
}

void ReceiptEditorTest::clearedClientLeavesTheDocuments()
{
    RecordingPrintSink sink;
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    WidgetDriver driver(editor);
    choose(editor, QStringLiteral("Factura Formal (A4)"));
    driver.input(QStringLiteral("editorClientDocument"))->clear();
    // Nothing waits for this print before the format and name change below. The first file must
    // still be the A4 page with "Juan Pérez", so each print keeps the receipt as it was at its
    // click.
    driver.click(QStringLiteral("editorPrint"));
    choose(editor, QStringLiteral("Ticket Térmico (80mm)"));
    driver.input(QStringLiteral("editorClientName"))->clear();
    driver.find<QPlainTextEdit>(QStringLiteral("editorPolicies"))
        ->setPlainText(QStringLiteral("  Sin cambios  \n"));
    // Trimming also takes the line break at the end.
    QCOMPARE(m_receipt.policies, QStringLiteral("Sin cambios"));
    driver.click(QStringLiteral("editorPrint"));
    QTRY_COMPARE(sink.files().size(), 2);
    const QString a4 = PdfReader(sink.files()[0].bytes).text();
    QVERIFY(a4.contains(QStringLiteral("Juan Pérez")));
    QVERIFY(!a4.contains(QStringLiteral("Doc/NIT:")));
    const QString roll = PdfReader(sink.files()[1].bytes).text();
    QVERIFY(!roll.contains(QStringLiteral("Cliente:")));
    QVERIFY(roll.contains(QStringLiteral("Sin cambios")));
}

void ReceiptEditorTest::sharesUnderTheReceiptsNumber()
{
    RecordingShareSink sink;
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    WidgetDriver(editor).click(QStringLiteral("editorShare"));
    QTRY_COMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("comprobante_57.pdf"));
    QCOMPARE(PdfReader(sink.files().first().bytes).pageCount(), 1);
    QVERIFY(editor->isVisible());
}

void ReceiptEditorTest::printFailureIsToldInRed()
{
    FailingPrintSink sink;
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    WidgetDriver driver(editor);
    driver.click(QStringLiteral("editorPrint"));
    // The message is a fixed start followed by the text of the PrintingError thrown by the sink.
    QTRY_COMPARE(driver.snackText(), QStringLiteral("No se pudo imprimir: sin papel"));
    QCOMPARE(driver.snackKind(), SnackKind::Error);
    QVERIFY(editor->isVisible());
}

void ReceiptEditorTest::fastTypingQueuesOneBuild()
{
    ReceiptEditorDialog *editor = openEditor();
    QVERIFY(editor);
    PdfPreviewPane *preview = editor->preview();
    // Lets the build from opening finish first, or it would be counted among those caused by
    // typing.
    QTRY_VERIFY(!preview->hasPendingBuild());
    const int before = preview->buildCount();
    QLineEdit *name = WidgetDriver(editor).input(QStringLiteral("editorClientName"));
    for (const QChar c : QStringLiteral(" y Sra."))
        QTest::keyClick(name, c.toLatin1());
    // Seven keys have been typed by now and the build they asked for is still waiting. It must
    // then raise the count by one, not by seven.
    QVERIFY(preview->hasPendingBuild());
    QTRY_VERIFY(!preview->hasPendingBuild());
    QCOMPARE(preview->buildCount(), before + 1);
    QTRY_VERIFY(
        PdfReader(preview->shownBytes()).text().contains(QStringLiteral("Juan Pérez y Sra.")));
}

void ReceiptEditorTest::closingLeavesTheSaleAsItWas()
{
    m_screen->resize(1280, 800);
    m_screen->show();
    const Sale sale = sale57();
    // The second round expects the same name again: "Otro", typed in the first, must not have
    // reached the sale.
    for (const QString &expected : {QStringLiteral("Juan Pérez"), QStringLiteral("Juan Pérez")}) {
        QCoro::Task<> showing = showReceiptDialog(m_screen.get(), sampleSettings(), sale);
        ReceiptDialog *dialog = openDialog<ReceiptDialog>();
        QVERIFY(dialog);
        WidgetDriver(dialog).click(QStringLiteral("editReceiptButton"));
        ReceiptEditorDialog *editor = openDialog<ReceiptEditorDialog>();
        QVERIFY(editor);
        WidgetDriver driver(editor);
        QCOMPARE(driver.input(QStringLiteral("editorClientName"))->text(), expected);
        driver.retype(QStringLiteral("editorClientName"), QStringLiteral("Otro"));
        driver.click(QStringLiteral("editorClose"));
        // Only the editor was closed, yet the receipt dialog's task has to end as well, or this
        // would wait on.
        QCoro::waitFor(std::move(showing));
        QVERIFY(!editor->isVisible());
    }
}

QTEST_MAIN(ReceiptEditorTest)
#include "tst_receipt_editor.moc"
