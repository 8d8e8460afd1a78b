// Dialog sizes and the compact-layout test, which follow the window that holds a widget.
#include "ui/WindowMetrics.h"

#include <QTest>
#include <QWidget>

// Checks the sizing functions against fixed sizes, the screen and a real window. Each slot ending
// in _data fills a table that Qt Test feeds row by row to the slot of the same name without the
// suffix. The last test goes through the widget overloads, where the size has to come from the
// top-level window and not from the widget passed in.
class TestWindowMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogWidthClampsTheRequest_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("expected");
        QTest::newRow("fits a wide window") << 1000 << 480.0 << 480.0;
        QTest::newRow("16 free each side below 700") << 500 << 480.0 << 468.0;
        // 300 less 16 on each side leaves 268, so the lower limit of 280 wins over the free space.
        QTest::newRow("never below 280") << 300 << 480.0 << 280.0;
        QTest::newRow("280 even wider than the window") << 200 << 480.0 << 280.0;
        QTest::newRow("40 free each side from 700") << 800 << 900.0 << 720.0;
        QTest::newRow("exactly 700") << 700 << 900.0 << 620.0;
        // The margin changes at 700, so the result jumps: 699 - 32 = 667, while 700 - 80 gives
        // only 620.
        QTest::newRow("just below 700") << 699 << 900.0 << 667.0;
        QTest::newRow("small request") << 1000 << 200.0 << 280.0;
    }
    void dialogWidthClampsTheRequest()
    {
        QFETCH(int, windowWidth);
        QFETCH(double, requested);
        QFETCH(double, expected);
        QCOMPARE(dialogWidth(QSize(windowWidth, 800), requested), expected);
    }

    // A dialog opened without a parent measures against the screen instead of crashing.
    void dialogWithoutParentMeasuresTheScreen()
    {
        const QSize screen = windowSizeOf(nullptr);
        // With an empty screen size both sides below would settle on the same lower limits and
        // agree without proving anything.
        QVERIFY(!screen.isEmpty());
        QCOMPARE(dialogWidth(static_cast<const QWidget *>(nullptr), 400), dialogWidth(screen, 400));
        QCOMPARE(dialogHeight(static_cast<const QWidget *>(nullptr), 0.5), dialogHeight(screen, 0.5));
    }

    void dialogHeightClampsTheFraction_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<double>("expected");
        // The fraction is 0.8 in each row: 300 gives 240 and is raised to 320, 1200 gives 960 and
        // is cut to 900.
        QTest::newRow("at least 320") << 300 << 320.0;
        QTest::newRow("the fraction") << 700 << 560.0;
        QTest::newRow("at most 900") << 1200 << 900.0;
    }
    void dialogHeightClampsTheFraction()
    {
        QFETCH(int, windowHeight);
        QFETCH(double, expected);
        QCOMPARE(dialogHeight(QSize(1000, windowHeight), 0.8), expected);
    }

    void compactBelow700By550_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("compact");
        QTest::newRow("700 x 550") << QSize(700, 550) << false;
        QTest::newRow("699 x 900") << QSize(699, 900) << true;
        QTest::newRow("1400 x 549") << QSize(1400, 549) << true;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << false;
    }
    void compactBelow700By550()
    {
        QFETCH(QSize, window);
        QFETCH(bool, compact);
        QCOMPARE(isCompactWindow(window), compact);
    }

    void widgetsAnswerForTheirWindow()
    {
        QWidget window;
        auto *child = new QWidget(&window);
        // No layout resizes the child, so it stays 100 x 100; measured by itself it would give 280
        // and count as compact.
        child->resize(100, 100);
        window.resize(1000, 600);
        QCOMPARE(dialogWidth(child, 950), 920.0);
        QCOMPARE(isCompactWindow(child), false);
        window.resize(650, 600);
        QCOMPARE(dialogWidth(child, 900), 618.0);
        QCOMPARE(isCompactWindow(child), true);
    }
};

QTEST_MAIN(TestWindowMetrics)
#include "tst_window_metrics.moc"
