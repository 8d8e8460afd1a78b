// Windows kept inside the screen's available area: the geometry rule, and dialogs and windows
// shown larger than the screen.
#include "ui/ScreenFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

class TestScreenFit : public QObject
{
    Q_OBJECT

private:
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private Q_SLOTS:
    void initTestCase() { installScreenFit(); }

    void fittedGeometry_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        // A 1366×768 screen, windows with a 32 px title bar and 4 px borders.
        QTest::newRow("fits: unchanged")
            << QRect(100, 100, 400, 300) << QSize() << QRect(100, 100, 400, 300);
        QTest::newRow("taller than the screen, centred")
            << QRect(283, -16, 800, 800) << QSize() << QRect(283, 32, 800, 732);
        QTest::newRow("larger both ways")
            << QRect(0, 0, 1600, 900) << QSize() << QRect(4, 32, 1358, 732);
        QTest::newRow("the main window's first size")
            << QRect(43, 0, 1280, 800) << QSize(360, 420) << QRect(43, 32, 1280, 732);
        QTest::newRow("off the right edge")
            << QRect(1200, 100, 400, 300) << QSize() << QRect(962, 100, 400, 300);
        QTest::newRow("above the top edge")
            << QRect(100, -50, 400, 300) << QSize() << QRect(100, 32, 400, 300);
        QTest::newRow("a minimum taller than the room keeps its top on screen")
            << QRect(0, 0, 600, 900) << QSize(600, 850) << QRect(4, 32, 600, 850);
    }
    void fittedGeometry()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        QCOMPARE(
            fittedWindowGeometry(geometry, QMargins(4, 32, 4, 4), QRect(0, 0, 1366, 768), minimum),
            expected);
    }

    void aPanelTakesItsPartOfTheScreen()
    {
        // A task bar of 40 px at the top: the window starts below it.
        QCOMPARE(fittedWindowGeometry(QRect(0, 0, 1000, 900), QMargins(0, 30, 0, 0),
                                      QRect(0, 40, 1366, 728), QSize()),
                 QRect(0, 70, 1000, 698));
    }

    // A dialog resized to more than the screen opens inside it; its long form scrolls.
    void aLongDialogOpensInsideTheScreenAndScrolls()
    {
        QDialog dialog;
        auto *scroll = new QScrollArea(&dialog);
        scroll->setWidgetResizable(true);
        auto *form = new QWidget;
        form->setMinimumSize(300, 3000);
        scroll->setWidget(form);
        (new QVBoxLayout(&dialog))->addWidget(scroll);
        dialog.resize(available().size() + QSize(400, 400));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(available().contains(dialog.frameGeometry()));
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    }

    // A plain window placed off the screen is moved in.
    void aPlacedWindowIsMovedIn()
    {
        QWidget window;
        window.resize(300, 200);
        window.move(available().right() - 50, available().top() + 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(available().contains(window.frameGeometry()));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
