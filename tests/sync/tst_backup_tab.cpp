// The settings tab "Respaldo" as the user meets it: its layouts, the backup and restore
// buttons with their dialogs, and the factory reset.
#include "BackupTestFixture.h"

#include "support/FixedClock.h"
#include "support/RecordingFileDialogs.h"
#include "support/RecordingRestarter.h"
#include "support/WidgetDriver.h"

#include "sync/screens/BackupTab.h"
#include "sync/screens/SyncSettingsTabs.h"

#include "shell/SettingsScreen.h"

#include "shell/FactoryResetDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/ProgressSpinner.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Works the backup, restore and factory reset buttons of the real settings screen and checks what
// the user is told and what happens to the database files. Recording objects take the place of the
// file dialogs and the restarter, and a fixed clock sets the proposed file name. A test queues a
// dialog answer if it needs one, opens the tab with showTab, clicks through the driver and reads
// the snack bar, the recorded calls or the clients in a file. Work that goes on after a click is
// awaited with the QTRY macros, while modal dialogs are handled by clickWithDialog during the
// click itself.
class TestBackupTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BackupTestFixture> m_f;
    std::unique_ptr<RecordingFileDialogs> m_dialogs;
    std::unique_ptr<RecordingRestarter> m_restarter;
    std::unique_ptr<FixedClock> m_clock;
    // Owns the screen that showTab built. It uses the state of m_f, so it has to go before m_f
    // does.
    std::unique_ptr<QWidget> m_window;
    // Looks for widgets under the root that showTab sets, so a test calls showTab before it uses
    // the driver.
    WidgetDriver m_driver;

    // The settings screen at that size, on its last tab.
    void showTab(QSize size = QSize(900, 550))
    {
        auto screen = std::make_unique<SettingsScreen>(m_f->state());
        screen->resize(size);
        screen->show();
        // Sizes and positions are only dependable once the window is really shown, and the layout
        // test reads them to the pixel.
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // Makes sure that the last index, chosen below, is the backup tab and not another one.
        QCOMPARE(screen->visibleTabKeys().last(), SettingsTabKey::backup);
        screen->tabBar()->setCurrentIndex(screen->tabBar()->count() - 1);
        // Handles what the tab change has posted, such as layout requests, before a test looks at
        // the widgets.
        QCoreApplication::processEvents();
        QVERIFY(screen->findChild<BackupTab *>());
        m_window = std::move(screen);
        m_driver.setRoot(m_window.get());
    }
    QString documentsFile(const QString &name) { return m_f->profile().home().documentsFile(name); }
    // Clicks the button, acting on the modal dialog it opens once it shows.
    template<typename Dialog>
    bool clickWithDialog(const QString &button, const std::function<void(Dialog *)> &act)
    {
        bool shown = false;
        // Set before the click because it has to fire during it, from the event loop that runs
        // while the dialog is open. The action given has to close the dialog, or the click does
        // not come back.
        QTimer::singleShot(0, this, [&] {
            // The cast gives null when no modal widget is open and also when it is of another
            // type. In both cases act is not called and the result is false.
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            shown = dialog != nullptr;
            if (dialog)
                act(dialog);
        });
        m_driver.click(button);
        return shown;
    }

private Q_SLOTS:
    // Once for the whole run and before the first SettingsScreen, since showTab expects the tab
    // among the visible ones.
    void initTestCase() { registerBackupSettingsTab(); }
    void init()
    {
        m_f = std::make_unique<BackupTestFixture>();
        m_dialogs = std::make_unique<RecordingFileDialogs>();
        m_restarter = std::make_unique<RecordingRestarter>();
        // Fixes the proposed name: these microseconds become the 1741176423123 in
        // "backup_brenvol_1741176423123.sqlite".
        m_clock = std::make_unique<FixedClock>(
            DateTime::fromMicrosecondsSinceEpoch(1741176423123456));
    }
    void cleanup()
    {
        // The reverse of the order in init: the window goes first, while everything that its
        // widgets may use still exists, and the fixture last.
        m_window.reset();
        m_clock.reset();
        m_restarter.reset();
        m_dialogs.reset();
        m_f.reset();
    }

    // The wide layout needs both 900 of width and 550 of height; one pixel less in either one
    // gives the narrow layout.
    void wideLayoutSetsTheButtonsSideBySide_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("900x550") << QSize(900, 550) << true;
        QTest::newRow("899x550") << QSize(899, 550) << false;
        QTest::newRow("900x549") << QSize(900, 549) << false;
    }
    void wideLayoutSetsTheButtonsSideBySide()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        showTab(size);
        auto *backup = m_driver.find<QPushButton>(QStringLiteral("saveBackupButton"));
        auto *restore = m_driver.find<QPushButton>(QStringLiteral("restoreBackupButton"));
        auto *reset = m_driver.find<QPushButton>(QStringLiteral("factoryResetButton"));
        QCOMPARE(backup->text(), QStringLiteral("Generar Backup (.sqlite)"));
        QCOMPARE(restore->text(), QStringLiteral("Restaurar Backup (.sqlite)"));
        if (wide) {
            QCOMPARE(backup->y(), restore->y());
            QCOMPARE(backup->width(), restore->width());
            // QRect::right() is x + width - 1, hence the extra 1. With the first button at x 20
            // and 300 wide, right() is 319, and a second button at 336 leaves 336 - 319 - 1 = 16
            // pixels between them.
            QCOMPARE(restore->x() - backup->geometry().right() - 1, 16);
            QCOMPARE(reset->width(), 350);
        } else {
            QCOMPARE(backup->x(), restore->x());
            // The same 16 pixels measured downwards; bottom() is also one less than y + height.
            QCOMPARE(restore->y() - backup->geometry().bottom() - 1, 16);
            QCOMPARE(backup->width(), restore->width());
            QCOMPARE(reset->width(), backup->width());
            // Stacked buttons fill the tab: in a window 899 wide they have to be wider than 799.
            QVERIFY(backup->width() > size.width() - 100);
        }
        for (QLabel *label : m_window->findChild<BackupTab *>()->findChildren<QLabel *>()) {
            // A label that wraps may be narrower than its size hint without losing text; the
            // others have to fit on their line.
            if (label->wordWrap())
                continue;
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
    }

    void aCancelledSaveMakesNoFile()
    {
        showTab();
        // No answer was queued for the dialog, which counts as the user cancelling it.
        m_driver.click(QStringLiteral("saveBackupButton"));
        QCOMPARE(m_dialogs->requests().size(), 1);
        const RecordingFileDialogs::Request request = m_dialogs->requests().first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QStringLiteral("Guardar copia de seguridad"));
        QCOMPARE(QFileInfo(request.start).fileName(),
                 QStringLiteral("backup_brenvol_1741176423123.sqlite"));
        QVERIFY(request.filter.contains(QStringLiteral("(*.sqlite)")));
        // Leaves the event loop time to run, so that a message or a file that came late would be
        // noticed by the checks below.
        QTest::qWait(50);
        QVERIFY(!m_driver.snackBar());
        QVERIFY(!QFile::exists(request.start));
    }

    void aSavedBackupIsToldInGreen()
    {
        // Large enough for a copy of several steps.
        m_f->db().exec(QStringLiteral("CREATE TABLE relleno (datos BLOB)"));
        m_f->db().exec(QStringLiteral("INSERT INTO relleno VALUES (randomblob(12000000))"));
        showTab();
        const QString target = documentsFile(QStringLiteral("respaldo.sqlite"));
        m_dialogs->answer(target);
        m_driver.click(QStringLiteral("saveBackupButton"));
        // Nothing may run the event loop between the click and the two checks of the busy state,
        // or the copy could already have ended.
        auto *backup = m_driver.find<QPushButton>(QStringLiteral("saveBackupButton"));
        // Busy while the copy runs.
        QVERIFY(!backup->isEnabled());
        QVERIFY(backup->findChild<ProgressSpinner *>()->isVisible());
        // Runs the event loop, which lets the copy go on, until the message appears or the macro's
        // time is up.
        QTRY_VERIFY(m_driver.snackBar());
        QCOMPARE(m_driver.snackText(), QStringLiteral("Copia de seguridad guardada en:\n") + target);
        QCOMPARE(m_driver.snackKind(), SnackKind::Success);
        QCOMPARE(m_driver.snackBar()->duration(), std::chrono::milliseconds(5000));
        QVERIFY(backup->isEnabled());
        QCOMPARE(BackupTestFixture::clientNames(target), QStringList{QStringLiteral("Original")});
    }

    void aFailedBackupIsToldInRed()
    {
        showTab();
        // A folder that does not exist, so the backup fails while the database itself is in order.
        m_dialogs->answer(QStringLiteral("/no/existe/respaldo.sqlite"));
        m_driver.click(QStringLiteral("saveBackupButton"));
        QTRY_VERIFY(m_driver.snackBar());
        QVERIFY2(m_driver.snackText().startsWith(QStringLiteral("Error al crear backup: ")),
                 qPrintable(m_driver.snackText()));
        QCOMPARE(m_driver.snackKind(), SnackKind::Error);
    }

    void restoreAsksForAFileAndAConfirmation()
    {
        showTab();
        const QString copy = documentsFile(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(copy, QStringLiteral("De la copia"));

        // A cancelled file dialog asks nothing more.
        m_driver.click(QStringLiteral("restoreBackupButton"));
        QCOMPARE(m_dialogs->requests().size(), 1);
        QVERIFY(!m_dialogs->requests().first().save);
        QCOMPARE(m_dialogs->requests().first().title,
                 QStringLiteral("Seleccionar archivo de recuperación (.sqlite)"));

        // A cancelled confirmation changes nothing.
        m_dialogs->answer(copy);
        QString text;
        // The text starts as the dialog's title and grows by " cortado: " and the label's text for
        // each label that needs more height than it has. Comparing it with the bare title
        // therefore checks the title and that no label is cut off, and a failure names the label.
        QVERIFY(clickWithDialog<ConfirmDialog>(QStringLiteral("restoreBackupButton"),
                                               [&](ConfirmDialog *dialog) {
                                                   text = dialog->windowTitle();
                                                   for (QLabel *label :
                                                        dialog->findChildren<QLabel *>()) {
                                                       if (label->heightForWidth(label->width())
                                                           > label->height())
                                                           text += QStringLiteral(" cortado: ")
                                                                   + label->text();
                                                   }
                                                   dialog->cancelButton()->click();
                                               }));
        QCOMPARE(text, QStringLiteral("¡ADVERTENCIA CRÍTICA!"));
        QTest::qWait(50);
        // No exit was asked for, and the profile file, read on a connection of its own, still
        // holds the client it had.
        QVERIFY(m_restarter->exitCodes().isEmpty());
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList{QStringLiteral("Original")});

        // "Restaurar y Cerrar" replaces the database and ends the process.
        m_dialogs->answer(copy);
        QVERIFY(clickWithDialog<ConfirmDialog>(QStringLiteral("restoreBackupButton"),
                                               [](ConfirmDialog *dialog) {
                                                   QCOMPARE(dialog->confirmButton()->text(),
                                                            QStringLiteral("Restaurar y Cerrar"));
                                                   dialog->confirmButton()->click();
                                               }));
        // The restore goes on after the dialog has closed, so the exit is awaited. The list has to
        // hold exactly one exit, with code 0.
        QTRY_COMPARE(m_restarter->exitCodes(), QList<int>{0});
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList{QStringLiteral("De la copia")});
    }

    void aRefusedFileIsToldInRed()
    {
        showTab();
        const QString text = documentsFile(QStringLiteral("notas.sqlite"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("esto no es una base de datos");
        // Closing writes the buffered text out, so the restore finds the content on disk.
        file.close();
        m_dialogs->answer(text);
        // The dialog appears even for this file: its content is judged only after the user has
        // confirmed. The name ends in .sqlite, so it is the content that gets it refused.
        QVERIFY(clickWithDialog<ConfirmDialog>(QStringLiteral("restoreBackupButton"),
                                               [](ConfirmDialog *dialog) {
                                                   dialog->confirmButton()->click();
                                               }));
        QTRY_VERIFY(m_driver.snackBar());
        QVERIFY2(m_driver.snackText().startsWith(
                     QStringLiteral("El archivo elegido no es una copia de seguridad válida: ")),
                 qPrintable(m_driver.snackText()));
        QCOMPARE(m_driver.snackKind(), SnackKind::Error);
        QVERIFY(m_restarter->exitCodes().isEmpty());
        // After a refusal the program keeps running and the user can try another file.
        QVERIFY(m_driver.find<QPushButton>(QStringLiteral("restoreBackupButton"))->isEnabled());
    }

    void factoryResetNeedsTheRightPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong") << "otra-clave";
        QTest::newRow("empty") << "";
    }
    void factoryResetNeedsTheRightPassword()
    {
        QFETCH(QString, password);
        showTab();
        // Taken after the screen has opened, so that anything written while opening it does not
        // count as a change made by the reset.
        const qint64 changes = m_f->totalChanges();
        QVERIFY(clickWithDialog<FactoryResetDialog>(
            QStringLiteral("factoryResetButton"), [&](FactoryResetDialog *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("factoryResetPassword"))
                    ->setText(password);
                dialog->findChild<QPushButton *>(QStringLiteral("factoryResetConfirm"))->click();
            }));
        // Read without waiting: the refusal is already on show when the click returns.
        QCOMPARE(m_driver.snackText(),
                 QStringLiteral("Contraseña incorrecta. No se realizó ningún cambio."));
        QCOMPARE(m_driver.snackKind(), SnackKind::Error);
        QCOMPARE(m_f->totalChanges(), changes);
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList{QStringLiteral("Original")});
    }
};

// Widgets need the QApplication that this macro creates; the guiless one would not do.
QTEST_MAIN(TestBackupTab)
#include "tst_backup_tab.moc"
