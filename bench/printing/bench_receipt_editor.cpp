// The receipt editor's preview after a keystroke: build, serialise and show an 80 mm roll of
// 20 lines with a logo.

#include "support/ReceiptSamples.h"

#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/screens/PdfPreviewPane.h"
#include "printing/screens/ReceiptEditorDialog.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The editor and its first preview are made before timing. Each pass then types one letter and
// runs the event loop until the new preview is ready, so any delay before the build starts counts
// as well.
void previewAfterAKeystroke(benchmark::State &state)
{
    QTemporaryDir folder;
    QImage logo(400, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved.
    QPainter(&logo).fillRect(60, 60, 280, 280, QColor(0x15, 0x65, 0xC0));
    const QString logoPath = folder.filePath(QStringLiteral("logo.png"));
    logo.save(logoPath);
    BusinessProfile settings = sampleSettings();
    settings.logoPath = logoPath;
    settings.paperWidth = QStringLiteral("80mm");
    ReceiptData receipt = saleReceiptData(settings, fiscalSale(20));

    QWidget window;
    window.resize(1280, 800);
    ReceiptEditorDialog editor(&window, receipt);
    editor.show();
    PdfPreviewPane *preview = editor.preview();
    auto *name = editor.findChild<QLineEdit *>(QStringLiteral("editorClientName"));
    // Both conditions are needed: while a build is pending, the document may still be the earlier
    // one and already report Ready.
    const auto shownNow = [&] {
        return !preview->hasPendingBuild()
               && preview->document()->status() == QPdfDocument::Status::Ready;
    };
    while (!shownNow())
        QApplication::processEvents();
    int key = 0;
    for (auto _ : state) {
        // Letters run from a to z and start over at key = 26. Nothing clears the field between
        // passes.
        name->insert(QString(QChar(u'a' + key++ % 26)));
        while (!shownNow())
            QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(previewAfterAKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    const BenchClock clock;
    // QApplication keeps references to the count and the array, so these locals must live as long
    // as it does. The real arguments are left for the benchmark library.
    int appArgc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char *appArgv[] = {argv[0], platform, offscreen, nullptr};
    QApplication app(appArgc, appArgv);
    ReceiptFonts::theme();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
