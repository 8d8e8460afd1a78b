/*
 * Checks how safeFileName() reduces free text to a file name and how pathInsideFolder() joins such
 * a name to a folder. Qt Test runs each slot once for every row of the slot with the same name and
 * the ending _data. Short names are compared with an exact result, long ones by their properties:
 * size, prefix, ending and whole characters.
 */
#include "app/SafeFileName.h"

#include <QTest>

class SafeFileNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reducesNames_data();
    void reducesNames();
    void keepsLongNamesWithinWhatAFileSystemTakes_data();
    void keepsLongNamesWithinWhatAFileSystemTakes();
    void staysInsideItsFolder();
};

void SafeFileNameTest::reducesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Kiosco Nandu" << "Kiosco Nandu";
    QTest::newRow("separators") << "a/b\\c" << "a_b_c";
    QTest::newRow("refused characters") << "x:*?\"<>|y" << "x_______y";
    QTest::newRow("control character") << QStringLiteral("a\nb") << "a_b";
    QTest::newRow("dots and blanks at the ends") << " ..tienda.. " << "tienda";
    QTest::newRow("nothing left") << " . " << "";
}

void SafeFileNameTest::reducesNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(safeFileName(name), expected);
}

void SafeFileNameTest::keepsLongNamesWithinWhatAFileSystemTakes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("300 letters") << QString(300, QLatin1Char('a'));
    // Each letter takes two bytes, so 200 letters are 400 bytes; counting characters instead of
    // bytes would leave too much.
    QTest::newRow("two-byte letters") << QString(200, QChar(0x00F1));
    // At four bytes each, 37 characters make 148 bytes and a 38th would pass 150.
    QTest::newRow("four-byte characters") << QString::fromUtf8("😀").repeated(60);
    // The first 150 bytes end in the dot, so trimming has to follow the cut.
    QTest::newRow("cut before a trailing dot") << QString(149, QLatin1Char('a')) + QStringLiteral(".bbbb");
}

void SafeFileNameTest::keepsLongNamesWithinWhatAFileSystemTakes()
{
    QFETCH(QString, name);
    const QString reduced = safeFileName(name);
    QVERIFY(!reduced.isEmpty());
    QVERIFY(reduced.toUtf8().size() <= 150);
    QVERIFY(name.startsWith(reduced));
    QVERIFY(!reduced.endsWith(QLatin1Char('.')));
    // No character is split: the text goes to UTF-8 and back unchanged.
    QCOMPARE(QString::fromUtf8(reduced.toUtf8()), reduced);
}

void SafeFileNameTest::staysInsideItsFolder()
{
    // A name with nothing left gives an empty path, not the folder itself.
    QCOMPARE(pathInsideFolder(QStringLiteral("/tmp/x"), QStringLiteral("..")), QString());
    QCOMPARE(pathInsideFolder(QStringLiteral("/tmp/x"), QString()), QString());
    QCOMPARE(pathInsideFolder(QStringLiteral("/tmp/x"), QStringLiteral("a.pdf")), QStringLiteral("/tmp/x/a.pdf"));
}

QTEST_GUILESS_MAIN(SafeFileNameTest)
#include "tst_safe_file_name.moc"
