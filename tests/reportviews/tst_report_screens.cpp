// The report screens over a profile database: the shared period bar, the reports screen's
// states, actions, widths and a cashier's figures, the projection tab's tiles, the VAT page
// and the print dialog.
#include "ReportsFixture.h"

#include "support/RecordingFileDialogs.h"
#include "support/RecordingShareSink.h"

#include "app/ShellState.h"
#include "reports/ReportPeriodState.h"
#include "reports/SalesChanges.h"
#include "reports/screens/HistoricalSections.h"
#include "reports/screens/ProjectionView.h"
#include "reports/screens/ReportKpiTile.h"
#include "reports/screens/ReportPdfDialog.h"
#include "reports/screens/ReportPeriodBar.h"
#include "reports/screens/ReportsScreen.h"
#include "reports/screens/ReportsState.h"
#include "reports/screens/VatReportScreen.h"
#include "ui/SnackBar.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one look
// the same to the caller.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The clock every fixture starts with. The current month therefore runs from 1 to 20 March 2026,
// and the sales made below, dated 10 March, fall inside it. Moving this date moves the ranges and
// totals the tests expect.
const DateTime kNow = DateTime::fromLocal(2026, 3, 20, 12, 0, 0);

// The sign of the total makes a sale or a credit note. For -121 the quantity is -1 and the unit
// price stays positive at 121, while the subtotal and the total carry the minus. The one item is
// always taxed at 21, which the VAT test's figures rest on.
Sale sale(double total, std::optional<qint64> seller, const QString &letter = QStringLiteral("B"))
{
    Sale s = initSale();
    s.date = DateTime::fromLocal(2026, 3, 10, 10, 0, 0);
    s.total = total;
    s.paymentMethod = QStringLiteral("Efectivo");
    s.sellerId = seller;
    s.invoiceLetter = letter;
    SaleItem item = initSaleItem();
    item.productName = QStringLiteral("Yerba");
    item.quantity = total < 0 ? -1 : 1;
    item.unitPrice = std::abs(total);
    item.subtotal = total;
    item.vatRate = 21;
    s.items = {item};
    return s;
}

ReportPeriodBar::CustomLabel dates = ReportPeriodBar::CustomLabel::Dates;

} // namespace

class ReportScreensTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test function and each data row, so a test may drop the Sale table or
    // change the current user without touching the next one.
    std::unique_ptr<ReportsFixture> m_f;

    // Finds a tile by its place in the order findChildren returns, so a tile added before it
    // shifts the index. The index must exist, since at() does not tolerate one out of range.
    QString tileValue(const QWidget *root, int index) const
    {
        return root->findChildren<ReportKpiTile *>().at(index)->value();
    }

    // Shows the screen and lets its queued work run. A failed QVERIFY in here records the failure
    // but returns only from this helper, so the calling test still goes on to its next line.
    void settle(QWidget *screen)
    {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QCoreApplication::processEvents();
        // The second round gives a turn to work that was queued during the first.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<ReportsFixture>(kNow); }
    void cleanup() { m_f.reset(); }

    void periodBarsShareThePeriod()
    {
        // Keeps the initial range passed to each picker call, so the test can tell what the bar
        // proposes.
        QList<ReportDateRange> offered;
        std::optional<ReportDateRange> answer = ReportDateRange{QDate(2026, 3, 5),
                                                                QDate(2026, 4, 12)};
        // Stands in for the date dialog. It captures by reference, so both bars log to the same
        // list, and changing the answer later changes what the next click gets.
        const auto picker = [&](QWidget *, QDate, ReportDateRange initial, QDate) {
            offered.append(initial);
            return answer;
        };
        ReportPeriodBar reports(m_f->period, dates, nullptr, picker);
        ReportPeriodBar vat(m_f->period, ReportPeriodBar::CustomLabel::Parenthesised, nullptr,
                            picker);
        auto *custom = reports.findChild<QPushButton *>(QStringLiteral("periodCustom"));
        auto *vatCustom = vat.findChild<QPushButton *>(QStringLiteral("periodCustom"));
        // The month is the chosen segment before anything is clicked.
        QVERIFY(vat.findChild<QPushButton *>(QStringLiteral("periodSegment_Mes"))->isChecked());

        QTest::mouseClick(custom, Qt::LeftButton);
        // The proposal is the range of the period in force, and a running month ends today: 1 to
        // 20 March, not 31 March.
        QCOMPARE(offered.first(), (ReportDateRange{QDate(2026, 3, 1), QDate(2026, 3, 20)}));
        QCOMPARE(custom->text(), QStringLiteral("05/03 - 12/04"));
        // Only the first bar was clicked, yet the second shows the new dates too, because both
        // follow the same period object. They differ just in how the label is written.
        QCOMPARE(vatCustom->text(), QStringLiteral("Personalizado (05/03 - 12/04)"));
        // With a custom period in force no preset may stay checked. The custom button is left out
        // of the loop as it is the one that stands for the period.
        for (QPushButton *segment : vat.findChildren<QPushButton *>()) {
            if (segment != vatCustom)
                QVERIFY(!segment->isChecked());
        }

        // A dismissed picker leaves the period.
        answer.reset();
        QTest::mouseClick(vatCustom, Qt::LeftButton);
        QCOMPARE(m_f->period.value(), customReportPeriod(QDate(2026, 3, 5), QDate(2026, 4, 12)));

        // Choosing a preset on one bar must drop the custom dates as well as change the kind.
        // Otherwise the old range would linger behind the month, and the other bar would keep
        // showing it.
        QTest::mouseClick(vat.findChild<QPushButton *>(QStringLiteral("periodSegment_Mes")),
                          Qt::LeftButton);
        QCOMPARE(m_f->period.value().kind, ReportPeriodKind::thisMonth);
        QVERIFY(!m_f->period.value().from);
        QCOMPARE(custom->text(), QStringLiteral("Personalizado"));
        QVERIFY(reports.findChild<QPushButton *>(QStringLiteral("periodSegment_Mes"))->isChecked());
        QCOMPARE(ReportPeriodBar::customButtonText(
                     customReportPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31)),
                     ReportPeriodBar::CustomLabel::Parenthesised),
                 QStringLiteral("Personalizado (01/03 - 31/03)"));
    }

    void reportsScreenStatesAndActions()
    {
        m_f->shell.profile().store(sale(150, std::nullopt));
        // The projection is not under test here, so its calculation just returns an empty result.
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        screen.resize(1280, 900);
        // Shown without settle(), whose event rounds could carry the screen past the loading state
        // that is checked next.
        screen.show();
        auto *csv = screen.findChild<QToolButton *>(QStringLiteral("reportsCsv"));
        auto *print = screen.findChild<QToolButton *>(QStringLiteral("reportsPrint"));
        auto *refresh = screen.findChild<QToolButton *>(QStringLiteral("reportsRefresh"));
        // The loading state first; the figures on the next turn.
        QVERIFY(!csv->isVisible() && !print->isVisible() && refresh->isVisible());
        // QTRY_VERIFY runs the event loop while it waits, which is what lets the queued
        // calculation finish.
        QTRY_VERIFY(csv->isVisible());
        QVERIFY(print->isVisible());
        QCOMPARE(tileValue(screen.sections(), 0), QStringLiteral("$150.00"));

        // Without its table the next calculation fails, which is the way this test reaches the
        // error state.
        m_f->shell.db().exec(QStringLiteral("DROP TABLE Sale"));
        QTest::mouseClick(refresh, Qt::LeftButton);
        auto *error = screen.findChild<QLabel *>(QStringLiteral("reportsError"));
        QTRY_VERIFY(error->isVisible());
        QVERIFY2(error->text().startsWith(QStringLiteral("Error al calcular: ")),
                 qPrintable(error->text()));
        // After an error there is nothing to export, but refresh stays so the user can try again.
        QVERIFY(!csv->isVisible() && !print->isVisible() && refresh->isVisible());
    }

    void exportsFromTheScreens()
    {
        m_f->shell.profile().store(sale(150, std::nullopt));
        RecordingFileDialogs dialogs;
        RecordingShareSink sink;
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        settle(&screen);
        auto *csv = screen.findChild<QToolButton *>(QStringLiteral("reportsCsv"));
        QTRY_VERIFY(csv->isVisible());

        const QString path = m_f->home.documentsFile(QStringLiteral("rentabilidad.csv"));
        // The answer must be set before the click, as the export asks for its path while the click
        // is handled. The file is then checked at once, without waiting.
        dialogs.answer(path);
        QTest::mouseClick(csv, Qt::LeftButton);
        QVERIFY(QFile::exists(path));
        QCOMPARE(currentSnackBar(&screen)->text(),
                 QStringLiteral("Reporte guardado exitosamente en: ") + path);
        QCOMPARE(currentSnackBar(&screen)->kind(), SnackKind::Success);

        QTest::mouseClick(screen.findChild<QToolButton *>(QStringLiteral("reportsPrint")),
                          Qt::LeftButton);
        // The dialog is found as a child of the screen after the click has returned, so opening it
        // must not block the caller.
        auto *dialog = screen.findChild<ReportPdfDialog *>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("reportPdfGenerate")),
                          Qt::LeftButton);
        // Unlike the CSV, the PDF may reach the sink on a later turn of the event loop, hence the
        // retrying check.
        QTRY_COMPARE(sink.files().size(), 1);
        // The kind was left at the dialog's first choice, which gives this name. Only the start is
        // compared, so the rest of the file name is free to vary.
        QVERIFY(sink.files().first().name.startsWith(
            QStringLiteral("Informe_Rentabilidad_y_Márgenes_")));

        VatReportScreen page(*m_f->reports, m_f->period);
        settle(&page);
        auto *book = page.findChild<QPushButton *>(QStringLiteral("vatBookCsv"));
        QTRY_VERIFY(book->isVisible());
        const QString bookPath = m_f->home.documentsFile(QStringLiteral("libro.csv"));
        dialogs.answer(bookPath);
        QTest::mouseClick(book, Qt::LeftButton);
        QCOMPARE(currentSnackBar(&page)->text(),
                 QStringLiteral("Libro IVA Ventas guardado en: ") + bookPath);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("vatReportPdf")),
                          Qt::LeftButton);
        // The sink keeps what it got earlier, so the VAT report is the second file and the last in
        // the list.
        QTRY_COMPARE(sink.files().size(), 2);
        QVERIFY(sink.files().last().name.startsWith(
            QStringLiteral("Informe_Libro_IVA_Ventas_y_Débito_Fiscal_")));

        // A book that cannot be read is told, after the place was chosen; the file there stays.
        const QByteArray written = fileBytes(bookPath);
        // The page already shows its figures. Dropping the table now makes only the reading for
        // the next export fail.
        m_f->shell.db().exec(QStringLiteral("DROP TABLE Sale"));
        dialogs.answer(bookPath);
        QTest::mouseClick(book, Qt::LeftButton);
        QTRY_VERIFY2(currentSnackBar(&page)->text().startsWith(
                         QStringLiteral("No se pudo generar el Libro IVA Ventas: ")),
                     qPrintable(currentSnackBar(&page)->text()));
        // The same path was chosen again, so a failed export must not empty or replace the book
        // written before. This breaks if the target is opened for writing before the sales are
        // read.
        QCOMPARE(fileBytes(bookPath), written);
    }

    void aCashierSeesHisOwnSales()
    {
        const User cashier = m_f->shell.addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"),
                                                QStringLiteral("1234"));
        m_f->shell.profile().store(sale(100, cashier.id));
        // An id other than the cashier's stands for another seller. The three amounts differ so
        // that each total shows which sales were counted.
        m_f->shell.profile().store(sale(50, cashier.id + 1));
        m_f->shell.profile().store(sale(7, std::nullopt));
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        settle(&screen);
        // Before the cashier is the current user all three count: 100 + 50 + 7 = 157.
        QTRY_COMPARE(tileValue(screen.sections(), 0), QStringLiteral("$157.00"));
        m_f->shell.state().currentUser().set(cashier);
        // The other seller's 50 drops out, while the sale with no seller still counts: 100 + 7 =
        // 107. The user change alone brings the new figure, with no click on refresh.
        QTRY_COMPARE(tileValue(screen.sections(), 0), QStringLiteral("$107.00"));
    }

    // A change in the sales discards the held figures, and a hidden screen does not work them out
    // again until it is shown.
    void hiddenScreensComputeWhenShownAgain()
    {
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        settle(&screen);
        QTRY_VERIFY(m_f->reports->analytics().held());
        screen.hide();
        m_f->shell.profile().store(sale(80, std::nullopt));
        Q_EMIT SalesChanges::instance().changed();
        // Gives a hidden screen the chance to recompute, so the next check would catch figures
        // filled in again too early.
        QCoreApplication::processEvents();
        QVERIFY(!m_f->reports->analytics().held());
        screen.show();
        QTRY_COMPARE(tileValue(screen.sections(), 0), QStringLiteral("$80.00"));
    }

    void wideFromEightHundred_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two rows sit on either side of the limit, and 800 itself already counts as wide.
        QTest::newRow("799") << 799 << false;
        QTest::newRow("800") << 800 << true;
    }
    void wideFromEightHundred()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        CashflowProjectionState projection({}, [] { return CashflowProjection(); });
        ReportsScreen screen(m_f->reports->analytics(), m_f->period, projection);
        screen.resize(width, 700);
        settle(&screen);
        QCOMPARE(screen.isWide(), wide);
    }

    void projectionTiles_data()
    {
        QTest::addColumn<double>("incoming");
        QTest::addColumn<double>("outgoing");
        QTest::addColumn<QStringList>("values");
        // The colour travels as an int, so the column needs no metatype for TileColor.
        QTest::addColumn<int>("netColor");
        // The outgoing tile writes its minus even for zero, and a net of exactly zero takes the
        // same colour as a positive one would not need to prove: teal, not orange.
        QTest::newRow("nothing pending")
            << 0.0 << 0.0
            << QStringList{QStringLiteral("$0.00"), QStringLiteral("-$0.00"),
                           QStringLiteral("$0.00")}
            << int(TileColor::Teal);
        // The net is 1000 - 1500 = -500, and being below zero it turns the last tile orange.
        QTest::newRow("negative net")
            << 1000.0 << 1500.0
            << QStringList{QStringLiteral("$1000.00"), QStringLiteral("-$1500.00"),
                           QStringLiteral("-$500.00")}
            << int(TileColor::Orange);
    }
    void projectionTiles()
    {
        QFETCH(double, incoming);
        QFETCH(double, outgoing);
        QFETCH(QStringList, values);
        QFETCH(int, netColor);
        CashflowProjectionState projection({}, [=] {
            return CashflowProjection{incoming, outgoing, incoming - outgoing, {}};
        });
        ProjectionView view(projection);
        // 732 leaves 700 for the tiles, the widest space that still gives two a line: (700 - 12) /
        // 2 = 344.
        view.resize(732, 600);
        view.show();
        QStringList shown;
        for (const ReportKpiTile *tile : view.tiles())
            shown << tile->value();
        QCOMPARE(shown, values);
        QCOMPARE(int(view.tiles().last()->tileColor()), netColor);
        QCOMPARE(view.tiles().first()->width(), 344); // 700 available: two a line
    }

    void vatPageFollowsTheSales()
    {
        VatReportScreen page(*m_f->reports, m_f->period);
        page.resize(1000, 900);
        settle(&page);
        QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("vatEmpty")));
        // Both export buttons are there even when the period has no sales.
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("vatBookCsv")));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("vatReportPdf")));

        // An internal credit note written elsewhere (an annulment in the history tab) shows here.
        m_f->shell.profile().store(sale(-121, std::nullopt, QStringLiteral("NC-B")));
        Q_EMIT SalesChanges::instance().changed();
        // The page was empty a moment ago, so the tiles can appear only if it listens to the
        // signal and reloads.
        QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("vatTiles")));
        QStringList chips;
        for (const QLabel *chip : page.findChildren<QLabel *>(QStringLiteral("vatReceiptChip")))
            chips << chip->text();
        QCOMPARE(chips, QStringList{QStringLiteral("Nota de Crédito X: 1")});
        // The price includes the tax: 121 at 21% is 100 net plus 21 VAT, and the credit note turns
        // it negative.
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("vatValue_IVA NETO A PAGAR"))->text(),
                 QStringLiteral("-$21.00"));
    }

    void vatShares_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("period");
        QTest::addColumn<QString>("share");
        // The share is the rate's VAT over the period's: 125 / 200 = 62.5%.
        QTest::newRow("part") << 125.0 << 200.0 << QStringLiteral("62.5%");
        // A period of zero must not be divided by, so the share is written as zero.
        QTest::newRow("net zero") << 0.0 << 0.0 << QStringLiteral("0.0%");
        // The plain quotient would be 100%, but a period that is not positive has no meaningful
        // share and also reads 0.0%.
        QTest::newRow("credit notes only") << -21.0 << -21.0 << QStringLiteral("0.0%");
    }
    void vatShares()
    {
        QFETCH(double, rate);
        QFETCH(double, period);
        QFETCH(QString, share);
        QCOMPARE(vatShareText(rate, period), share);
    }

    void printDialogOffersFiveKinds()
    {
        ReportPdfDialog dialog;
        auto *kinds = dialog.findChild<QComboBox *>(QStringLiteral("reportPdfKind"));
        // The tests pin the order as well as the count, since the first entry is the default and
        // the last is looked up by index 4.
        QCOMPARE(kinds->count(), 5);
        QCOMPARE(dialog.selectedKind(), QStringLiteral("Rentabilidad y Márgenes"));
        QCOMPARE(kinds->itemText(4), QStringLiteral("Ranking de Proveedores"));
    }
};

// The Q_OBJECT class is declared in this source file, so its moc output has to be included here,
// after the class, for the meta-object code to be built.
QTEST_MAIN(ReportScreensTest)
#include "tst_report_screens.moc"
