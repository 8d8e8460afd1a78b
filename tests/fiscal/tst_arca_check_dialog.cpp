// "Verificar facturación" as the user sees it against the fake ARCA: the wait, the summary
// and each step with its fix, the copied diagnostic, the portal, a new run, and a dialog
// closed while its checks still run.
#include "ArcaTestFixture.h"

#include "fiscal/screens/ArcaCheckDialog.h"

#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "ui/SnackBar.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The texts the dialog shows once the event loop has shown its new rows, visible ones only.
QStringList shownTexts(QWidget *dialog)
{
    // Qt shows a widget that joins the layout of a visible parent through a queued call. Without
    // this pass isVisible() could still be false for rows just added, and their texts would be
    // missing from the list.
    QCoreApplication::processEvents();
    QStringList texts;
    // The search goes through the whole tree below the dialog and follows the order of child
    // objects, which need not be the order on screen. That is why the tests use contains() and
    // count() and compare no positions.
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

} // namespace

class ArcaCheckDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error()));
    }
    void showsEachStepWithItsFix();
    void summary_data();
    void summary();
    void portalRetryAndClose();
};

void ArcaCheckDialogTest::showsEachStepWithItsFix()
{
    ArcaTestFixture fixture;
    // Point 3 is blocked between two active ones, so one run yields both a failed row and
    // alternatives to suggest. The last number 41 set for it makes the numbering row answer 41 +
    // 1, shown as 00000042.
    fixture.arca().setPointsOfSale({fakePoint(1), fakePoint(3, true), fakePoint(5)});
    fixture.arca().setLastNumber(3, 11, 41);
    RecordingClipboard clipboard;
    QWidget screen;
    screen.resize(1000, 800);
    screen.show();
    ArcaCheckDialog dialog(&screen, readinessSettings());
    dialog.show();

    // These checks must come before the wait below, which turns the event loop until the report is
    // there. While the checks run, retry is on screen but disabled, and copy is hidden because
    // there is no report to copy.
    QVERIFY(dialog.isLoading());
    QVERIFY(shownTexts(&dialog).contains(QStringLiteral("Consultando el estado en ARCA...")));
    auto *retry = dialog.findChild<QPushButton *>(QStringLiteral("retryButton"));
    auto *copy = dialog.findChild<QPushButton *>(QStringLiteral("copyButton"));
    QVERIFY(!retry->isEnabled());
    QVERIFY(!copy->isVisible());

    // The checks finish through the event loop, so this polls instead of testing once. Everything
    // after it may dereference report().
    QTRY_VERIFY(dialog.report());
    const QStringList texts = shownTexts(&dialog);
    QVERIFY(!texts.contains(QStringLiteral("Consultando el estado en ARCA...")));
    QVERIFY(texts.contains(QStringLiteral("Hay pasos pendientes antes de poder facturar.")));
    for (const QString &title :
         {QStringLiteral("Certificado (.crt) y clave (.key)"),
          QStringLiteral("Autenticación con ARCA"), QStringLiteral("Punto de venta 3 habilitado"),
          QStringLiteral("Numeración de comprobantes")})
        QVERIFY2(texts.contains(title), qPrintable(title));
    QVERIFY(texts.contains(QStringLiteral("El punto de venta 3 está bloqueado en ARCA.")));
    QVERIFY(texts.contains(QStringLiteral("Próximo comprobante disponible: 00000042.")));
    // Only the failed row has a fix, and the technical detail stays in the copy.
    QCOMPARE(texts.count(QStringLiteral("Cómo solucionarlo")), 1);
    // The object names count rows from 0: files 0, login 1, point of sale 2, numbering 3. "fix2"
    // therefore belongs to the blocked point of sale.
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("fix2")));
    QVERIFY(texts.contains(
        QStringLiteral("Tenés activos para Web Services: 00001, 00005. Cambiá el número en "
                       "\"Pto. Venta\" de Ajustes → Fiscal.")));
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QStringLiteral("FEParamGetPtosVenta")), qPrintable(text));

    QVERIFY(retry->isEnabled());
    QVERIFY(copy->isVisible());
    QCOMPARE(copy->toolTip(), QStringLiteral("Copiar diagnóstico"));
    QTest::mouseClick(copy, Qt::LeftButton);
    // Comparing with a list of one text also proves that one click copies exactly once.
    QCOMPARE(clipboard.copied(), QStringList{arcaDiagnosticText(*dialog.report())});
    QVERIFY(
        clipboard.text().contains(QStringLiteral("  Detalle técnico: FEParamGetPtosVenta => ")));
    QCOMPARE(currentSnackBar(&dialog)->text(),
             QStringLiteral("Diagnóstico copiado al portapapeles."));
}

void ArcaCheckDialogTest::summary_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("rows");
    QTest::newRow("everything ready") << true << 4;
    // With billing switched off the report holds a single skipped row, which counts as passed, so
    // the same "all ready" summary is expected as with four good rows.
    QTest::newRow("ARCA switched off") << false << 1;
}

void ArcaCheckDialogTest::summary()
{
    QFETCH(bool, enabled);
    QFETCH(int, rows);
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale({fakePoint(3)});
    BusinessProfile profile = readinessSettings();
    profile.enableArcaBilling = enabled;
    ArcaCheckDialog dialog(nullptr, profile);
    dialog.show();
    QTRY_VERIFY(dialog.report());
    QCOMPARE(dialog.report()->results.size(), rows);
    QVERIFY(shownTexts(&dialog).contains(QStringLiteral("Todo listo para facturar en ARCA.")));
    QVERIFY(!shownTexts(&dialog).contains(QStringLiteral("Cómo solucionarlo")));
    // Rows are named from 0, so with 4 rows "result3" must exist and "result4" must not.
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("result%1").arg(rows - 1)));
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("result%1").arg(rows)));
}

void ArcaCheckDialogTest::portalRetryAndClose()
{
    ArcaTestFixture fixture;
    fixture.settings().portalUrl = QUrl(QStringLiteral("https://portal.example/arca"));
    fixture.arca().setPointsOfSale({fakePoint(3)});
    RecordingLinkOpener links;
    // On the heap because the test deletes it itself in the middle of a run.
    auto *dialog = new ArcaCheckDialog(nullptr, readinessSettings());
    dialog->show();
    // The portal is opened before anything has waited for the report, so the button must work
    // during the checks too.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("portalButton")),
                      Qt::LeftButton);
    QCOMPARE(links.opened(), QList<QUrl>{QUrl(QStringLiteral("https://portal.example/arca"))});

    QTRY_VERIFY(dialog->report());
    // The count is taken once the first run is complete, so the difference after the retry is that
    // run's alone: one more request.
    const qsizetype asked =
        fixture.arca().wsfeRequests(QStringLiteral("FEParamGetPtosVenta")).size();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("retryButton")),
                      Qt::LeftButton);
    QVERIFY(dialog->isLoading());
    // The old report has to be gone at once. Otherwise the wait on the next line would succeed
    // with the previous result.
    QVERIFY(!dialog->report());
    QTRY_VERIFY(dialog->report());
    QCOMPARE(fixture.arca().wsfeRequests(QStringLiteral("FEParamGetPtosVenta")).size(), asked + 1);

    // Closed while its checks run: the run ends without touching the dialog.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("retryButton")),
                      Qt::LeftButton);
    QVERIFY(dialog->isLoading());
    delete dialog;
    // Three runs were started: the first, the retry and the one whose dialog was deleted. Each
    // asks for the last number once, so the third request shows that the run went on without its
    // dialog.
    QTRY_COMPARE(fixture.arca().wsfeRequests(QStringLiteral("FECompUltimoAutorizado")).size(),
                 qsizetype(3));
    // A request is counted when it arrives, before its answer has been handled. This pause lets
    // the answer come back while the test still runs, so that a use of the deleted dialog would
    // show up here.
    QTest::qWait(50);
}

QTEST_MAIN(ArcaCheckDialogTest)
#include "tst_arca_check_dialog.moc"
