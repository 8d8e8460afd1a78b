/*
 * Asks Gemini for a product's short and long descriptions and turns the reply, or the failure,
 * into something the editor can show. The product fields become a text block, then a prompt, then
 * one request body that is reused for every combination of key and model until one yields usable
 * texts. Each attempt returns its failure as a value, which lets the loop move on; only the last
 * failure decides whether a second pass runs and which message the user gets. MessageError leaves
 * the service when no key exists or all attempts made have failed.
 */
#include "ProductAiService.h"

#include "app/AiKeys.h"
#include "app/GeminiClient.h"
#include "app/InstallationSettings.h"
#include "data/MessageError.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <QCoroTimer>

#include <variant>

namespace {

// Tried from left to right for each key, so the order is the preference. The second pass uses a
// shorter list in another order.
const QStringList kFirstPass{QStringLiteral("gemini-3.5-flash"), QStringLiteral("gemini-3.6-flash"),
                             QStringLiteral("gemini-3.5-flash-lite"), QStringLiteral("gemini-3.8-flash")};
const QStringList kSecondPass{QStringLiteral("gemini-3.5-flash"), QStringLiteral("gemini-3.5-flash-lite"),
                              QStringLiteral("gemini-3.6-flash")};

// The comparison is case-sensitive, so callers lower the text first and the words must be written
// in lower case.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

// The first name that is present wins, even if its value is empty: with "short_description" set to
// "" a filled "shortDescription" is not looked at. A number is turned into its text.
QString firstText(const QJsonObject &object, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isUndefined())
            return value.isString() ? value.toString().trimmed() : value.toVariant().toString().trimmed();
    }
    return {};
}

QString productPrompt(const QString &data)
{
    return QStringLiteral(
               "Eres un redactor experto en e-commerce y SEO. Con los siguientes datos del producto, genera una "
               "respuesta en formato JSON estrictamente con la siguiente estructura:\n\n{\n"
               "  \"short_description\": \"Una descripción corta y persuasiva de máximo 150 caracteres, ideal para "
               "destacar en listados, tarjetas y atraer la atención.\",\n"
               "  \"description\": \"Una descripción larga, detallada y estructurada usando HTML básico (<p>, <ul>, "
               "<li>, <strong>) para la tienda online. Debe resaltar características, beneficios, presentación y por "
               "qué el cliente debería comprarlo. Que sea profesional, atractiva y orientada a la venta.\"\n}\n\n"
               "Datos del Producto:\n")
           + data
           + QStringLiteral("\n\nDevuelve únicamente el objeto JSON válido, sin bloques de código Markdown ni texto "
                            "adicional.\n");
}

// The JSON response type is requested here, yet parseProductAiReply still copes with fences and
// surrounding prose.
QByteArray requestBody(const QString &prompt)
{
    const QJsonObject content{{"role", "user"}, {"parts", QJsonArray{QJsonObject{{"text", prompt}}}}};
    const QJsonObject settings{{"temperature", 0.3}, {"responseMimeType", "application/json"}};
    return QJsonDocument(QJsonObject{{"contents", QJsonArray{content}}, {"generationConfig", settings}})
        .toJson(QJsonDocument::Compact);
}

// One attempt: the texts, or why it failed.
QCoro::Task<std::variant<ProductTexts, AiFailure>> attempt(QString model, QString key, QByteArray body,
                                                           std::chrono::milliseconds limit)
{
    const QUrl url = geminiModelUrl(QUrl(InstallationSettings::instance().geminiApiBaseUrl), model);
    const GeminiAnswer answer = co_await postToGemini(url, key, body, limit);
    // Status 0 stands for no HTTP answer. A time-out is then recognised by its exact reason text,
    // so this literal must stay equal to the one postToGemini reports; otherwise the failure
    // counts as Network and brings no second pass by its kind.
    if (answer.status == 0) {
        const bool late = answer.failureReason == QStringLiteral("sin respuesta a tiempo");
        co_return AiFailure{late ? AiFailure::Kind::Timeout : AiFailure::Kind::Network, answer.failureReason};
    }
    // The service's own status words (UNAVAILABLE, RESOURCE_EXHAUSTED, …) join the code.
    if (answer.status != 200)
        co_return AiFailure{AiFailure::Kind::Other, answer.failureReason + QLatin1Char(' ') + answer.body.left(500)};
    // A body without candidate text and one with blank text are handled alike, as a failure that
    // sends the loop to the next model.
    const QString text = candidateText(answer.body).value_or(QString()).trimmed();
    if (text.isEmpty())
        co_return AiFailure{AiFailure::Kind::Other, QStringLiteral("Respuesta vacía del modelo ") + model};
    // A reply that cannot be parsed becomes a failure value instead of an exception, which would
    // otherwise end the whole loop in generateProductTexts. One filled description is enough for
    // success; only two empty ones count as a failure.
    try {
        const ProductTexts texts = parseProductAiReply(text);
        if (texts.shortDescription.isEmpty() && texts.description.isEmpty())
            co_return AiFailure{AiFailure::Kind::Other, QStringLiteral("El modelo devolvió campos vacíos")};
        co_return texts;
    } catch (const MessageError &error) {
        co_return AiFailure{AiFailure::Kind::Other, error.message()};
    }
}

QCoro::Task<> pause(std::chrono::milliseconds length)
{
    // The timer lives in the coroutine's frame, so it exists until the wait is over, and the event
    // loop keeps running meanwhile.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(length);
    co_await timer;
}

} // namespace

// The first matching test wins, so the order matters: a text holding both "503" and "quota" gets
// the high-demand message. Lowering the text lets status words such as RESOURCE_EXHAUSTED match.
// Without a failure the text is empty, no word matches and the generic retry message results.
QString aiErrorMessage(const std::optional<AiFailure> &failure)
{
    const QString text = failure ? failure->text.toLower() : QString();
    if ((failure && failure->kind == AiFailure::Kind::Timeout) || text.contains(QLatin1String("timeout")))
        return QStringLiteral("El servidor de Inteligencia Artificial tardó demasiado en responder. Por favor, "
                              "verificá tu conexión a internet y volvé a presionar \"Generar con IA\".");
    if (containsAny(text, {"503", "high demand", "unavailable", "overloaded"}))
        return QStringLiteral("El servicio de Inteligencia Artificial de Google está experimentando una alta demanda "
                              "temporal en este momento.\n\nEstos picos suelen durar pocos segundos. Por favor, aguardá "
                              "un instante y presioná \"Reintentar\".");
    if (containsAny(text, {"429", "quota", "resource_exhausted", "rate limit"}))
        return QStringLiteral("Se alcanzó el límite temporal de consultas de tu clave de IA (cuota por minuto o diaria "
                              "agotada).\n\nEsperá un minuto para volver a intentar o agregá una clave adicional en "
                              "Configuración → IA.");
    if (containsAny(text, {"api_key_invalid", "invalid api key", "403", "permission_denied"}))
        return QStringLiteral("La clave de API de Google Gemini configurada no es válida o fue restringida.\n\n"
                              "Verificala desde el menú Configuración → Inteligencia Artificial.");
    // Network failures reach the connection message below only when none of the word tests above
    // matched.
    if (!failure || failure->kind != AiFailure::Kind::Network)
        return QStringLiteral("No se pudo generar la descripción automáticamente en este intento. Por favor, esperá "
                              "unos segundos y volvé a intentarlo.");
    return QStringLiteral("No se pudo conectar con el servicio de Inteligencia Artificial. Verificá que tengas "
                          "conexión a internet activa e intentá nuevamente.");
}

ProductTexts parseProductAiReply(QString reply)
{
    static const QRegularExpression fenceStart(QStringLiteral("^```(?:json)?\\s*"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fenceEnd(QStringLiteral("\\s*```$"));
    // Trimming comes first because both patterns are anchored and would miss a fence behind
    // leading or trailing blanks.
    reply = reply.trimmed().remove(fenceStart).remove(fenceEnd).trimmed();
    // Cuts from the first opening to the last closing brace, so "Listo: {...} Saludos" leaves just
    // the object. Without such a pair the text stays as it is and the parse below decides.
    const qsizetype open = reply.indexOf(QLatin1Char('{'));
    const qsizetype close = reply.lastIndexOf(QLatin1Char('}'));
    if (open >= 0 && open < close)
        reply = reply.mid(open, close - open + 1);
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    if (!document.isObject())
        throw MessageError(QStringLiteral("La respuesta de IA no es un objeto JSON."));
    const QJsonObject object = document.object();
    // The alternative names accept replies that did not keep to the names given in the prompt. A
    // missing description becomes empty text here; attempt judges whether that is acceptable.
    return {firstText(object, {"short_description", "shortDescription", "descripcion_corta"}),
            firstText(object, {"description", "long_description", "longDescription", "descripcion_larga"})};
}

// The name and category lines are always written, with "General" for a blank category. The other
// lines appear only when they have a value, so the model sees no empty labels.
QString productAiDataBlock(const QString &name, const QString &categories, const QString &brand, double price,
                           const QString &attributes, const QString &dimensions, const QString &weight,
                           const QString &tags)
{
    QString block = QStringLiteral("- Nombre / Título: ") + name + QLatin1Char('\n');
    const QString category = categories.trimmed();
    block += QStringLiteral("- Categoría: ") + (category.isEmpty() ? QStringLiteral("General") : category)
             + QLatin1Char('\n');
    // Labels are decoded as UTF-8 because some hold accented letters, which a Latin-1 reading
    // would garble.
    const auto optional = [&block](const char *label, const QString &value) {
        if (!value.trimmed().isEmpty())
            block += QString::fromUtf8(label) + value.trimmed() + QLatin1Char('\n');
    };
    optional("- Marca: ", brand);
    if (price > 0) {
        // Fixed notation avoids an exponent for large prices. Trailing zeros then go, but one
        // decimal stays: 1250.5 starts as "1250.5000000000" and ends as "1250.5", while 1200 ends
        // as "1200.0".
        QString written = QString::number(price, 'f', 10);
        while (written.endsWith(QLatin1Char('0')) && !written.endsWith(QLatin1String(".0")))
            written.chop(1);
        block += QStringLiteral("- Precio: $") + written + QLatin1Char('\n');
    }
    optional("- Atributos / Presentación: ", attributes);
    optional("- Dimensiones / Medidas: ", dimensions);
    optional("- Peso: ", weight);
    optional("- Palabras clave / Tags: ", tags);
    return block.trimmed();
}

QCoro::Task<ProductTexts> ProductAiService::generate(ProductAiRequest request)
{
    // The arguments follow the alphabetical order of the parameters, not that of
    // productAiDataBlock. Nearly all are QString, so a swapped pair would still compile. They are
    // taken by value, so the inner coroutine keeps its own copies once this request is gone.
    return generateProductTexts(request.attributes, request.brand, request.categories,
                                request.dimensions, request.name, request.price, request.tags,
                                request.weight);
}

QCoro::Task<ProductTexts> ProductAiService::generateProductTexts(QString attributes, QString brand,
                                                                 QString categories, QString dimensions, QString name,
                                                                 double price, QString tags, QString weight)
{
    // The builder's keys are awaited only when the stored text yields none. Either callback may be
    // unset and is then skipped.
    QStringList keys = parseAiKeys(storedKeys ? storedKeys() : std::nullopt);
    if (keys.isEmpty() && builderKeys)
        keys = parseAiKeys(co_await builderKeys());
    if (keys.isEmpty())
        throw MessageError(QStringLiteral("La clave de API de Google Gemini no está configurada. Dirigite a "
                                          "Configuración → Inteligencia Artificial para ingresarla."));
    const QByteArray body = requestBody(
        productPrompt(productAiDataBlock(name, categories, brand, price, attributes, dimensions, weight, tags)));
    std::optional<AiFailure> last;
    // With two keys the first pass makes up to 2 x 4 = 8 attempts and the second up to 2 x 3 = 6.
    // All models are tried with one key before the next key is used, and the first success returns
    // at once.
    for (int pass = 1; pass <= 2; ++pass) {
        for (const QString &key : keys) {
            for (const QString &model : pass == 1 ? kFirstPass : kSecondPass) {
                auto result = co_await attempt(model, key, body, attemptLimit);
                if (auto *texts = std::get_if<ProductTexts>(&result))
                    co_return *texts;
                // Each failure replaces the one before, so the final attempt of a pass speaks for
                // the whole pass.
                last = std::get<AiFailure>(result);
                qDebug().noquote() << QStringLiteral("Cambio automático de modelo/clave IA (%1, intento %2): %3")
                                          .arg(model)
                                          .arg(pass)
                                          .arg(last->text);
            }
        }
        // Dereferencing last is valid because keys is not empty at this point and both model lists
        // have entries, so at least one attempt has failed. If the pass ends on a 429 that
        // mentions none of these words, there is no second pass, even if an earlier model answered
        // 503.
        const QString text = last->text.toLower();
        const bool overloaded = last->kind == AiFailure::Kind::Timeout || text.contains(QLatin1String("503"))
                                || text.contains(QLatin1String("high demand"))
                                || text.contains(QLatin1String("unavailable"));
        if (pass == 2 || !overloaded)
            break;
        // Reached only between the two passes, giving a short overload time to ease before the
        // retry.
        co_await pause(passPause);
    }
    throw MessageError(aiErrorMessage(last));
}
