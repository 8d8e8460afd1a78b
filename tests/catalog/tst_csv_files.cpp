/*
 * Checks the CSV text code without a database or a window: bytes to text, text to rows, rows back
 * to text, single fields through CsvWriter, and header cells matched to product columns. Most
 * tests come in pairs: a slot ending in _data fills a table, and QTest runs the slot of the same
 * name once per table row, handing over the values by column name through QFETCH. The tests share
 * no state, so a new case is usually just a new table row.
 */
#include "catalog/import/CsvColumns.h"
#include "app/CsvWriter.h"
#include "catalog/import/CsvReader.h"
#include "catalog/screens/import/InventoryCsvFiles.h"

#include "data/MessageError.h"

#include <QTest>

class TestCsvFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void openQuoteRefusesFile_data();
    void openQuoteRefusesFile();
    void decoding_data();
    void decoding();
    void writing();
    void fieldQuoting_data();
    void fieldQuoting();
    void guardedFields_data();
    void guardedFields();
    void headers_data();
    void headers();
    void detection_data();
    void detection();
    void columnsByPosition();
    void templateBytes();
};

void TestCsvFiles::reading_data()
{
    // The first record decides the delimiter for the whole text: a semicolon outside quotes there
    // means semicolons, otherwise commas. So "a;b,c" gives the cells "a" and "b,c", while "a,b"
    // followed by "1;2,3" stays with commas and yields "1;2" and "3".
    QTest::addColumn<QString>("text");
    QTest::addColumn<CsvRows>("rows");
    QTest::newRow("commas") << "a,b\r\n1,2" << CsvRows{{"a", "b"}, {"1", "2"}};
    QTest::newRow("semicolon in the first record") << "a;b,c\n1;2,5" << CsvRows{{"a", "b,c"}, {"1", "2,5"}};
    QTest::newRow("semicolon only inside quotes") << "\"a;b\",c\n1,2" << CsvRows{{"a;b", "c"}, {"1", "2"}};
    QTest::newRow("semicolon only in a later row") << "a,b\n1;2,3" << CsvRows{{"a", "b"}, {"1;2", "3"}};
    // A line end inside quotes belongs to the cell and is kept as it stands, whichever kind ends
    // the rows; CRLF is not reduced to LF.
    QTest::newRow("LF inside quotes of a CRLF file")
        << "a;b\r\n\"uno\ndos\";2\r\n" << CsvRows{{"a", "b"}, {"uno\ndos", "2"}};
    QTest::newRow("CRLF inside quotes of an LF file")
        << "a;b\n\"uno\r\ndos\";2\n" << CsvRows{{"a", "b"}, {"uno\r\ndos", "2"}};
    QTest::newRow("CR ends rows") << "a;b\r1;2\r" << CsvRows{{"a", "b"}, {"1", "2"}};
    QTest::newRow("mixed line ends") << "a;b\r\n1;2\n3;4\r5;6" << CsvRows{{"a", "b"}, {"1", "2"}, {"3", "4"}, {"5", "6"}};
    QTest::newRow("doubled quotes") << "\"Yerba \"\"La Buena\"\"\";1" << CsvRows{{"Yerba \"La Buena\"", "1"}};
    // A quote opens a quoted cell only at the cell's start; later in a bare cell it is ordinary
    // text.
    QTest::newRow("quote inside a bare cell") << "Tornillo 3\";1" << CsvRows{{"Tornillo 3\"", "1"}};
    QTest::newRow("numbers stay text") << "00123;1e3;+5; 2.50 " << CsvRows{{"00123", "1e3", "+5", " 2.50 "}};
    QTest::newRow("quoted zeros") << "\"00123\";1" << CsvRows{{"00123", "1"}};
    // An empty line between rows still makes a row, with one empty cell, so later row numbers do
    // not shift. A line end at the very end of the text starts no further row.
    QTest::newRow("empty line is one empty cell") << "a;b\n\n1;2" << CsvRows{{"a", "b"}, {""}, {"1", "2"}};
    QTest::newRow("empty cells") << ";;\n" << CsvRows{{"", "", ""}};
    QTest::newRow("empty quoted cell") << "\"\";x" << CsvRows{{"", "x"}};
    QTest::newRow("nothing after the last line end") << "a;b\n" << CsvRows{{"a", "b"}};
    QTest::newRow("empty text") << "" << CsvRows{};
}

void TestCsvFiles::reading()
{
    QFETCH(QString, text);
    QFETCH(CsvRows, rows);
    QCOMPARE(parseCsvText(text), rows);
}

void TestCsvFiles::openQuoteRefusesFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The message names the row where the quote was opened, counted from 1 with a CRLF as a single
    // line end. In the second case the open quote swallows the rest, "4;5" included, and the
    // number stays 3.
    QTest::newRow("first row") << "\"a;b\n1;2" << "El archivo CSV tiene comillas sin cerrar (fila 1).";
    QTest::newRow("third row") << "a;b\r\n1;2\r\n\"Yerba;3\r\n4;5"
                               << "El archivo CSV tiene comillas sin cerrar (fila 3).";
}

void TestCsvFiles::openQuoteRefusesFile()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        parseCsvText(text);
        QFAIL("an open quote was read");
    } catch (const MessageError &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestCsvFiles::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Lácteos;ñ") << QString("Lácteos;ñ");
    QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBFNombre;Precio") << QString("Nombre;Precio");
    // Bytes that are not valid UTF-8 are read as Latin-1. The literal is cut after \xE1 and \xF1
    // because a hex escape takes in the hex digits that follow it, and "c" and "a" are such
    // digits.
    QTest::newRow("Latin-1") << QByteArray("L\xE1" "cteos;Espa\xF1" "a") << QString("Lácteos;España");
    // A BOM does not settle the encoding: it is dropped, and the lone E9 at the end, an unfinished
    // UTF-8 sequence, still sends the text to Latin-1.
    QTest::newRow("BOM then Latin-1") << QByteArray("\xEF\xBB\xBF" "Caf\xE9") << QString("Café");
}

void TestCsvFiles::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCsvBytes(bytes), text);
}

void TestCsvFiles::writing()
{
    const CsvRows rows{{"Yerba; \"La Buena\"", "00123", ""}, {"uno\ndos", "a,b"}};
    // Rows are joined by CRLF with none after the last, and the empty last cell still shows as the
    // delimiter before it. "a,b" stays bare here and is quoted in the next check, where the comma
    // is the delimiter.
    QCOMPARE(csvText(rows, u';'), QString("\"Yerba; \"\"La Buena\"\"\";00123;\r\n\"uno\ndos\";a,b"));
    QCOMPARE(csvText(rows, u','), QString("\"Yerba; \"\"La Buena\"\"\",00123,\r\n\"uno\ndos\",\"a,b\""));
    QCOMPARE(parseCsvText(csvText(rows, u';')), rows);
    QCOMPARE(spreadsheetSafeText("=SUMA(A1)"), QString("'=SUMA(A1)"));
    QCOMPARE(spreadsheetSafeText("-"), QString("-"));
    QCOMPARE(spreadsheetSafeText("-5 cm"), QString("'-5 cm"));
    QCOMPARE(spreadsheetSafeText("Yerba"), QString("Yerba"));
}

// A field is quoted, its quotes doubled, exactly when it holds the delimiter, a double quote,
// a carriage return or a line feed, wherever in the field that byte falls.
void TestCsvFiles::fieldQuoting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QByteArray("Yerba") << ',' << QByteArray("Yerba");
    QTest::newRow("empty") << QByteArray() << ',' << QByteArray();
    QTest::newRow("comma") << QByteArray("a,b") << ',' << QByteArray("\"a,b\"");
    QTest::newRow("comma under semicolons") << QByteArray("a,b") << ';' << QByteArray("a,b");
    QTest::newRow("semicolon") << QByteArray("a;b") << ';' << QByteArray("\"a;b\"");
    QTest::newRow("tab delimiter") << QByteArray("a\tb") << '\t' << QByteArray("\"a\tb\"");
    QTest::newRow("quote") << QByteArray("3\" x") << ',' << QByteArray("\"3\"\" x\"");
    QTest::newRow("only quotes") << QByteArray("\"\"") << ',' << QByteArray("\"\"\"\"\"\"");
    QTest::newRow("carriage return") << QByteArray("a\rb") << ',' << QByteArray("\"a\rb\"");
    QTest::newRow("line feed") << QByteArray("a\nb") << ',' << QByteArray("\"a\nb\"");
    QTest::newRow("line end") << QByteArray("a\r\n") << ',' << QByteArray("\"a\r\n\"");
    QTest::newRow("accents") << QByteArray("Ñandú ¢ñ") << ',' << QByteArray("Ñandú ¢ñ");
    // The first four bytes are a double quote, comma, line feed and carriage return with the high
    // bit set (0x22 + 0x80 = 0xA2). They must pass bare, so a search for special bytes has to
    // compare all eight bits.
    QTest::newRow("bytes above ASCII")
        << QByteArray("\xA2\xAC\x8A\x8D\xFF") << ',' << QByteArray("\xA2\xAC\x8A\x8D\xFF");
    QTest::newRow("leading equals") << QByteArray("=1+1") << ',' << QByteArray("=1+1");
    QTest::newRow("long bare") << QByteArray("Alfajor triple de chocolate x 12 u.") << ','
                               << QByteArray("Alfajor triple de chocolate x 12 u.");
    // Each byte to quote at the first, middle and last place of fields of many lengths.
    for (int length : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 17, 23, 24, 25, 40}) {
        // For length 16 the places are 0, 8 and 15. The many lengths would expose a search that
        // reads several bytes at a time and misses one at a block's edge or in the remainder.
        for (int place : {0, length / 2, length - 1}) {
            for (char special : {',', '"', '\r', '\n'}) {
                QByteArray text(length, 'x');
                text[place] = special;
                QByteArray doubled = text;
                doubled.replace("\"", "\"\"");
                QTest::addRow("%c at %d of %d", special == ',' || special == '"' ? special : '^',
                              place, length)
                    << text << ',' << '"' + doubled + '"';
            }
        }
    }
}

void TestCsvFiles::fieldQuoting()
{
    QFETCH(QByteArray, text);
    QFETCH(char, delimiter);
    QFETCH(QByteArray, field);
    CsvWriter writer{CsvFormat(char16_t(delimiter))};
    writer.addField(QByteArrayView("a"));
    writer.addField(QByteArrayView(text));
    writer.addField(QByteArrayView("z"));
    QCOMPARE(writer.takeBytes(), 'a' + QByteArray(1, delimiter) + field + delimiter + 'z');
}

// A text from records added guarded: a leading "'" where a spreadsheet would run it, quoted
// as a whole when it needs quotes.
void TestCsvFiles::guardedFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("plain") << QByteArray("Ñandú") << QByteArray("Ñandú,x");
    QTest::newRow("empty") << QByteArray() << QByteArray(",x");
    QTest::newRow("formula") << QByteArray("=1+1") << QByteArray("'=1+1,x");
    QTest::newRow("lone minus") << QByteArray("-") << QByteArray("-,x");
    QTest::newRow("minus first") << QByteArray("-5 cm") << QByteArray("'-5 cm,x");
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: @a,"b" becomes
    // '@a,"b" and then "'@a,""b""".
    QTest::newRow("to quote") << QByteArray("@a,\"b\"") << QByteArray("\"'@a,\"\"b\"\"\",x");
    QTest::newRow("carriage return first") << QByteArray("\rr") << QByteArray("\"'\rr\",x");
    QTest::newRow("plus first") << QByteArray("+54 11") << QByteArray("'+54 11,x");
    QTest::newRow("at first") << QByteArray("@SUMA") << QByteArray("'@SUMA,x");
    QTest::newRow("tab first") << QByteArray("\tt") << QByteArray("'\tt,x");
    QTest::newRow("equals later") << QByteArray("a=b") << QByteArray("a=b,x");
}

void TestCsvFiles::guardedFields()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, row);
    CsvWriter writer;
    writer.addSpreadsheetSafeField(text);
    writer.addField(QByteArrayView("x"));
    QCOMPARE(writer.takeBytes(), row);
}

void TestCsvFiles::headers_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("normalized");
    // Headers are compared in a reduced form: lower case, without accents or the tilde of ñ, an
    // underscore turned into a blank, and no blanks at the ends. "PVP ($)" is left as "pvp".
    QTest::newRow("accents") << "Código de Barras" << "codigo de barras";
    QTest::newRow("capital accents") << "STOCK MÍNIMO" << "stock minimo";
    QTest::newRow("symbols") << "PVP ($)" << "pvp";
    QTest::newRow("BOM and blanks") << "\uFEFF  Nombre  " << "nombre";
    QTest::newRow("ñ") << "Año_Compra" << "ano compra";
}

void TestCsvFiles::headers()
{
    QFETCH(QString, header);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeCsvHeader(header), normalized);
}

void TestCsvFiles::detection_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("hasHeaders");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("template") << csvFileHeaders()
                              << "name=0 price=1 cost=2 stock=3 minStock=4 sku=5 category=6 brand=7 supplier=8 unit=9"
                              << true << QStringList{};
    // "Stock Mínimo" must go to minStock and leave stock unmapped; a match on the word "stock"
    // alone would import the minimum as the stock.
    QTest::newRow("minimum stock is not stock") << QStringList{"Producto", "Stock Mínimo", "Precio"}
                                                << "name=0 minStock=1 price=2" << true << QStringList{};
    QTest::newRow("second name column unmapped") << QStringList{"Descripción", "Precio", "Descripcion"}
                                                 << "name=0 price=1" << true << QStringList{};
    QTest::newRow("no price") << QStringList{"Nombre", "Código de Barras"} << "name=0 sku=1" << true
                              << QStringList{"price"};
    // A known price alone does not make a header row: without a name column hasHeaders is false,
    // and then nothing is reported as missing.
    QTest::newRow("price without name") << QStringList{"Precio", "Algo"} << "price=0" << false << QStringList{};
}

void TestCsvFiles::detection()
{
    QFETCH(QStringList, headers);
    QFETCH(QString, columns);
    QFETCH(bool, hasHeaders);
    QFETCH(QStringList, missing);
    // The two extra rows make dataRows 2 in each case, the one without headers included, so the
    // first row is not counted as data even then.
    const CsvColumnMapping mapping = detectCsvColumns({headers, {"x"}, {"y"}});
    QStringList found;
    for (auto it = mapping.columns.constBegin(); it != mapping.columns.constEnd(); ++it)
        found << it.key() + "=" + QString::number(it.value());
    QStringList expected = columns.split(' ');
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(mapping.hasHeaders, hasHeaders);
    QCOMPARE(mapping.missingRequired, missing);
    QCOMPARE(mapping.dataRows, 2);
    QCOMPARE(mapping.headers, headers);
}

void TestCsvFiles::columnsByPosition()
{
    const CsvColumnMapping none = detectCsvColumns({});
    QVERIFY(none.headers.isEmpty() && none.columns.isEmpty() && !none.hasHeaders);
    QCOMPARE(none.dataRows, 0);
    // With no headers recognised, a column is looked up by its fixed place: sku is 5 and unit 9.
    // Once headers are recognised, a column they lack gives nullopt instead, so no unrelated cell
    // is read in its place.
    QCOMPARE(csvColumnFor(none, "sku"), std::optional<int>(5));
    QCOMPARE(csvColumnFor(none, "unit"), std::optional<int>(9));
    const CsvColumnMapping headed = detectCsvColumns({{"Nombre", "Precio"}});
    QCOMPARE(csvColumnFor(headed, "price"), std::optional<int>(1));
    QCOMPARE(csvColumnFor(headed, "sku"), std::nullopt);
}

void TestCsvFiles::templateBytes()
{
    // The bytes are compared whole, so the BOM, the semicolons, the CRLF between the two rows and
    // the absence of a line end after the second are all fixed by this test.
    QCOMPARE(csvTemplateBytes(),
             QByteArray("\xEF\xBB\xBFNombre;Precio Venta;Precio Costo;Stock;Stock Minimo;SKU;Categoria;Marca;"
                        "Proveedor;Unidad Medida\r\nEjemplo Producto;100;60;10;2;EJEMPLO-001;General;Mi Marca;"
                        "Mi Proveedor;Unidad"));
}

QTEST_GUILESS_MAIN(TestCsvFiles)
#include "tst_csv_files.moc"
