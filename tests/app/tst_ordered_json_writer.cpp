// JSON text with members in the order written: layout, escaping and numbers.
#include "app/OrderedJsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using Script = std::function<void(OrderedJsonWriter &)>;
// Lets a function travel through a test table column and QFETCH.
Q_DECLARE_METATYPE(Script)

namespace {

// {"z": 1, "a": [true, null, "x", {}], "m": {"k": []}, "n": 2.5}
void writeSample(OrderedJsonWriter &json)
{
    // "z" is written before "a" on purpose: a writer that sorted its members, as QJsonObject does,
    // would fail the layout rows. The sample also nests empty containers in both an array and an
    // object.
    json.beginObject();
    json.key(QStringLiteral("z"));
    json.integer(1);
    json.key(QStringLiteral("a"));
    json.beginArray();
    json.boolean(true);
    json.null();
    json.string(QStringLiteral("x"));
    json.beginObject();
    json.endObject();
    json.endArray();
    json.key(QStringLiteral("m"));
    json.beginObject();
    json.key(QStringLiteral("k"));
    json.beginArray();
    json.endArray();
    json.endObject();
    json.key(QStringLiteral("n"));
    json.number(2.5);
    json.endObject();
}

} // namespace

// Each table pairs the calls or the value with the exact text expected, so any change in blanks,
// escapes or number format shows up here. Escaped texts and finite numbers are also read back, to
// prove that the expected text itself keeps the value.
class TestOrderedJsonWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<int>("indentation");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("expected");

        // Empty containers stay on one line, and no line break follows the last brace.
        QTest::newRow("indented, members in written order") << 2 << Script(writeSample)
            << QStringLiteral("{\n"
                              "  \"z\": 1,\n"
                              "  \"a\": [\n"
                              "    true,\n"
                              "    null,\n"
                              "    \"x\",\n"
                              "    {}\n"
                              "  ],\n"
                              "  \"m\": {\n"
                              "    \"k\": []\n"
                              "  },\n"
                              "  \"n\": 2.5\n"
                              "}");
        // An indentation of 0 drops the line breaks and also the blank after each colon.
        QTest::newRow("compact") << 0 << Script(writeSample)
            << QStringLiteral(R"({"z":1,"a":[true,null,"x",{}],"m":{"k":[]},"n":2.5})");
        QTest::newRow("four blanks") << 4 << Script([](OrderedJsonWriter &json) {
            json.beginArray();
            json.integer(-7);
            json.endArray();
        }) << QStringLiteral("[\n    -7\n]");
        // A value needs no object or array around it.
        QTest::newRow("a lone value") << 2 << Script([](OrderedJsonWriter &json) {
            json.string(QStringLiteral("solo"));
        }) << QStringLiteral("\"solo\"");
    }

    void layout()
    {
        QFETCH(int, indentation);
        QFETCH(Script, script);
        QFETCH(QString, expected);
        OrderedJsonWriter json(indentation);
        script(json);
        QCOMPARE(json.text(), expected);
        // Both outputs are compared, since text() and toUtf8() must agree on the same document.
        QCOMPARE(json.toUtf8(), expected.toUtf8());
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("short escapes") << QStringLiteral("\n\r\t\b\f") << QByteArray("\"\\n\\r\\t\\b\\f\"");
        QTest::newRow("other control characters")
            << QString(QChar(0)) + QChar(0x1f) + QChar(0x0b) << QByteArray("\"\\u0000\\u001f\\u000b\"");
        // JSON allows both unescaped, so they are written as they are.
        QTest::newRow("delete and slash stay") << QStringLiteral("\x7f/") << QByteArray("\"\x7f/\"");
        QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("Ñandú ¡€!")
                                            << QStringLiteral("\"Ñandú ¡€!\"").toUtf8();
        // Two UTF-16 units must come out as one four-byte UTF-8 sequence, not as two escapes.
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600")
                                        << QByteArray("\"\xF0\x9F\x98\x80\"");
        // Half a pair has no UTF-8 form, so it is kept as an escape instead of being lost.
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + u'x' << QByteArray("\"\\ud800x\"");
        // A null QString is written as an empty text, not as the JSON null.
        QTest::newRow("empty") << QString() << QByteArray(R"("")");
    }

    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        OrderedJsonWriter json;
        json.string(text);
        QCOMPARE(json.toUtf8(), expected);

        // Keys are escaped the same way, and a standard parser reads the text back.
        OrderedJsonWriter object(0);
        object.beginObject();
        object.key(text);
        object.string(text);
        object.endObject();
        // Compact layout adds nothing between the parts, so the expected bytes can simply stand
        // twice, as key and as value.
        QCOMPARE(object.toUtf8(), '{' + expected + ':' + expected + '}');
        // The row with the lone surrogate is left out of the read-back, as it is not valid Unicode
        // text.
        if (!text.contains(QChar(0xd800))) {
            QJsonParseError error;
            const QJsonObject parsed = QJsonDocument::fromJson(object.toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(parsed.value(text).toString(), text);
        }
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        // A whole double keeps its ".0", which tells it apart from the output of integer().
        QTest::newRow("whole") << 150.0 << QStringLiteral("150.0");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        // The sign survives, although -0.0 compares equal to 0.0.
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("-0.0");
        QTest::newRow("fraction") << 2.5 << QStringLiteral("2.5");
        // The sum is not exactly 0.3, and 17 digits are the fewest that read back as the same
        // double.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
        QTest::newRow("negative") << -1234.5678 << QStringLiteral("-1234.5678");
        // The last power of ten in fixed form on the small side; 1e-7 in the next row switches to
        // an exponent.
        QTest::newRow("small fixed") << 0.000001 << QStringLiteral("0.000001");
        QTest::newRow("small exponent") << 1e-7 << QStringLiteral("1e-7");
        QTest::newRow("small exponent with digits") << -2.5e-8 << QStringLiteral("-2.5e-8");
        // The large side changes between 1e20 and 1e21, where the exponent carries a plus sign.
        QTest::newRow("large fixed") << 1e20 << QStringLiteral("100000000000000000000.0");
        QTest::newRow("large exponent") << 1e21 << QStringLiteral("1e+21");
        QTest::newRow("large exponent with digits") << 1.5e300 << QStringLiteral("1.5e+300");
        // JSON has no form for NaN or infinity, so both become null.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("null");
        QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << QStringLiteral("null");
    }

    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        OrderedJsonWriter json;
        json.number(value);
        QCOMPARE(json.text(), expected);
        // Reads the expected text back to the same double. NaN and infinity are left out because
        // "null" is not a number.
        if (std::isfinite(value))
            QCOMPARE(expected.toDouble(), value);
    }

    void integers()
    {
        OrderedJsonWriter json(0);
        json.beginArray();
        json.integer(0);
        // The ends of the 64-bit range would lose digits if they passed through a double, which is
        // exact only up to 2^53.
        json.integer(std::numeric_limits<qint64>::min());
        json.integer(std::numeric_limits<qint64>::max());
        json.endArray();
        QCOMPARE(json.text(), QStringLiteral("[0,-9223372036854775808,9223372036854775807]"));
    }
};

QTEST_GUILESS_MAIN(TestOrderedJsonWriter)
#include "tst_ordered_json_writer.moc"
