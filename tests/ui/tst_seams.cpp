// The file dialogs and clipboard seams: the recording fakes that tests install, and the
// system clipboard behind the real one.
#include "support/RecordingClipboard.h"
#include "support/RecordingFileDialogs.h"

#include <QApplication>
#include <QTest>

class TestSeams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fake lives in an inner block so that its destructor has run by the last check, which
    // looks at what FileDialogs::instance() gives afterwards.
    void fileDialogsRecordAndAnswerInTurn()
    {
        {
            RecordingFileDialogs dialogs;
            // Compares addresses: constructing the fake is enough to make it the instance, with no
            // separate install call.
            QCOMPARE(&FileDialogs::instance(), &dialogs);
            dialogs.answer(QStringLiteral("/tmp/productos.csv"));
            QCOMPARE(FileDialogs::instance().openFile(nullptr, QStringLiteral("Importar CSV"), QStringLiteral("/tmp"),
                                                      QStringLiteral("Archivos CSV (*.csv)")),
                     std::optional<QString>(QStringLiteral("/tmp/productos.csv")));
            // No answer left: the dialog is cancelled.
            QCOMPARE(FileDialogs::instance().saveFile(nullptr, QStringLiteral("Guardar catálogo"),
                                                      QStringLiteral("/tmp/catalogo.pdf"), QStringLiteral("PDF (*.pdf)")),
                     std::nullopt);
            // The cancelled save counts as a request too, so what was asked is recorded whether or
            // not an answer was waiting.
            QCOMPARE(dialogs.requests().size(), 2);
            const RecordingFileDialogs::Request &open = dialogs.requests().at(0);
            QVERIFY(!open.save);
            QCOMPARE(open.title, QStringLiteral("Importar CSV"));
            QCOMPARE(open.start, QStringLiteral("/tmp"));
            QCOMPARE(open.filter, QStringLiteral("Archivos CSV (*.csv)"));
            const RecordingFileDialogs::Request &save = dialogs.requests().at(1);
            QVERIFY(save.save);
            QCOMPARE(save.start, QStringLiteral("/tmp/catalogo.pdf"));
        }
        // dynamic_cast on a pointer gives null for another type, so this holds only if the desktop
        // dialogs are the instance again once the fake is gone.
        QVERIFY(dynamic_cast<DesktopFileDialogs *>(&FileDialogs::instance()));
    }

    void clipboardRecordsWhatIsCopied()
    {
        {
            RecordingClipboard clipboard;
            // The fake starts empty, whatever the system clipboard holds at that moment.
            QCOMPARE(Clipboard::instance().text(), QString());
            Clipboard::instance().setText(QStringLiteral("https://kiosco.tienda.test"));
            Clipboard::instance().setText(QStringLiteral("RST-1767225600-abc"));
            // Both copies are kept in order, while text() gives only the latest, as a clipboard
            // does.
            QCOMPARE(clipboard.copied(), QStringList({QStringLiteral("https://kiosco.tienda.test"),
                                                      QStringLiteral("RST-1767225600-abc")}));
            QCOMPARE(Clipboard::instance().text(), QStringLiteral("RST-1767225600-abc"));
        }
        QVERIFY(dynamic_cast<SystemClipboard *>(&Clipboard::instance()));
    }

    // No fake is installed here, so the text goes through the system clipboard and replaces what
    // it held. The accented letters show that more than ASCII survives the round trip.
    void systemClipboardKeepsTheText()
    {
        Clipboard::instance().setText(QStringLiteral("Ñandú 123"));
        QCOMPARE(Clipboard::instance().text(), QStringLiteral("Ñandú 123"));
    }
};

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
