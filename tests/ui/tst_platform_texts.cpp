// What the platform gives the program's texts: Qt's own dialogs and buttons in Spanish, and
// emoji drawn in colour with the program's fonts.

#include "ui/QtSpanishTexts.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

class TestPlatformTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(installQtSpanishTexts()); }

    void standardButtonsInSpanish_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Cancelar";
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << "Aceptar";
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << "Guardar";
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << "Cerrar";
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "&Sí";
    }
    void standardButtonsInSpanish()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto standard = QDialogButtonBox::StandardButton(button);
        const QDialogButtonBox box(standard);
        QCOMPARE(box.button(standard)->text(), text);
    }

    // The money bag of "💰 Este cobro sumará" in each theme's font set-up: a colour glyph, not
    // an empty box in the text's grey.
    void emojiDrawInColour_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Claro") << "Claro";
        QTest::newRow("Oscuro") << "Oscuro";
    }
    void emojiDrawInColour()
    {
        QFETCH(QString, theme);
        applyTheme(themeForPreset(theme));
        QImage image(240, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(QApplication::font());
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("💰 Este cobro sumará"));
        }
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.hsvSaturation() > 100 && pixel.value() > 60)
                    ++coloured;
            }
        }
        QVERIFY2(coloured > 20, qPrintable(QStringLiteral("%1 coloured pixels").arg(coloured)));
    }
};

QTEST_MAIN(TestPlatformTexts)
#include "tst_platform_texts.moc"
