/*
 * Sends an invoice file to a Gemini model and reads the answer either as plain text lines or as a
 * ParsedInvoice. Both paths load the whole file, build a JSON body from a prompt and the encoded
 * file, await postToGemini, and rule out error statuses, reported failures and missing text before
 * parsing. In the structured path itemLine drops noise and repairs amounts, then
 * matchStructuredLine compares the line with the catalogue. The failures handled here come back as
 * a failureReason in the result, not as exceptions.
 */
#include "GeminiVisionService.h"

#include "InvoiceLineMatching.h"
#include "InvoiceTextParser.h"

#include "app/GeminiClient.h"
#include "app/InstallationSettings.h"
#include "app/OrderedJsonWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>


#include <cmath>

namespace {

const QString kTranscriptionModel = QStringLiteral("gemini-3.8-flash");
const QString kStructuredModel = QStringLiteral("gemini-3.6-flash");

const QString kTranscriptionPrompt = QStringLiteral(
    "Lee esta factura o comprobante de compra comercial. Transcribe y extrae exactamente cada línea de "
    "texto visible en orden, incluyendo número de factura, fecha, proveedor, productos, cantidades, "
    "precios y total. Devuelve las líneas separadas por salto de línea sin comentarios adicionales.");

// Shared reason for a file that cannot be read and for an answer without the expected content.
const QString kUnexpected = QStringLiteral("respuesta inesperada");

// Item names that begin with one of these are letterhead, totals or tax lines.
const QStringList kNoiseWords = {
    "factura", "remito", "original", "duplicado", "triplicado", "subtotal", "total neto",
    "total factura", "total comprobante", "iva resp", "responsable inscripto", "percepcion", "percep",
    "condicion de venta", "condiciones de venta", "cond. venta", "domicilio", "cuit", "iibb",
    "ingresos brutos", "fecha comprobante", "punto de venta", "transporte", "comprobante", "pagina",
    "hoja"};

// Matches lower-case extensions with or without the leading dot; anything else, including "jpg"
// and an empty text, is sent as JPEG.
QString mediaTypeOf(const QString &extension)
{
    const QString bare = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    if (bare == QLatin1String("pdf"))
        return QStringLiteral("application/pdf");
    if (bare == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    if (bare == QLatin1String("png"))
        return QStringLiteral("image/png");
    return QStringLiteral("image/jpeg");
}

// Builds one content entry with two parts, the prompt first and the file second. The writer is
// driven in document order, so each begin call needs its matching end call in the same nesting.
QByteArray requestBody(const QString &prompt, const QString &mediaType, const QByteArray &file, bool structured)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    json.key(QStringLiteral("contents"));
    json.beginArray();
    json.beginObject();
    json.key(QStringLiteral("parts"));
    json.beginArray();
    json.beginObject();
    json.key(QStringLiteral("text"));
    json.string(prompt);
    json.endObject();
    json.beginObject();
    json.key(QStringLiteral("inline_data"));
    json.beginObject();
    json.key(QStringLiteral("mime_type"));
    json.string(mediaType);
    json.key(QStringLiteral("data"));
    // Base64 is pure ASCII, so the Latin-1 conversion loses nothing. The encoded text is about a
    // third larger than the file: 3 bytes become 4 characters.
    json.string(QString::fromLatin1(file.toBase64()));
    json.endObject();
    json.endObject();
    json.endArray();
    json.endObject();
    json.endArray();
    // Only the structured reading parses the answer as JSON, so only it asks for that type; the
    // low temperature makes the figures vary less between calls.
    if (structured) {
        json.key(QStringLiteral("generationConfig"));
        json.beginObject();
        json.key(QStringLiteral("response_mime_type"));
        json.string(QStringLiteral("application/json"));
        json.key(QStringLiteral("temperature"));
        json.number(0.1);
        json.endObject();
    }
    json.endObject();
    return json.text().toUtf8();
}

QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Item codes may arrive as JSON numbers. With 15 significant digits 7790001234567 stays whole,
    // where the default of 6 would give 7.79e+12.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, missing, array and object values give a null string.
    return {};
}

bool isNoiseItem(const QString &name, const QStringList &noiseWords)
{
    const QString lower = name.toLower();
    // Only the beginning counts: "TOTAL FACTURA 100" is dropped, while a product with a noise word
    // further on stays. The words must already be lower-case, as only the name is lowered here.
    return std::any_of(noiseWords.begin(), noiseWords.end(),
                       [&lower](const QString &word) { return lower.startsWith(word); });
}

// One item of the model's list as a line, its amounts repaired; none when it is no product.
std::optional<ParsedInvoiceLine> itemLine(const QJsonObject &item, const QStringList &noiseWords)
{
    // A "name" key wins by being present, even when its value is null or empty; "description" is
    // read only when the key is absent.
    const QJsonValue nameValue = item.contains(QLatin1String("name")) ? item.value(QLatin1String("name"))
                                                                       : item.value(QLatin1String("description"));
    const QString name = textOf(nameValue).trimmed();
    if (name.size() < 2 || isNoiseItem(name, noiseWords))
        return std::nullopt;

    double quantity = readJsonNumber(item.value(QLatin1String("quantity"))).value_or(0);
    // Written as a negation so that NaN is caught along with 0 and negative values. A quantity of
    // 1 also keeps the division below defined.
    if (!(quantity > 0))
        quantity = 1;
    double unitCost = 0;
    // The first key present decides: if "costPrice" exists but cannot be read, the cost is 0 and
    // "unitPrice" is not consulted.
    for (const char *key : {"costPrice", "unitPrice", "price"}) {
        if (item.contains(QLatin1String(key))) {
            unitCost = readJsonNumber(item.value(QLatin1String(key))).value_or(0);
            break;
        }
    }
    const QJsonValue subtotalValue = item.contains(QLatin1String("subtotal")) ? item.value(QLatin1String("subtotal"))
                                                                               : item.value(QLatin1String("total"));
    // A missing or unreadable subtotal is computed from quantity and cost, so the comparison below
    // then finds no difference.
    double subtotal = readJsonNumber(subtotalValue).value_or(quantity * unitCost);

    // The model sometimes gives the VAT code or a line number as the price: the line's amount
    // is the more reliable figure.
    if (subtotal > 0) {
        // With quantity 10, price 21 and subtotal 7460, the product 210 is about 97% off, so the
        // cost becomes 746. With quantity 3, price 33.33 and subtotal 100, the product 99.99 is
        // within 5% and the price stays.
        if (unitCost <= 0 || std::abs(quantity * unitCost - subtotal) / subtotal > 0.05)
            unitCost = subtotal / quantity;
    } else if (unitCost > 0) {
        // Reached when the answer itself gave a subtotal of 0 or less, since an absent one was
        // already computed above.
        subtotal = quantity * unitCost;
    }
    // Without a positive cost or subtotal the entry carries no usable amount and is not taken as a
    // product.
    if (!(subtotal > 0) && !(unitCost > 0))
        return std::nullopt;

    ParsedInvoiceLine line;
    line.rawText = name;
    line.description = name;
    line.quantity = quantity;
    line.unitCost = unitCost;
    line.subtotal = subtotal;
    return line;
}

} // namespace

// JSON numbers pass unchanged, while a string is first reduced to digits, dots and commas: "$
// 1.234,50" reaches parseAmount as "1.234,50". Null, missing, boolean and nested values give
// nothing.
std::optional<double> readJsonNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    static const QRegularExpression otherThanAmount(QStringLiteral("[^0-9.,]"));
    QString text = value.toString();
    text.remove(otherThanAmount);
    return parseAmount(text);
}

// Joins the supplier's name, its own reading rules if there are any, and the fixed rules with the
// answer's shape. The JSON keys named at the end are a contract with extractStructuredInvoice and
// itemLine, which look up "items", "costPrice" and others by exactly these names, so a key must be
// renamed in both places.
QString structuredInvoicePrompt(const Supplier &supplier)
{
    QString prompt = QStringLiteral(
        "Sos un auditor contable experto en comprobantes comerciales y en la facturación argentina "
        "(facturas A, B, C y M, tickets y remitos). Analizá con cuidado la imagen de esta factura y "
        "extraé sus datos con exactitud.\n");
    prompt += QStringLiteral("\nATENCIÓN: EL PROVEEDOR DE ESTA FACTURA ES: ") + supplier.name + QLatin1Char('\n');
    // A context of only spaces counts as none, which avoids announcing mandatory rules and then
    // quoting nothing. Otherwise the text goes in as stored, untrimmed.
    if (supplier.aiParsingContext && !supplier.aiParsingContext->trimmed().isEmpty()) {
        prompt += QStringLiteral("REGLAS ESPECÍFICAS CONFIGURADAS PARA ESTE PROVEEDOR:\n\"") + *supplier.aiParsingContext
                  + QStringLiteral("\"\nDEBES APLICAR ESTAS REGLAS OBLIGATORIAMENTE.\n");
    }
    prompt += QStringLiteral(
        "\nREGLAS FUNDAMENTALES Y OBLIGATORIAS:\n"
        "1. TABLA DE ÍTEMS: extraé solo los productos realmente comprados. Nunca tomes como producto el "
        "nombre de la empresa emisora, el tipo de comprobante (por ejemplo \"FACTURA A\", \"ORIGINAL\"), "
        "las condiciones de pago (\"CONTADO\", \"CTA CTE\"), los datos del cliente ni los resúmenes de "
        "impuestos y subtotales (\"SUBTOTAL\", \"IVA 21%\", \"TOTAL\").\n"
        "2. DESCRIPCIONES EN VARIAS LÍNEAS: si la descripción de un producto ocupa dos líneas, unilas en "
        "un solo producto con su nombre completo (por ejemplo \"GALLET. DULCE\" y \"VAINILLA X 300G\" son "
        "\"GALLET. DULCE VAINILLA X 300G\"). Nunca crees dos ítems.\n"
        "3. PRECIO UNITARIO Y ARITMÉTICA: \"quantity\" es la cantidad comprada (un número real, por "
        "ejemplo 10, 5, 4, 1, 0.5); \"costPrice\" es el costo unitario neto real (por ejemplo 746.00, "
        "2142.47, 910.33): no tomes como precio unitario el código de IVA (por ejemplo 3, 4, 5, 21), el "
        "número de renglón ni el porcentaje de descuento; \"subtotal\" es el importe del renglón, y "
        "quantity × costPrice = subtotal se cumple siempre.\n"
        "4. NÚMERO Y TOTAL: \"invoiceNumber\" con la forma 0000-00000000 (o 003-00029154); \"total\" es "
        "el importe final a pagar.\n"
        "\nRespondé solo con un objeto JSON con exactamente esta forma:\n"
        "{\"invoiceNumber\": \"\", \"invoiceType\": \"\", \"invoiceDate\": \"YYYY-MM-DD\", "
        "\"supplierName\": \"\", \"supplierTaxId\": \"\", \"total\": 0.0, \"items\": [{\"code\": \"\", "
        "\"name\": \"\", \"quantity\": 1.0, \"unit\": \"UN/KG\", \"costPrice\": 0.0, \"subtotal\": 0.0, "
        "\"vatRate\": 21.0}]}");
    return prompt;
}

GeminiVisionService::GeminiVisionService(QUrl baseUrl, QString supplierNoiseWord,
                                         std::chrono::milliseconds timeLimit)
    : m_baseUrl(std::move(baseUrl))
    , m_noiseWords(kNoiseWords)
    , m_timeLimit(timeLimit)
{
    // Lowered to suit the comparison in isNoiseItem. A blank word must stay out of the list: every
    // name starts with the empty text, so it would discard all items.
    const QString word = supplierNoiseWord.trimmed().toLower();
    if (!word.isEmpty())
        m_noiseWords.append(word);
}

GeminiVisionService::GeminiVisionService()
    : GeminiVisionService(QUrl(InstallationSettings::instance().geminiApiBaseUrl),
                          InstallationSettings::instance().invoiceSupplierNoiseWord)
{
}

namespace {

// The detailed text goes to the log, and the caller receives only the short reason with no
// invoice.
GeminiStructuredReading structuredFailure(const QString &reason, const QString &log)
{
    qWarning().noquote() << QStringLiteral("Error en GeminiVisionService.extractStructuredInvoice: ") + log;
    return GeminiStructuredReading{std::nullopt, reason};
}

// Gives nothing only when the file cannot be opened; an empty file gives an empty array, which is
// still sent.
std::optional<QByteArray> readWhole(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

// The parameters are taken by value because the coroutine outlives the call expression: its frame
// keeps these copies across co_await. The service itself is not copied and must live until the
// task ends, since its members are used in the body.
QCoro::Task<GeminiTranscription> GeminiVisionService::transcribeInvoice(QString filePath, QString key,
                                                                         QString extension) const
{
    GeminiTranscription result;
    const std::optional<QByteArray> file = readWhole(filePath);
    if (!file) {
        result.text = OcrTextResult::failure(QStringLiteral("No se pudo leer el archivo."));
        result.failureReason = kUnexpected;
        co_return result;
    }
    const QUrl url = geminiModelUrl(m_baseUrl, kTranscriptionModel);
    const QByteArray body = requestBody(kTranscriptionPrompt, mediaTypeOf(extension), *file, false);
    const GeminiAnswer answer = co_await postToGemini(url, key, body, m_timeLimit);
    // Status 0 is let through to the next check, where the failureReason supplies the message. For
    // other statuses the result's text carries the status and raw body, and failureReason the
    // short form.
    if (answer.status != 0 && answer.status != 200) {
        result.text = OcrTextResult::failure(
            QStringLiteral("Error en Gemini Vision API (%1): ").arg(answer.status) + answer.body);
        result.failureReason = answer.failureReason;
        co_return result;
    }
    if (!answer.failureReason.isEmpty()) {
        result.text = OcrTextResult::failure(answer.failureReason);
        result.failureReason = answer.failureReason;
        co_return result;
    }
    const std::optional<QString> text = candidateText(answer.body);
    // Only absent text is a failure here. An empty text continues and ends as a success with no
    // lines, whereas the structured reading refuses it.
    if (!text) {
        result.text = OcrTextResult::failure(QStringLiteral("Gemini no generó respuesta para este documento."));
        result.failureReason = kUnexpected;
        co_return result;
    }
    // Accepts Windows, old Mac and Unix line ends. With the trimming and the blank test below,
    // "A\r\n\r\n B " yields the two lines "A" and "B".
    static const QRegularExpression lineEnds(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines;
    for (const QString &part : text->split(lineEnds)) {
        const QString line = part.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    result.text = OcrTextResult::success(lines);
    co_return result;
}

// The catalogue is held by reference and used after the co_await, so the caller must keep it alive
// and unchanged in address until the task finishes. The key, supplier and path are copies owned by
// the coroutine.
QCoro::Task<GeminiStructuredReading> GeminiVisionService::extractStructuredInvoice(
    QString key, Supplier supplier, const InvoiceCatalogue &catalogue, QString filePath) const
{
    GeminiStructuredReading result;
    const std::optional<QByteArray> file = readWhole(filePath);
    if (!file)
        co_return structuredFailure(kUnexpected, QStringLiteral("no se pudo leer el archivo"));
    const qsizetype dot = filePath.lastIndexOf(QLatin1Char('.'));
    // "scan.PDF" gives "pdf", lowered because mediaTypeOf compares lower-case text. Without a dot
    // the whole path is used, which normally ends up as JPEG.
    const QString extension = (dot >= 0 ? filePath.mid(dot + 1) : filePath).toLower();
    const QUrl url = geminiModelUrl(m_baseUrl, kStructuredModel);
    const QByteArray body = requestBody(structuredInvoicePrompt(supplier), mediaTypeOf(extension), *file, true);
    const GeminiAnswer answer = co_await postToGemini(url, key, body, m_timeLimit);
    if (answer.status != 0 && answer.status != 200) {
        // The response body goes only to the log; the caller gets the short reason.
        qWarning().noquote() << QStringLiteral("Gemini Vision error status %1: ").arg(answer.status) + answer.body;
        result.failureReason = answer.failureReason;
        co_return result;
    }
    if (!answer.failureReason.isEmpty())
        co_return structuredFailure(answer.failureReason, answer.failureReason);
    const std::optional<QString> text = candidateText(answer.body);
    if (!text || text->isEmpty())
        co_return structuredFailure(kUnexpected, QStringLiteral("la respuesta no trae candidatos"));
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    // On a parse error fromJson returns a null document, for which isObject is false, so broken
    // JSON and a top-level array are both refused here.
    if (!document.isObject())
        co_return structuredFailure(kUnexpected, QStringLiteral("la respuesta del modelo no es un objeto JSON"));
    const QJsonObject invoice = document.object();
    const QJsonValue items = invoice.value(QLatin1String("items"));
    // A missing "items" is accepted and gives an invoice without lines, because toArray of an
    // undefined value is empty. Any other type, null included, fails the whole reading.
    if (!items.isUndefined() && !items.isArray())
        co_return structuredFailure(kUnexpected, QStringLiteral("\"items\" no es una lista"));

    ParsedInvoice parsed;
    for (const QJsonValue &element : items.toArray()) {
        if (!element.isObject())
            continue;
        std::optional<ParsedInvoiceLine> line = itemLine(element.toObject(), m_noiseWords);
        // One unusable entry is skipped without losing the rest of the invoice.
        if (!line)
            continue;
        const QJsonValue code = element.toObject().value(QLatin1String("code"));
        // An absent code is passed as nullopt, while a code that is present but null arrives as a
        // null string.
        matchStructuredLine(*line, catalogue, code.isUndefined() ? std::nullopt : std::optional(textOf(code)));
        parsed.lines.append(std::move(*line));
    }
    const QJsonValue date = invoice.value(QLatin1String("invoiceDate"));
    // The prompt asks for YYYY-MM-DD, so "2024-03-15" becomes midnight of that day. "15/03/2024"
    // or a missing value gives an invalid date, and parsed.date is left untouched.
    const QDate day = QDate::fromString(textOf(date), Qt::ISODate);
    if (day.isValid())
        parsed.date = QDateTime(day, QTime(0, 0));
    const QJsonValue number = invoice.value(QLatin1String("invoiceNumber"));
    // Tested apart from textOf, which would turn a missing or null number into a null string and
    // make it look as if one had been read.
    if (!number.isUndefined() && !number.isNull())
        parsed.invoiceNumber = textOf(number);
    // A missing total leaves this field empty and does not fail the reading.
    parsed.total = readJsonNumber(invoice.value(QLatin1String("total")));
    // Success fills only the invoice, and the failure paths fill only the reason.
    result.invoice = std::move(parsed);
    co_return result;
}
