/*
 * Runs table-driven checks on the text setting that holds AI keys: which Gemini keys are read from
 * it, and how the first of them is replaced or removed. Each test function fetches the rows of its
 * _data function, so a new case is a new row there.
 */
#include "app/AiKeys.h"

#include <QtTest>

class AiKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picksGeminiKeys_data();
    void picksGeminiKeys();
    void replacesOnlyTheGeminiEntry_data();
    void replacesOnlyTheGeminiEntry();
};

void AiKeysTest::picksGeminiKeys_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("blank") << QStringLiteral("  \n ") << QStringList{};
    QTest::newRow("groq first, google second")
        << QStringLiteral("gsk_abc123\nAIzaGoogleKey") << QStringList{QStringLiteral("AIzaGoogleKey")};
    // The comment line and the openai entry give nothing; the label and the note after the bar are
    // cut off.
    QTest::newRow("comment, labelled with note, openai label, bare key")
        << QStringLiteral("# mis claves\ngemini: AIzaOne | cuenta personal\nopenai: sk-xyz\nAIzaTwo")
        << QStringList{QStringLiteral("AIzaOne"), QStringLiteral("AIzaTwo")};
    QTest::newRow("google label without and with blanks")
        << QStringLiteral("google:AIzaA; Google : AIzaB") << QStringList{QStringLiteral("AIzaA"), QStringLiteral("AIzaB")};
    // The form of the key outweighs its label, and a comma separates entries too.
    QTest::newRow("openrouter key labelled gemini is skipped")
        << QStringLiteral("gemini: sk-or-v1-abc, AIzaC") << QStringList{QStringLiteral("AIzaC")};
    QTest::newRow("other provider label is skipped")
        << QStringLiteral("deepseek: abcdef") << QStringList{};
    // With nothing before the bar there is no key to cut out, so the entry stays as written.
    QTest::newRow("bar first keeps the whole entry")
        << QStringLiteral("|AIzaD") << QStringList{QStringLiteral("|AIzaD")};
    QTest::newRow("only an openai key") << QStringLiteral("sk-proj-123") << QStringList{};
}

void AiKeysTest::picksGeminiKeys()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, keys);
    QCOMPARE(parseAiKeys(setting), keys);
    const std::optional<QString> first = firstGeminiKey(setting);
    // An empty list must go with no first key, otherwise keys.first() would be read from an empty
    // list.
    QCOMPARE(first.has_value(), !keys.isEmpty());
    if (first)
        QCOMPARE(*first, keys.first());
}

void AiKeysTest::replacesOnlyTheGeminiEntry_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result"); // "<none>": no setting left

    QTest::newRow("beside a Groq line") << "gsk_abc\nAIzaOld\nAIzaBackup" << " AIzaNew " << "gsk_abc\nAIzaNew\nAIzaBackup";
    // Label and note go with the old key, while the semicolon and the next entry stay.
    QTest::newRow("labelled entry replaced whole") << "gemini: AIzaOld | nota;gsk_x" << "AIzaNew" << "AIzaNew;gsk_x";
    QTest::newRow("no Gemini entry: added first") << "gsk_abc" << "AIzaNew" << "AIzaNew\ngsk_abc";
    QTest::newRow("nothing stored") << "" << "AIzaNew" << "AIzaNew";
    QTest::newRow("emptied: only it removed") << "gsk_abc\nAIzaOld\nAIzaBackup" << "" << "gsk_abc\nAIzaBackup";
    // A key of blanks counts as empty, and the result is no value instead of an empty text.
    QTest::newRow("emptied: nothing left") << "AIzaOld" << "  " << "<none>";
}

void AiKeysTest::replacesOnlyTheGeminiEntry()
{
    QFETCH(QString, setting);
    QFETCH(QString, key);
    QFETCH(QString, result);
    QCOMPARE(replaceFirstGeminiKey(setting, key).value_or(QStringLiteral("<none>")), result);
}

QTEST_APPLESS_MAIN(AiKeysTest)
#include "tst_ai_keys.moc"
