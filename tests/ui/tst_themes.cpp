// The theme presets, their application to the whole program, and the holder of the theme name.

#include "ui/StyledTextField.h"
#include "ui/Theme.h"
#include "ui/ThemeNameState.h"
#include "ui/ThemeStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

// The applied theme belongs to the QApplication and outlasts the test that set it, so each test
// that looks at widgets applies its own theme first and does not depend on the order of the tests.
class TestThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The colours are QRgb values written 0xAARRGGBB. They are compared with rgba(), so a colour
    // that lost its full opacity fails as well as one with a wrong hue.
    void presetsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QRgb>("primary");
        QTest::addColumn<QRgb>("page");
        QTest::addColumn<QRgb>("bar");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Claro") << "Claro" << "Claro" << 0xFF2563EBu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
        QTest::newRow("Oscuro") << "Oscuro" << "Oscuro" << 0xFFFFC107u << 0xFF121212u << 0xFF1E1E1Eu << true;
        QTest::newRow("Océano") << "Océano" << "Océano" << 0xFF00B4D8u << 0xFF0A192Fu << 0xFF112240u << true;
        QTest::newRow("Bosque") << "Bosque" << "Bosque" << 0xFF15803Du << 0xFFF7FDF9u << 0xFF14532Du << false;
        QTest::newRow("Dorado & Azul") << "Dorado & Azul" << "Dorado & Azul" << 0xFF1E40AFu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
        QTest::newRow("Azul & Oro") << "Azul & Oro" << "Azul & Oro" << 0xFF1E40AFu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
        // Case is ignored but accents are not: "claro" finds its preset, while "Oceano" is an
        // unknown name and gets Claro, as an empty name does.
        QTest::newRow("lower case") << "claro" << "Claro" << 0xFF2563EBu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
        QTest::newRow("no accent") << "Oceano" << "Claro" << 0xFF2563EBu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
        QTest::newRow("empty") << "" << "Claro" << 0xFF2563EBu << 0xFFF8FAFCu << 0xFF1E3A8Au << false;
    }
    void presetsByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, preset);
        QFETCH(QRgb, primary);
        QFETCH(QRgb, page);
        QFETCH(QRgb, bar);
        QFETCH(bool, dark);
        const Theme theme = themeForPreset(name);
        QCOMPARE(theme.name, preset);
        QCOMPARE(theme.primary.rgba(), primary);
        QCOMPARE(theme.pageBackground.rgba(), page);
        QCOMPARE(theme.barBackground.rgba(), bar);
        QCOMPARE(theme.dark, dark);
        // Not a column of the table because it is the same for each row: opaque white on the bar,
        // in light and dark presets alike.
        QCOMPARE(theme.barForeground.rgba(), 0xFFFFFFFFu);
    }

    void swatchGivesItsShade200()
    {
        // Material green, 50 to 900.
        const ColorSwatch green{{QColor(0xE8F5E9), QColor(0xC8E6C9), QColor(0xA5D6A7), QColor(0x81C784),
                                 QColor(0x66BB6A), QColor(0x4CAF50), QColor(0x43A047), QColor(0x388E3C),
                                 QColor(0x2E7D32), QColor(0x1B5E20)}};
        // The swatch runs 50, 100, 200 and so on, so shade 200 is the third entry, at index 2.
        QCOMPARE(colorShade200(green), QColor(0xA5D6A7));
    }

    // The two presets keep different names, so the Theme values are not compared whole. What must
    // match is what they produce: the style sheet text and the palette.
    void goldAndBlueNamesAreOnePreset()
    {
        const Theme a = themeForPreset(QStringLiteral("Dorado & Azul"));
        const Theme b = themeForPreset(QStringLiteral("Azul & Oro"));
        QCOMPARE(themeStyleSheet(a), themeStyleSheet(b));
        QCOMPARE(themePalette(a), themePalette(b));
    }

    // The rows come from themePresetNames(), so a preset added there is tested without touching
    // this table. The extra row is a name that is not a preset.
    void applyingDressesTheWholeProgram_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : themePresetNames())
            QTest::newRow(name.toUtf8()) << name;
        QTest::newRow("unknown") << QStringLiteral("Rosa");
    }
    void applyingDressesTheWholeProgram()
    {
        QFETCH(QString, name);
        // Expected values are read from the theme that the lookup returned, so the unknown name is
        // checked against its fallback by the same lines as the real presets.
        const Theme theme = themeForPreset(name);
        applyTheme(theme);
        QCOMPARE(appliedTheme().name, theme.name);
        // Asks the application's style for a metric, so the style is checked apart from the
        // palette and the style sheet.
        QCOMPARE(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), 18);
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Window), theme.pageBackground);
        QCOMPARE(palette.color(QPalette::Highlight), theme.primary);
        QCOMPARE(palette.color(QPalette::HighlightedText), theme.onPrimary);
        QCOMPARE(palette.color(QPalette::Text), theme.onSurface);
        // The sheet is searched for the colours as cssColor() writes them, so the sheet and this
        // check must go on using the same notation.
        QVERIFY(qApp->styleSheet().contains(cssColor(theme.barBackground)));
        QVERIFY(qApp->styleSheet().contains(cssColor(theme.card)));
        // A widget made now takes the theme too.
        QWidget widget;
        // The widget is never shown, and Qt polishes a widget at its first show. Without this call
        // the palette would be read before the style had dressed the widget.
        widget.ensurePolished();
        QCOMPARE(widget.palette().color(QPalette::Window), theme.pageBackground);
    }

    // An open drop-down lists its entries under the field: all of them up to ten, never fewer
    // than eight of a longer list, none of them cut.
    void dropDownsShowEightRowsOrAll_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rows");
        // The second number is a minimum of visible rows: three entries need room for 3, eight for
        // 8, and thirty for 10, with the rest reached by scrolling.
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("eight currencies") << 8 << 8;
        QTest::newRow("thirty") << 30 << 10;
    }
    void dropDownsShowEightRowsOrAll()
    {
        QFETCH(int, entries);
        QFETCH(int, rows);
        applyTheme(themeForPreset(QStringLiteral("Claro")));
        QWidget window;
        window.resize(400, 700);
        auto *combo = new QComboBox(&window);
        combo->move(20, 20);
        for (int i = 0; i < entries; ++i)
            combo->addItem(QStringLiteral("Entrada %1").arg(i + 1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // The popup may need a few turns of the event loop to appear, so its visibility is waited
        // for and its position is read only afterwards.
        QTRY_VERIFY(list->isVisible());
        // Both points are taken to screen coordinates because the list opens in a window of its
        // own. The list's top may overlap the field's bottom edge by one pixel.
        QVERIFY(list->mapToGlobal(QPoint()).y()
                >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
        const int rowHeight = list->sizeHintForRow(0);
        // The viewport is measured, not the list, so that frames do not count as room for rows.
        // With rows 24 px high, ten of them need at least 240 px.
        QVERIFY(list->viewport()->height() >= rows * rowHeight);
        combo->hidePopup();
    }

    // A styled field made under another theme takes the applied theme's fill, text and
    // border as a plain field does.
    void styledFieldFollowsTheTheme_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : themePresetNames())
            QTest::newRow(name.toUtf8()) << name;
    }
    void styledFieldFollowsTheTheme()
    {
        QFETCH(QString, name);
        // The starting theme must differ from the one under test, or a field that never updates
        // would pass: Claro starts from Oscuro, the others from Claro.
        const QString other = name == QLatin1String("Claro") ? QStringLiteral("Oscuro")
                                                             : QStringLiteral("Claro");
        applyTheme(themeForPreset(other));
        // The order matters: this field is made under the other theme and lives through the
        // change, while the plain one is made after it and serves as the reference.
        StyledTextField styled({.label = QStringLiteral("Nombre"), .icon = IconKind::Badge});
        styled.setText(QStringLiteral("Ana"));
        applyTheme(themeForPreset(name));
        QLineEdit plain(QStringLiteral("Ana"));
        QLineEdit *edit = styled.lineEdit();
        // Both fields get the same size, so that one pair of coordinates means the same spot in
        // both pictures.
        edit->resize(200, 48);
        plain.resize(200, 48);
        const QImage styledImage = edit->grab().toImage();
        const QImage plainImage = plain.grab().toImage();
        // Coordinates are given for a 200 by 48 field and scaled to the picture, which grab()
        // takes in device pixels. At a ratio of 2 the picture is 400 by 96, and (180, 24) reads
        // pixel (360, 48).
        const auto at = [](const QImage &image, int x, int y) {
            return image.pixelColor(x * image.width() / 200, y * image.height() / 48);
        };
        // Inside the fill, right of the text; on the top border, midway.
        QCOMPARE(at(styledImage, 180, 24), at(plainImage, 180, 24));
        QCOMPARE(at(styledImage, 100, 0), at(plainImage, 100, 0));
        QCOMPARE(edit->palette().color(QPalette::Text), plain.palette().color(QPalette::Text));
    }

    void holderReadsOnceAndTellsChanges()
    {
        int reads = 0;
        // The reader counts its calls and always gives the same name, so a later "Océano" can be
        // told from the "Oscuro" that is set in between.
        ThemeNameState state([&reads] {
            ++reads;
            return QStringLiteral("Océano");
        });
        QSignalSpy changed(&state, &StateHolderBase::changed);
        QCOMPARE(state.value(), QStringLiteral("Océano"));
        QCOMPARE(state.value(), QStringLiteral("Océano"));
        QCOMPARE(reads, 1);

        state.set(QStringLiteral("Oscuro"));
        state.set(QStringLiteral("Oscuro"));
        // One signal in all: neither the first reading nor setting the same name again counts as a
        // change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.value(), QStringLiteral("Oscuro"));

        // Invalidating drops the name that was set and signals at once. The next value() therefore
        // gives the reader's "Océano" again, after a second call of the reader.
        state.invalidate();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.value(), QStringLiteral("Océano"));
        QCOMPARE(reads, 2);
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
