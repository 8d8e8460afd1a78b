// The JSON text of embedded records and lists: what we write is standard JSON, and what
// other writers produced (spacing, escapes, unknown members, broken text) still reads.
#include "data/storage/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

// Both directions are tested: text from JsonWriter goes through a standard parser and back through
// JsonReader. A false from nextElement() or nextMember() can mean the end or broken text, so
// failed() is what tells the two apart.
class TestJsonText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stringsRoundTripAndAreStandardJson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Yerba mate");
        QTest::newRow("accents") << QStringLiteral("Ñandú «lácteos» €");
        QTest::newRow("quotes and backslash") << QStringLiteral("a \"b\" \\ c / d");
        QTest::newRow("controls") << QStringLiteral("línea\nnueva\ttab\r\b\f") + QChar(char16_t(1));
        // This character takes two UTF-16 units in a QString, so the pair has to stay together
        // through writing and reading.
        QTest::newRow("outside the basic plane") << QStringLiteral("😀 emoji");
        QTest::newRow("empty") << QString();
    }

    void stringsRoundTripAndAreStandardJson()
    {
        QFETCH(QString, text);
        QByteArray out;
        JsonWriter writer(out);
        writer.beginArray();
        writer.string(text);
        writer.endArray();
        QJsonParseError error;
        const QJsonArray parsed = QJsonDocument::fromJson(out, &error).array();
        // Checked before the value: a failed parse gives an empty array, whose at(0).toString() is
        // an empty string, and the "empty" row would then pass on broken output.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(parsed.at(0).toString(), text);

        // And what a standard writer escapes reads back the same.
        const QByteArray standard = QJsonDocument(QJsonArray{text}).toJson();
        // toJson() indents by default, so the reader also meets line breaks and spaces around the
        // element here.
        JsonReader reader(standard);
        QVERIFY(reader.enterArray());
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readString(), text);
        QVERIFY(!reader.nextElement());
        QVERIFY(!reader.failed());
    }

    void numbersRoundTripExactly_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("tenth") << 0.1;
        QTest::newRow("money") << 1234.56;
        QTest::newRow("tiny") << 1e-7;
        QTest::newRow("negative") << -0.005;
        // The literal is 2^53 + 1, which a double can't hold, so the value under test is already
        // its neighbour 9007199254740992.
        QTest::newRow("large") << 9007199254740993.0;
    }

    void numbersRoundTripExactly()
    {
        QFETCH(double, value);
        QByteArray out;
        JsonWriter writer(out);
        writer.number(value);
        // The number stands alone, with no bracket or comma behind it, so the end of the buffer is
        // what ends it.
        JsonReader reader(out);
        QCOMPARE(reader.readNumber(0), value);
    }

    void integersKeepEverySignificantDigit()
    {
        QByteArray out;
        JsonWriter writer(out);
        writer.beginArray();
        // Passing through a double would turn this into 9007199254740992, so writer and reader
        // both have to keep it as an integer.
        writer.integer(9007199254740993LL);
        writer.integer(-42);
        // JSON has no NaN, so it is written as null.
        writer.number(std::nan(""));
        writer.endArray();
        QCOMPARE(out, QByteArray("[9007199254740993,-42,null]"));
        JsonReader reader(out);
        QVERIFY(reader.enterArray());
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readInteger(0), 9007199254740993LL);
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readInteger(0), -42);
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readInteger(7), 7); // null gives the fallback
    }

    void objectsWithSpacingAndUnknownMembersRead()
    {
        const QByteArray text = " { \"skip\" : [1, {\"a\": [true, null]}, \"x\"] , \"name\" :\"Rojo\", \"n\": 2.5e1 } ";
        JsonReader reader(text);
        QVERIFY(reader.enterObject());
        QString key;
        QString name;
        double n = 0;
        // Each pass consumes the member's value once, by a read or by skip(). For "skip" that
        // means the whole array, nested object included, so that the next key found is "name".
        while (reader.nextMember(key)) {
            if (key == QLatin1String("name"))
                name = reader.readString();
            else if (key == QLatin1String("n"))
                n = reader.readNumber(0);
            else
                reader.skip();
        }
        QVERIFY(!reader.failed());
        QCOMPARE(name, QStringLiteral("Rojo"));
        QCOMPARE(n, 25.0);
    }

    void deepButBoundedNestingIsSkipped()
    {
        // The first element is 200 arrays inside each other. One skip() has to pass them all and
        // stop before the comma, or the 7 would not be the next element.
        const QByteArray text = "[" + QByteArray(200, '[') + QByteArray(200, ']') + ",7]";
        JsonReader reader(text);
        QVERIFY(reader.enterArray());
        QVERIFY(reader.nextElement());
        reader.skip();
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readInteger(0), 7);
        QVERIFY(!reader.nextElement());
        QVERIFY(!reader.failed());
    }

    void valuesOfAnotherKindGiveTheFallback()
    {
        JsonReader reader(QByteArray("[\"12\", 3, true]"));
        QVERIFY(reader.enterArray());
        QVERIFY(reader.nextElement());
        // Text is not converted, so "12" gives -1 and not 12. The refused value still counts as
        // read: the next nextElement() arrives at 3.
        QCOMPARE(reader.readNumber(-1), -1.0);
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readString(), QString());
        QVERIFY(reader.nextElement());
        QCOMPARE(reader.readBool(false), true);
        QVERIFY(!reader.nextElement());
    }

    void brokenTextFailsWithoutReadingPastTheEnd_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("unterminated string") << QByteArray("[\"abc");
        QTest::newRow("unterminated array") << QByteArray("[1, 2");
        QTest::newRow("bad escape") << QByteArray("[\"a\\q\"]");
        QTest::newRow("short unicode escape") << QByteArray("[\"\\u12\"]");
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}");
        QTest::newRow("garbage") << QByteArray("[@]");
        QTest::newRow("empty") << QByteArray();
        // A reader that went one call deeper for each bracket without a limit could exhaust the
        // stack here; the nesting has to end in a failure instead.
        QTest::newRow("nesting without end") << QByteArray(1000000, '[');
    }

    void brokenTextFailsWithoutReadingPastTheEnd()
    {
        QFETCH(QByteArray, text);
        JsonReader reader(text);
        // Stops the loops after nine skips, so a reader that makes no progress on broken text
        // shows up as a failed check and not as a hang.
        int guard = 0;
        if (reader.peek() == JsonReader::Kind::Object) {
            reader.enterObject();
            QString key;
            while (reader.nextMember(key) && ++guard < 10)
                reader.skip();
        } else if (reader.enterArray()) {
            while (reader.nextElement() && ++guard < 10)
                reader.skip();
        }
        QVERIFY(reader.failed());
    }
};

QTEST_GUILESS_MAIN(TestJsonText)
#include "tst_json_text.moc"
