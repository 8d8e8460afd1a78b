// The help assistant's keyword rules: normalising, scoring, the rule each question reaches
// and the fallback text.
#include "assist/HelpRules.h"

#include <QTest>

namespace {

// Cuts the answer to its first line. Without an answer the result is an empty string, which cannot
// equal a real heading, so a comparison fails instead of reading an empty optional.
QString heading(const std::optional<QString> &answer)
{
    return answer ? answer->section(QLatin1Char('\n'), 0, 0) : QString();
}

} // namespace

// The functions under test are free functions, so there is no init() and no state shared between
// tests.
class TstHelpRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalising_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // Both "cómo" and "con" are stop words, and the question marks go as well, which leaves
        // three words.
        QTest::newRow("stop words and signs") << "¿Cómo cerrar caja con diferencia?" << "cerrar caja diferencia";
        QTest::newRow("accents") << "Facturación ÑANDÚ" << "facturacion nandu";
        QTest::newRow("white space runs") << "  abrir\t\tcaja \n hoy " << "abrir caja hoy";
        // An empty result is allowed; such a question then reaches no rule, as a later table
        // checks.
        QTest::newRow("only stop words") << "hola, buenas" << "";
    }
    void normalising()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldAccents(text), folded);
    }

    // Without folding first, a capital or an ñ is lost and also splits the word. "tamaño de
    // ticket" falls apart into "tama", "o", "de" and "ticket", of which the "o" and "de" are
    // dropped.
    void keywordsAreNormalisedWithoutFolding()
    {
        QCOMPARE(normalizeHelpText(QStringLiteral("tamaño de ticket")), QStringLiteral("tama ticket"));
        QCOMPARE(normalizeHelpText(QStringLiteral("añadir")), QStringLiteral("adir"));
        QCOMPARE(normalizeHelpText(QStringLiteral("Caja")), QStringLiteral("aja"));
    }

    void scoresCountGroupsAndOptionalWords()
    {
        const QString question = foldAccents(QStringLiteral("¿Cómo cerrar caja con diferencia?"));
        // The rule at index 4 is the one for closing the till. Its neighbour at index 5 shares the
        // word "caja" with the question, but that is not enough: it gets -1, the score of no
        // match.
        QCOMPARE(scoreHelpRule(helpRules()[4], question), 2);
        QCOMPARE(scoreHelpRule(helpRules()[5], question), -1);
    }

    void eachRuleAnswersItsQuestion_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("rule");
        // The position in this list is the expected index in helpRules(), so both must keep the
        // same order; a rule inserted in the middle needs its question at the same place. Row
        // names count from one: index 4 is "rule 5".
        const QStringList questions{
            "Me sale el error 10005", "ARCA me rechaza la factura", "¿Cómo imprimir etiquetas con código de barras?",
            "agregar tags a un producto", "¿Cómo cerrar caja con diferencia?", "abrir caja",
            "hacer un 2x1", "configurar la impresora", "configurar facturación electrónica",
            "escanear un remito del proveedor", "vender fiado", "registrar un cheque de tercero",
            "comisión del posnet", "woocommerce tiene productos distintos", "volví a sincronizar después de un corte",
            "woocommerce borrado masivo", "crear un producto nuevo", "importar productos desde excel",
            "eliminar varios clientes", "actualizar el stock", "dar de alta un cliente", "crear mi tienda",
            "vincular Mercado Libre", "ver el informe de rentabilidad"};
        for (int i = 0; i < questions.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("rule %1").arg(i + 1))) << questions[i] << i;
    }
    void eachRuleAnswersItsQuestion()
    {
        QFETCH(QString, question);
        QFETCH(int, rule);
        const std::optional<QString> answer = matchHelpRule(question);
        // Must come before the last check, which reads the optional's value.
        QVERIFY(answer);
        QCOMPARE(heading(answer), heading(helpRules()[rule].answer));
        // Guards against an answer that has shrunk to little more than its heading.
        QVERIFY(answer->size() >= 300);
    }

    void questionsWithoutARule_data()
    {
        QTest::addColumn<QString>("question");
        QTest::newRow("stop words") << "hola, buenas";
        QTest::newRow("product word only") << "producto";
        // The question folds to "tamano ticket", while the keyword was normalised to "tama
        // ticket". That phrase does not occur in the question, so the rule is not reached.
        QTest::newRow("keyword with ñ") << "tamaño de ticket";
        QTest::newRow("blank") << "   ";
    }
    void questionsWithoutARule()
    {
        QFETCH(QString, question);
        QVERIFY(!matchHelpRule(question));
    }

    void substringsAndBrokenKeywordsStillMatch()
    {
        // Keywords are searched as substrings, so a question that never names the marketplace
        // still gets its answer.
        QCOMPARE(heading(matchHelpRule(QStringLiteral("editar el html"))), QStringLiteral("### 🛍️ ¿Cómo vender en Mercado Libre?"));
        // The keyword "añadir" has shrunk to "adir", and the question folds to "anadir producto",
        // which contains it.
        QCOMPARE(heading(matchHelpRule(QStringLiteral("añadir un producto"))),
                 QStringLiteral("### 📦 ¿Cómo crear un producto nuevo?"));
    }

    void theFallbackQuotesTheQuestion()
    {
        const QStringList lines = helpFallbackAnswer(QStringLiteral("hola")).split(QLatin1Char('\n'));
        // Splitting keeps blank lines, so they count among the 14 and the fixed positions below
        // depend on them; index 13 is the last line.
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QStringLiteral("### 🤖 Asistente Virtual Vendrix"));
        QCOMPARE(lines[2], QStringLiteral("No encontré un tema exacto para **\"hola\"**. Probá con una de estas opciones:"));
        QVERIFY(lines[13].startsWith(QStringLiteral("💡 *")));
        QVERIFY(lines[13].endsWith(QStringLiteral("\"cómo cerrar caja con diferencia\".*")));
        QCOMPARE(helpFallbackSuggestions().size(), 5);
    }
};

QTEST_MAIN(TstHelpRules)
#include "tst_help_rules.moc"
