/*
 * Answers a help question in up to three stages: the local keyword rules, then the Gemini model,
 * then a fixed list of topics. A question that matches a rule costs no request, even when a key is
 * present. Without a key the topic list comes after a short wait; with one, the text from
 * helpPrompt() is wrapped in JSON and posted, and the reply's text is used if there is any. The
 * message shows the outcome: suggestions accompany some fallbacks, and plainText marks model text.
 */
#include "HelpAssistant.h"

#include "HelpRules.h"

#include "app/GeminiClient.h"
#include "app/InstallationSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <QCoroTimer>

namespace {

// Goes into the request URL; the JSON body does not name the model.
const QString kHelpModel = QStringLiteral("gemini-3.8-flash");

// Gives {"contents":[{"parts":[{"text":"..."}]}],"generationConfig":{"temperature":0.2}}. Building
// it from JSON objects escapes the quotes and line breaks that the prompt contains.
QByteArray helpRequestBody(const QString &question)
{
    const QJsonObject part{{QStringLiteral("text"), helpPrompt(question)}};
    const QJsonObject content{{QStringLiteral("parts"), QJsonArray{part}}};
    const QJsonObject body{{QStringLiteral("contents"), QJsonArray{content}},
                           {QStringLiteral("generationConfig"), QJsonObject{{QStringLiteral("temperature"), 0.2}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

QString helpPrompt(const QString &question)
{
    // The model is told to keep to this list, so a new or renamed screen must change here as well
    // as in HelpAnswers. The last line opens a quotation mark that the text after the question
    // closes.
    static const QString system = QStringLiteral(
        "Eres el Asistente Virtual Oficial de Ayuda y Mesa de Soporte del software comercial \"Brenvol Vendrix\".\n"
        "Tu objetivo es responder de forma amable, clara, profesional y paso a paso en español argentino a los "
        "empleados, cajeros o dueños que usan la aplicación.\n"
        "NUNCA inventes botones, menús o pantallas: si una acción no figura en esta lista, decí que no la encontrás y "
        "sugerí el módulo más parecido.\n"
        "\n"
        "Módulos y acciones reales del sistema:\n"
        "1. Punto de Venta (POS): buscar productos, armar el ticket, recargos/descuentos puntuales, medios de pago "
        "(efectivo, tarjeta, transferencia, cheques, cuenta corriente / fiado) e impresión de tickets.\n"
        "2. Caja Diaria: apertura con fondo inicial, arqueo del turno en tiempo real, egresos por gastos de caja y "
        "pagos a proveedores, cierre con cálculo de diferencia (faltante o sobrante).\n"
        "3. Inventario: alta de productos, código de barras, stock mínimo, categorías/marcas, importación y "
        "exportación de CSV, e IMPRESIÓN DE ETIQUETAS (código de barras o QR en PDF) desde la fila del producto.\n"
        "4. Promociones: descuentos automáticos que solos se aplican al cobrar (N lleva M, % por volumen, precio fijo "
        "por cantidad, bonificación de producto gratis, descuento en 2da unidad y combos).\n"
        "5. Clientes: fichas de clientes, historial de compras, cobro de deudas en cuenta corriente y precios "
        "mayoristas.\n"
        "6. Proveedores y Compras: carga de facturas con Escáner Inteligente (IA Gemini y OCR local offline), "
        "actualización de stock y costos, deuda a crédito.\n"
        "7. Seguimientos: cheques recibidos y emitidos con impuestos, liquidaciones de cupones de tarjetas con "
        "comisiones, gastos operativos.\n"
        "8. Facturación ARCA (AFIP): emisión de Facturas A, B, C y M con CAE y QR; configuración en Ajustes ➔ Fiscal "
        "(ARCA) con certificados .crt/.key y punto de venta.\n"
        "9. Mi Tienda web y Mercado Libre: creación de tienda con subdominio, publicación de productos y "
        "sincronización de stock.\n"
        "\n"
        "Pregunta del usuario: \"");
    return system + question +
           QStringLiteral("\"\n\nResponde en formato Markdown claro con viñetas, pasos numerados y consejos prácticos. "
                          "Cita siempre los nombres exactos de los menús y botones listados arriba.\n");
}

// The parameters are taken by value because the coroutine still needs the question after it
// resumes, when a caller's temporary could be gone.
QCoro::Task<AssistantMessage> HelpAssistant::answer(QString question, std::optional<QString> geminiKey) const
{
    if (const std::optional<QString> rule = matchHelpRule(question))
        co_return AssistantMessage{*rule, false, {}, false};
    // A key of nothing but spaces counts as no key.
    const QString key = geminiKey.value_or(QString()).trimmed();
    if (key.isEmpty()) {
        QTimer delay;
        delay.setSingleShot(true);
        // The timer must be running before it is awaited; the wait suspends the coroutine and
        // leaves the event loop free.
        delay.start(fallbackDelay);
        co_await delay;
        co_return AssistantMessage{helpFallbackAnswer(question), false, helpFallbackSuggestions(), false};
    }
    const QUrl url = geminiModelUrl(QUrl(InstallationSettings::instance().geminiApiBaseUrl), kHelpModel);
    const GeminiAnswer reply = co_await postToGemini(url, key, helpRequestBody(question), geminiTimeLimit);
    // No answer at all (network, time limit) offers the suggestions; a refusal or an empty one does not.
    if (reply.status == 0)
        co_return AssistantMessage{helpFallbackAnswer(question), false, helpFallbackSuggestions(), false};
    // Only the body of a 200 reply is read, and whitespace alone counts as an empty answer.
    const QString text = reply.status == 200 ? candidateText(reply.body).value_or(QString()).trimmed() : QString();
    if (text.isEmpty())
        co_return AssistantMessage{helpFallbackAnswer(question), false, {}, false};
    co_return AssistantMessage{text, false, {}, true};
}
