// The fiscal error dialog: what it shows, what it copies and when its actions are offered.
#include "support/RecordingClipboard.h"
#include "support/TempHome.h"

#include "fiscal/ArcaDiagnostics.h"
#include "fiscal/screens/FiscalErrorDialog.h"

#include "ui/SnackBar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Finds a button by its object name. findChild gives null when there is none, and the tests rely
// on that to check that an action is not offered, so compare the result with null before clicking
// a button that may be absent.
QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class FiscalErrorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The report and the attempt file outlive a single test. QtTest runs init() before each
        // test function and each data row, so one row's texts cannot show up in the next.
        setLastArcaReport(QString());
        writeArcaAttemptFile(QString());
    }
    void showsAndCopies_data();
    void showsAndCopies();
    void textsAreReadWhenItOpens();
    void saveAsXClosesBeforeItsAction();
    void callersMessageAndFailure_data();
    void callersMessageAndFailure();

private:
    // A member of the test object, so it exists before the first init() writes the attempt file.
    TempHome m_home;
};

void FiscalErrorDialogTest::showsAndCopies_data()
{
    QTest::addColumn<bool>("arcaFailure");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("panel");  // empty: no panel
    QTest::addColumn<QString>("copied"); // empty: no copy button

    // Both texts exist here, yet the dialog must offer neither, because the failure did not come
    // from ARCA.
    QTest::newRow("not from ARCA") << false << "informe" << "intercambio" << "" << "";
    // Copying is still offered without any text: the copy then holds just the heading and the
    // message, with no blank lines before them.
    QTest::newRow("ARCA without texts") << true << "" << "" << ""
                                        << "--- MENSAJE MOSTRADO ---\nNo hubo respuesta";
    // The two texts part ways here: the panel shows the report, while the copy carries the
    // exchange and leaves the report out.
    QTest::newRow("both texts") << true << "informe" << "intercambio" << "informe"
                                << "intercambio\n\n--- MENSAJE MOSTRADO ---\nNo hubo respuesta";
    // With one text missing, the other fills both places. Here "intercambio" is in the panel and
    // in the copy; in the next row "informe" is.
    QTest::newRow("only the exchange") << true << "" << "intercambio" << "intercambio"
                                       << "intercambio\n\n--- MENSAJE MOSTRADO ---\nNo hubo respuesta";
    QTest::newRow("only the report") << true << "informe" << "" << "informe"
                                     << "informe\n\n--- MENSAJE MOSTRADO ---\nNo hubo respuesta";
}

void FiscalErrorDialogTest::showsAndCopies()
{
    QFETCH(bool, arcaFailure);
    QFETCH(QString, report);
    QFETCH(QString, attempt);
    QFETCH(QString, panel);
    QFETCH(QString, copied);

    setLastArcaReport(report);
    writeArcaAttemptFile(attempt);
    RecordingClipboard clipboard;
    QWidget screen;
    screen.resize(900, 700);
    screen.show();
    // An action is passed in each row, so whether saveAsXButton appears below depends on
    // arcaFailure alone.
    FiscalErrorDialog *dialog = openFiscalErrorDialog(&screen, arcaFailure, QStringLiteral("No hubo respuesta"),
                                                      QStringLiteral("No se pudo emitir la factura"),
                                                      [] {});
    QVERIFY(dialog->isModal() && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
             QStringLiteral("No se pudo emitir la factura"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("messageLabel"))->text(), QStringLiteral("No hubo respuesta"));
    QLabel *reportText = dialog->findChild<QLabel *>(QStringLiteral("reportText"));
    // A missing label is compared as an empty text, which is how a row states that there is no
    // panel.
    QCOMPARE(reportText ? reportText->text() : QString(), panel);
    QVERIFY(button(dialog, "understoodButton"));
    QCOMPARE(button(dialog, "saveAsXButton") != nullptr, arcaFailure);

    QPushButton *copy = button(dialog, "copyButton");
    QCOMPARE(copy != nullptr, !copied.isEmpty());
    if (copy) {
        copy->click();
        // Comparing the whole list also proves that one click writes to the clipboard once.
        QCOMPARE(clipboard.copied(), QStringList{copied});
        QVERIFY(dialog->isVisible());
        // The notice is looked up on the screen below, not on the dialog, which stays open after
        // copying.
        QCOMPARE(currentSnackBar(&screen)->text(),
                 QStringLiteral("Diagnóstico técnico copiado. Pegalo en el chat de soporte."));
    }
    if (reportText) {
        // The report starts folded and its heading unfolds it. isVisibleTo() asks about the label
        // relative to the dialog, whatever the state of the windows above.
        QVERIFY(!reportText->isVisibleTo(dialog));
        dialog->findChild<QToolButton *>(QStringLiteral("reportHeading"))->click();
        QVERIFY(reportText->isVisibleTo(dialog));
    }
    button(dialog, "understoodButton")->click();
    QVERIFY(!dialog->isVisible());
}

void FiscalErrorDialogTest::textsAreReadWhenItOpens()
{
    setLastArcaReport(QStringLiteral("primero"));
    writeArcaAttemptFile(QStringLiteral("intercambio primero"));
    RecordingClipboard clipboard;
    QWidget screen;
    screen.show();
    FiscalErrorDialog *dialog = openFiscalErrorDialog(&screen, true, QStringLiteral("Rechazada"), QStringLiteral("Error"));
    setLastArcaReport(QStringLiteral("segundo")); // a CAE request while the dialog is open
    writeArcaAttemptFile(QStringLiteral("intercambio segundo"));
    button(dialog, "copyButton")->click();
    // The copy must hold the texts as they were on opening. Reading them again on the click would
    // give "intercambio segundo".
    QCOMPARE(clipboard.text(), QStringLiteral("intercambio primero\n\n--- MENSAJE MOSTRADO ---\nRechazada"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("reportText"))->text(), QStringLiteral("primero"));
    dialog->close();
}

void FiscalErrorDialogTest::saveAsXClosesBeforeItsAction()
{
    QWidget screen;
    screen.show();
    // Starts as true so that the check below also fails when the action does not run at all.
    bool wasOpen = true;
    QPointer<FiscalErrorDialog> dialog;
    // The action reads the QPointer by reference when the button is clicked, after the assignment
    // has filled it. A dialog that is hidden or already deleted both count as closed.
    dialog = openFiscalErrorDialog(&screen, true, QStringLiteral("ARCA no responde"), QStringLiteral("Error"),
                                   [&] { wasOpen = dialog && dialog->isVisible(); });
    button(dialog, "saveAsXButton")->click();
    QVERIFY(!wasOpen);
    // The dialog may be deleted later from the event loop, so this waits until the QPointer turns
    // null.
    QTRY_VERIFY(!dialog);
}

void FiscalErrorDialogTest::callersMessageAndFailure_data()
{
    QTest::addColumn<bool>("electronic");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("arcaFailure");

    // The "Exception: " prefix is cut from the shown message. With no report left, the word ARCA
    // in the message is what marks the failure.
    QTest::newRow("ARCA named") << true << "Exception: Error de ARCA" << "" << "Error de ARCA" << true;
    // The message does not name ARCA, so the report that is left decides.
    QTest::newRow("a report left") << true << "Sin conexión" << "informe" << "Sin conexión" << true;
    QTest::newRow("neither") << true << "Disco lleno" << "" << "Disco lleno" << false;
    // Both signs are present, but a document that is not electronic cannot have failed at ARCA, so
    // the first argument overrules them.
    QTest::newRow("internal note") << false << "ARCA" << "informe" << "ARCA" << false;
}

void FiscalErrorDialogTest::callersMessageAndFailure()
{
    QFETCH(bool, electronic);
    QFETCH(QString, error);
    QFETCH(QString, report);
    QFETCH(QString, message);
    QFETCH(bool, arcaFailure);

    QCOMPARE(shownErrorMessage(error), message);
    // Takes the expected message, which equals the computed one by now: QCOMPARE leaves the
    // function when the line above does not match.
    QCOMPARE(isArcaFailure(electronic, message, report), arcaFailure);
}

QTEST_MAIN(FiscalErrorDialogTest)
#include "tst_fiscal_error_dialog.moc"
