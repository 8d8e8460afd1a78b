// "Probar Conexión con Gemini" against a fake of the three model services on 127.0.0.1, and the
// masked key field of the AI tab.
#include "assist/AiKeyCheck.h"
#include "assist/screens/AiKeysHelpDialog.h"
#include "assist/screens/AiKeysTab.h"

#include "support/FakeHttpServer.h"

#include "app/InstallationSettings.h"
#include "app/SettingsForm.h"
#include "shell/SettingsScreen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

// Runs checkAiKey against a FakeHttpServer and drives the widget built by buildAiKeysTab. For the
// network tests, init points the three provider base URLs at the fake, a test queues an answer,
// waits for the check, then reads the recorded request and the resulting message. QtTest calls
// init and cleanup around every data row, so a URL changed by one row is back in place for the
// next. The two widget tests queue no answer; they look child widgets up by object name and watch
// how the tab, the form and the help dialog follow clicks and edits.
class TstAiKeyCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Set again before each row because the "refused" row overwrites this URL.
        m_installation.geminiApiBaseUrl = m_server.url().toString();
        m_installation.groqApiBaseUrl = m_server.url().toString();
        m_installation.openRouterApiBaseUrl = m_server.url(QStringLiteral("/")).toString();
        InstallationSettings::setInstance(&m_installation);
        // The server outlives the single tests, and the header test reads request number 0, so
        // requests left from an earlier row would be mistaken for its own.
        m_server.clearRequests();
    }
    void cleanup() { InstallationSettings::setInstance(nullptr); }

    void eachProviderIsCheckedWithItsHeader_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("✅ ¡Conexión con IA validada con éxito!");
        // With several keys in the text, the Google key is the one tried even when it comes
        // second: of "gsk_uno\nAIzaDos", just AIzaDos is sent.
        QTest::newRow("groq first, google checked") << "gsk_uno\nAIzaDos" << 200 << "/v1beta/models"
                                                    << QByteArray("x-goog-api-key") << QByteArray("AIzaDos") << ok;
        // The "groq:" label and the "| cuenta 2" part must be cut away, leaving "Bearer gsk_uno"
        // in the header.
        QTest::newRow("only groq, labelled") << "groq: gsk_uno | cuenta 2" << 200 << "/openai/v1/models" << QByteArray("Authorization")
                                   << QByteArray("Bearer gsk_uno") << ok;
        QTest::newRow("only groq bare") << "gsk_uno" << 200 << "/openai/v1/models" << QByteArray("Authorization")
                                        << QByteArray("Bearer gsk_uno") << ok;
        QTest::newRow("openrouter") << "sk-or-tres" << 200 << "/api/v1/models" << QByteArray("Authorization")
                                    << QByteArray("Bearer sk-or-tres") << ok;
        // A plain "sk-" key, without the "or-" part of the row above, goes to the Google path in
        // the x-goog-api-key header. The 401 then has to show up as the code in the message.
        QTest::newRow("openai against gemini") << "sk-cuatro" << 401 << "/v1beta/models"
                                               << QByteArray("x-goog-api-key") << QByteArray("sk-cuatro")
                                               << "❌ Error al validar API Key (Código 401)";
    }
    void eachProviderIsCheckedWithItsHeader()
    {
        QFETCH(QString, field);
        QFETCH(int, status);
        QFETCH(QString, path);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        // Queued before the check starts, since waitFor runs the whole exchange before it returns.
        m_server.enqueue(ScriptedAnswer::withStatus(status, "{}"));
        const AiKeyCheck check = QCoro::waitFor(checkAiKey(field, std::chrono::seconds(5)));
        QCOMPARE(check.message, message);
        // value(0) gives a default-constructed request when none was recorded, so a check that
        // sent nothing fails on the path comparison instead of reading past the list.
        const RecordedRequest request = m_server.requests().value(0);
        QCOMPARE(request.path, path);
        QCOMPARE(request.header(header), value);
        // The key may travel in the header alone; a key in the query would end up in the URL.
        QVERIFY(request.query.isEmpty());
    }

    // Both rows share the outcome NoConnection and differ in the text after the colon. The
    // messages are compared whole, so neither the key nor a raw network error can slip into them.
    void noAnswerTellsTheKindOnly_data()
    {
        QTest::addColumn<bool>("hang");
        QTest::addColumn<QString>("message");
        QTest::newRow("time limit") << true << "❌ Error de red al conectar con IA: sin respuesta a tiempo";
        QTest::newRow("refused") << false << "❌ Error de red al conectar con IA: sin conexión";
    }
    void noAnswerTellsTheKindOnly()
    {
        QFETCH(bool, hang);
        QFETCH(QString, message);
        // The hanging answer needs the fake's URL from init, while the refused case needs a
        // loopback port with no listener and so bypasses the fake.
        if (hang)
            m_server.enqueue(ScriptedAnswer::hang());
        else
            m_installation.geminiApiBaseUrl = QStringLiteral("http://127.0.0.1:1");
        // 300 ms keeps the hanging row short; the check has to give up by itself, as the fake
        // never answers.
        const AiKeyCheck check = QCoro::waitFor(checkAiKey(QStringLiteral("AIzaSecreta"), std::chrono::milliseconds(300)));
        QCOMPARE(check.outcome, AiKeyCheck::Outcome::NoConnection);
        QCOMPARE(check.message, message);
    }

    void theKeyFieldIsMaskedUntilShown()
    {
        SettingsForm form;
        form.update([](SettingsFormValues &v) { v.geminiApiKey = QStringLiteral("AIzaSecreta"); });
        // The tab has no parent, so the unique_ptr owns it. The form is declared first and
        // therefore outlives the tab that writes into it.
        std::unique_ptr<QWidget> tab(buildAiKeysTab(form, true, QPointer<SettingsScreen>()));
        // isVisible is false for a child of a window that was not shown, so without this the mask
        // check below could not pass.
        tab->show();
        auto *edit = tab->findChild<QPlainTextEdit *>(QStringLiteral("aiKeyField"));
        auto *mask = tab->findChild<QLabel *>(QStringLiteral("aiKeyMask"));
        QVERIFY(!edit->isVisible());
        QVERIFY(mask->isVisible());
        // Not even the key's prefix may be readable in the mask.
        QVERIFY(!mask->text().contains(QStringLiteral("AIza")));
        tab->findChild<QToolButton *>(QStringLiteral("aiKeyEye"))->click();
        QVERIFY(edit->isVisible());
        // An edit has to reach the form at once: the next line reads the form's values without
        // running an event loop or saving.
        edit->setPlainText(QStringLiteral("AIzaOtra"));
        QCOMPARE(form.values().geminiApiKey, QStringLiteral("AIzaOtra"));
    }

    void theHelpButtonExplainsEachKindOfKey()
    {
        SettingsForm form;
        std::unique_ptr<QWidget> tab(buildAiKeysTab(form, true, QPointer<SettingsScreen>()));
        tab->show();
        auto *help = tab->findChild<QToolButton *>(QStringLiteral("aiKeysHelp"));
        QCOMPARE(help->toolTip(), QStringLiteral("¿Cómo configurar múltiples IA gratuitas?"));
        // The click must return while the dialog stays open. A dialog run with a blocking exec
        // would hold the test here.
        help->click();
        auto *dialog = tab->findChild<AiKeysHelpDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(),
                 QStringLiteral("Configurar Multi-IA (Principal y Respaldos)"));
        // Plain text drops any markup, so the phrases are matched as the reader sees them.
        const QString text =
            dialog->findChild<QTextEdit *>(QStringLiteral("aiKeysHelpText"))->toPlainText();
        // Each form the key text takes, as parseAiKeys reads it.
        for (const char *form :
             {"Clave Principal (Google Gemini):", "Claves de Respaldo (Opcional, una por línea):",
              "AIza...", "gsk_...", "sk-or-...", "deepseek: sk-...",
              "el chat seguirá respondiendo automáticamente con los productos y precios de tu "
              "catálogo."})
            QVERIFY2(text.contains(QString::fromUtf8(form)), form);
        // Closing may hide the dialog or delete it. The QPointer turns null on deletion, so the
        // last check accepts both without touching a dead object.
        QPointer<AiKeysHelpDialog> gone(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("aiKeysHelpClose"))->click();
        QVERIFY(!gone || !gone->isVisible());
    }

private:
    FakeHttpServer m_server;
    // setInstance receives this member's address, which is why cleanup clears the instance before
    // the test object goes away.
    InstallationSettings m_installation;
};

// The class lives in a .cpp file, so its moc output has to be included after it; without that the
// Q_OBJECT code is missing at link time.
QTEST_MAIN(TstAiKeyCheck)
#include "tst_ai_key_check.moc"
