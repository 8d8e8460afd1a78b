/*
 * Plays a WordPress site with the WooCommerce REST API over lists in memory. Each request enters
 * at answer(), which logs its address, serves uploaded files directly, and for API paths applies a
 * scripted failure, then the credentials check, then the routing by path and method. Names are
 * stored plain and escaped only when json() builds a reply, so searches and duplicate checks work
 * on plain text. Products, terms, attributes and media draw their ids from one shared counter, so
 * ids it hands out do not repeat across those kinds.
 */
#include "FakeWooShop.h"

#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Both prefixes are compared after answer() has cut "/wp-json" from the path.
const QString kProductsApi = QStringLiteral("/wc/v3");
const QString kWordPressApi = QStringLiteral("/wp/v2");

// A name as WordPress stores and sends it: "&" (unless it starts an entity), "<", ">" and
// quotes escaped, and the accented letters as their named entities ("Caf&eacute; &amp; T&eacute;").
QString shopEscaped(const QString &name)
{
    static const QRegularExpression entity(
        QStringLiteral("^&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    // Only the characters in this table are replaced; others, such as "ç", go out unchanged. "&"
    // is left out because it depends on the text that follows it.
    static const QHash<QChar, QString> named{
        {QChar(u'<'), QStringLiteral("&lt;")},     {QChar(u'>'), QStringLiteral("&gt;")},
        {QChar(u'"'), QStringLiteral("&quot;")},   {QChar(u'\''), QStringLiteral("&#039;")},
        {QChar(u'á'), QStringLiteral("&aacute;")}, {QChar(u'é'), QStringLiteral("&eacute;")},
        {QChar(u'í'), QStringLiteral("&iacute;")}, {QChar(u'ó'), QStringLiteral("&oacute;")},
        {QChar(u'ú'), QStringLiteral("&uacute;")}, {QChar(u'ñ'), QStringLiteral("&ntilde;")},
        {QChar(u'ü'), QStringLiteral("&uuml;")},   {QChar(u'Á'), QStringLiteral("&Aacute;")},
        {QChar(u'É'), QStringLiteral("&Eacute;")}, {QChar(u'Í'), QStringLiteral("&Iacute;")},
        {QChar(u'Ó'), QStringLiteral("&Oacute;")}, {QChar(u'Ú'), QStringLiteral("&Uacute;")},
        {QChar(u'Ñ'), QStringLiteral("&Ntilde;")}, {QChar(u'Ü'), QStringLiteral("&Uuml;")},
    };
    QString escaped;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // The pattern is tried on the rest of the text from this "&" on, so it only sees an entity
        // that starts right here: "R&D" becomes "R&amp;D", while a name already holding "R&amp;D"
        // is not escaped twice.
        if (c == QLatin1Char('&'))
            escaped += entity.match(QStringView(name).sliced(i)).hasMatch()
                           ? QStringLiteral("&")
                           : QStringLiteral("&amp;");
        else
            escaped += named.value(c, QString(c));
    }
    return escaped;
}

// The value with every "name" text in it escaped as the shop sends it.
QJsonValue withShopNames(const QJsonValue &value)
{
    // The walk goes through arrays and nested objects, so the names of the categories, tags and
    // images inside a product are escaped along with its own. It changes copies, and the stored
    // data stays plain.
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(withShopNames(item));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Only text under the key "name" is escaped. Other fields, such as "description" or an
        // error's "message", are sent as they are.
        if (it.key() == QLatin1String("name") && it.value().isString())
            it.value() = shopEscaped(it.value().toString());
        else
            it.value() = withShopNames(it.value());
    }
    return object;
}

ScriptedAnswer json(int status, const QJsonValue &value)
{
    ScriptedAnswer answer;
    answer.status = status;
    answer.contentType = QByteArrayLiteral("application/json; charset=UTF-8");
    const QJsonValue sent = withShopNames(value);
    // The value has to be an array or an object; anything else would be sent as an empty object.
    answer.body = sent.isArray() ? QJsonDocument(sent.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(sent.toObject()).toJson(QJsonDocument::Compact);
    return answer;
}

// The status appears twice, as the HTTP status and inside "data", next to what the caller put
// there, such as the id of the term or product that caused the conflict.
ScriptedAnswer refusal(int status, const QString &code, const QString &message, QJsonObject data = {})
{
    data.insert(QStringLiteral("status"), status);
    return json(status, QJsonObject{{QStringLiteral("code"), code},
                                    {QStringLiteral("message"), message},
                                    {QStringLiteral("data"), data}});
}

// Also the answer for a known path with a method it does not support.
ScriptedAnswer noRoute()
{
    return refusal(404, QStringLiteral("rest_no_route"),
                   QStringLiteral("No se encontró ninguna ruta que coincida con la URL y el método de la solicitud."));
}

QString queryValue(const RecordedRequest &request, const QString &name)
{
    return request.query.queryItemValue(name, QUrl::FullyDecoded);
}

int queryNumber(const RecordedRequest &request, const QString &name, int fallback)
{
    bool ok = false;
    const int value = queryValue(request, name).toInt(&ok);
    // A missing, non-numeric, zero or negative value gives the fallback, so page() never divides
    // the list by a size below 1 or starts before its first item.
    return ok && value > 0 ? value : fallback;
}

// The slice of the list that "per_page" (default 10) and "page" (default 1) ask for.
QJsonArray page(const QJsonArray &all, const RecordedRequest &request)
{
    const int perPage = queryNumber(request, QStringLiteral("per_page"), 10);
    const int number = queryNumber(request, QStringLiteral("page"), 1);
    QJsonArray slice;
    // With 25 items and "per_page" 10, page 3 starts at index 20 and returns five items; page 4
    // starts at 30 and returns an empty array, not an error. Widening before the multiplication
    // keeps a large page number from overflowing an int.
    for (qsizetype i = qsizetype(number - 1) * perPage; i < all.size() && slice.size() < perPage; ++i)
        slice.append(all.at(i));
    return slice;
}

// Outer spaces and case do not make a name different, so " Remeras " and "remeras" clash; accents
// do, so "Café" and "Cafe" are two names.
QString sameNameKey(const QString &name)
{
    return name.trimmed().toLower();
}

// The terms whose name holds the "search" text (any case), paged.
ScriptedAnswer searchTerms(const QJsonArray &terms, const RecordedRequest &request)
{
    // Without a "search" parameter the text is empty, and every name contains the empty text, so
    // the request lists all the terms.
    const QString search = queryValue(request, QStringLiteral("search"));
    QJsonArray found;
    for (const QJsonValue &term : terms) {
        if (term.toObject().value(QStringLiteral("name")).toString().contains(search, Qt::CaseInsensitive))
            found.append(term);
    }
    return json(200, page(found, request));
}

std::optional<QJsonObject> termNamed(const QJsonArray &terms, const QString &name)
{
    for (const QJsonValue &term : terms) {
        if (sameNameKey(term.toObject().value(QStringLiteral("name")).toString()) == sameNameKey(name))
            return term.toObject();
    }
    return std::nullopt;
}

// The "file" part of a multipart body: its file name, content type and bytes.
std::optional<FakeWooShop::Media> fileFromMultipart(const RecordedRequest &request)
{
    const QByteArray contentType = request.header("Content-Type");
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return std::nullopt;
    // The nine characters of "boundary=" are skipped. An unquoted boundary is taken up to the end
    // of the header; for a quoted one only the text between the quotes counts.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray separator = "--" + boundary;
    qsizetype start = request.body.indexOf(separator);
    // Each part lies between two separators. The closing "--boundary--" starts with the same
    // bytes, so it ends the last part, and the search after it finds no further separator and
    // stops the loop.
    while (start >= 0) {
        start += separator.size();
        const qsizetype end = request.body.indexOf(separator, start);
        if (end < 0)
            break;
        const QByteArray part = request.body.mid(start, end - start);
        const qsizetype headersEnd = part.indexOf("\r\n\r\n");
        if (headersEnd >= 0) {
            const QByteArray headers = part.left(headersEnd);
            // Only the part named "file" with a quoted file name right after it counts; other form
            // fields are passed over.
            static const QRegularExpression fileName(QStringLiteral("name=\"file\"; filename=\"([^\"]*)\""));
            static const QRegularExpression type(QStringLiteral("Content-Type: ([^\r\n]+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch name = fileName.match(QString::fromUtf8(headers));
            if (name.hasMatch()) {
                FakeWooShop::Media media;
                media.fileName = name.captured(1);
                media.contentType = type.match(QString::fromUtf8(headers)).captured(1).trimmed().toUtf8();
                QByteArray bytes = part.mid(headersEnd + 4);
                // The line break before the next separator belongs to the multipart format, not to
                // the file. Just one is removed, so a file that ends in its own line break keeps
                // it.
                if (bytes.endsWith("\r\n"))
                    bytes.chop(2);
                media.bytes = bytes;
                return media;
            }
        }
        // The end of this part is the separator that opens the next one, so the search goes on
        // from there without skipping a part.
        start = end;
    }
    return std::nullopt;
}

} // namespace

FakeWooShop::FakeWooShop(QString consumerKey, QString consumerSecret)
    : m_key(std::move(consumerKey)), m_secret(std::move(consumerSecret))
{
    // The handler keeps a pointer to this object, which therefore has to stay at the same address
    // for as long as the server answers.
    m_http.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

QString FakeWooShop::rootUrl() const
{
    // Without a trailing slash, so that paths beginning with "/" can be appended.
    return m_http.url().toString(QUrl::StripTrailingSlash);
}

int FakeWooShop::addProduct(QJsonObject product)
{
    // A product may bring its own id, and the counter then moves past it: after adding one with id
    // 50, the next id given is 51 or higher. Without this, a later item could receive an id
    // already in use.
    if (!product.contains(QStringLiteral("id")))
        product.insert(QStringLiteral("id"), m_nextId++);
    m_nextId = std::max(m_nextId, product.value(QStringLiteral("id")).toInt() + 1);
    m_products.append(product);
    return product.value(QStringLiteral("id")).toInt();
}

QJsonObject FakeWooShop::sampleProduct(const QString &name, const QString &sku, const QString &price,
                                       std::optional<int> stock)
{
    // There is no "id" here; addProduct() gives one. Without a stock figure "manage_stock" is
    // false and "stock_quantity" is null, which differs from a stock of 0, where the shop does
    // manage it.
    QJsonObject product{{QStringLiteral("name"), name},
                        {QStringLiteral("sku"), sku},
                        {QStringLiteral("regular_price"), price},
                        {QStringLiteral("price"), price},
                        {QStringLiteral("sale_price"), QString()},
                        {QStringLiteral("manage_stock"), stock.has_value()},
                        {QStringLiteral("stock_quantity"), stock ? QJsonValue(*stock) : QJsonValue()},
                        {QStringLiteral("images"), QJsonArray()},
                        {QStringLiteral("categories"), QJsonArray()},
                        {QStringLiteral("tags"), QJsonArray()}};
    return product;
}

std::optional<QJsonObject> FakeWooShop::product(int id) const
{
    const int index = productIndex(id);
    return index < 0 ? std::nullopt : std::optional<QJsonObject>(m_products.at(index));
}

void FakeWooShop::removeProduct(int id)
{
    const int index = productIndex(id);
    if (index >= 0)
        m_products.removeAt(index);
}

// Adds the term without the duplicate check that a POST goes through, so a test can also set up
// two terms with the same name.
int FakeWooShop::addTerm(const QString &taxonomy, const QString &name)
{
    const int id = m_nextId++;
    m_terms[taxonomy].append(QJsonObject{{QStringLiteral("id"), id},
                                         {QStringLiteral("name"), name},
                                         {QStringLiteral("description"), QString()}});
    return id;
}

QJsonArray FakeWooShop::terms(const QString &taxonomy) const
{
    return m_terms.value(taxonomy);
}

void FakeWooShop::setWordPressBrandTaxonomies(const QStringList &taxonomies)
{
    // Taxonomies that stay in the list keep their terms, new ones start empty and the rest are
    // dropped with their terms. The keys matter to wordPressRoute(), which answers only for
    // taxonomies present here.
    QHash<QString, QJsonArray> kept;
    for (const QString &taxonomy : taxonomies)
        kept.insert(taxonomy, m_wordPressTerms.value(taxonomy));
    m_wordPressTerms = kept;
}

QJsonArray FakeWooShop::wordPressTerms(const QString &taxonomy) const
{
    return m_wordPressTerms.value(taxonomy);
}

int FakeWooShop::addAttribute(const QString &name, const QString &slug)
{
    const int id = m_nextId++;
    m_attributes.append(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("slug"), slug}});
    return id;
}

QStringList FakeWooShop::attributeTerms(int attributeId) const
{
    return m_attributeTerms.value(attributeId);
}

QString FakeWooShop::addUpload(const QString &name, QByteArray bytes)
{
    // The name is the key under which answer() looks the file up, and using it again replaces the
    // bytes.
    m_uploads.insert(name, std::move(bytes));
    return rootUrl() + QStringLiteral("/wp-content/uploads/") + name;
}

void FakeWooShop::setDelay(const QByteArray &method, const QString &path, int delayMs)
{
    // The key is the method, a space and the path, as answer() builds it: "GET /wc/v3/products"
    // for the API, without "/wp-json", but the whole path for an uploaded file. On API paths the
    // method "*" covers every method that has no delay of its own.
    m_delays.insert(QString::fromLatin1(method) + QLatin1Char(' ') + path, delayMs);
}

void FakeWooShop::failNext(const QByteArray &method, const QString &path, int status, int times)
{
    // Each matching request uses up one entry, so a status of 503 with times 2 fails two requests
    // and lets the third through. Further calls for the same path queue up behind the earlier
    // ones.
    QList<int> &queue = m_failures[QString::fromLatin1(method) + QLatin1Char(' ') + path];
    for (int i = 0; i < times; ++i)
        queue.append(status);
}

QStringList FakeWooShop::receivedUrls() const
{
    return m_urls;
}

QList<RecordedRequest> FakeWooShop::requestsTo(const QByteArray &method, const QString &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_http.requests()) {
        // The path is given without "/wp-json", as in setDelay() and failNext().
        if (request.method == method && request.path == QStringLiteral("/wp-json") + path)
            found.append(request);
    }
    return found;
}

ScriptedAnswer FakeWooShop::answer(const RecordedRequest &request)
{
    // Logged before any check, so refused and unknown addresses are included. The query is written
    // percent-encoded, which lets a test see how the client escaped its values.
    m_urls.append(request.path
                  + (request.query.isEmpty() ? QString()
                                             : QLatin1Char('?') + request.query.toString(QUrl::FullyEncoded)));
    const QString uploads = QStringLiteral("/wp-content/uploads/");
    // Uploaded files lie outside the API, so they need no credentials and are not affected by
    // failNext().
    if (request.path.startsWith(uploads) && request.method == "GET") {
        const auto file = m_uploads.constFind(request.path.mid(uploads.size()));
        if (file == m_uploads.cend())
            return ScriptedAnswer::withStatus(404);
        ScriptedAnswer served = ScriptedAnswer::withStatus(200, *file);
        served.contentType = QByteArrayLiteral("application/octet-stream");
        served.delayMs = m_delays.value(QStringLiteral("GET ") + request.path);
        return served;
    }
    const QString prefix = QStringLiteral("/wp-json");
    // The slash is part of the test, so a path that merely begins with the same letters is not
    // taken for the API.
    if (!request.path.startsWith(prefix + QLatin1Char('/')))
        return noRoute();
    const QString path = request.path.mid(prefix.size());
    const QString key = QString::fromLatin1(request.method) + QLatin1Char(' ') + path;
    ScriptedAnswer reply;
    QList<int> &failures = m_failures[key];
    // A scripted failure comes before the credentials and the routing, so a request that fails
    // this way changes nothing: a failed POST creates no product, and the client can repeat it.
    if (!failures.isEmpty())
        reply = refusal(failures.takeFirst(), QStringLiteral("fake_failure"), QStringLiteral("Falla simulada."));
    else if (!authorized(request))
        reply = refusal(401, QStringLiteral("woocommerce_rest_cannot_view"),
                        QStringLiteral("Lo siento, no tenés permiso para hacer eso."));
    else
        reply = route(request, path);
    // A delay for the exact method wins over the one for "*". Only the reply is held back; by then
    // the request has already been carried out, so a client that gives up waiting on a POST may
    // still have created the product.
    reply.delayMs = m_delays.value(key, m_delays.value(QStringLiteral("* ") + path));
    return reply;
}

bool FakeWooShop::authorized(const RecordedRequest &request) const
{
    // The whole header has to match, with the key and secret joined by a colon in Base64.
    // Credentials sent in the query are not looked at.
    return request.header("Authorization") == "Basic " + (m_key + QLatin1Char(':') + m_secret).toUtf8().toBase64();
}

ScriptedAnswer FakeWooShop::route(const RecordedRequest &request, const QString &path)
{
    if (path.startsWith(kWordPressApi + QLatin1Char('/')))
        return wordPressRoute(request, path.mid(kWordPressApi.size() + 1));
    if (!path.startsWith(kProductsApi + QLatin1Char('/')))
        return noRoute();
    // "products/attributes/7/terms" becomes four parts, of which productsRoute() gets those after
    // "products". split() returns at least one part, so first() is valid below.
    const QStringList parts = path.mid(kProductsApi.size() + 1).split(QLatin1Char('/'));
    if (parts == QStringList{QStringLiteral("system_status")} && request.method == "GET")
        return json(200, QJsonObject{{QStringLiteral("environment"),
                                      QJsonObject{{QStringLiteral("version"), QStringLiteral("8.5.0")}}}});
    if (parts.first() == QStringLiteral("products"))
        return productsRoute(request, parts.mid(1));
    return noRoute();
}

ScriptedAnswer FakeWooShop::productsRoute(const RecordedRequest &request, const QStringList &parts)
{
    if (parts.isEmpty()) {
        if (request.method == "GET")
            return listProducts(request);
        if (request.method == "POST")
            return saveProduct(request, std::nullopt);
        return noRoute();
    }
    const QString first = parts.first();
    if (first == QStringLiteral("categories") || first == QStringLiteral("tags")
        || first == QStringLiteral("brands")) {
        if (parts.size() != 1)
            return noRoute();
        // With the brands endpoint switched off the path answers like an unknown route, which is
        // how a client finds out that the shop does not offer it.
        if (first == QStringLiteral("brands") && !m_brandsEndpoint)
            return noRoute();
        return termsRoute(request, first);
    }
    if (first == QStringLiteral("attributes"))
        return attributesRoute(request, parts.mid(1));
    // The fixed words were dealt with above, so what remains has to be a product id with nothing
    // after it.
    bool isNumber = false;
    const int id = first.toInt(&isNumber);
    if (!isNumber || parts.size() != 1)
        return noRoute();
    // Checked once for every method, so the reads of product(id) below can rely on a value and
    // saveProduct() on a valid index.
    if (productIndex(id) < 0)
        return refusal(404, QStringLiteral("woocommerce_rest_product_invalid_id"), QStringLiteral("ID inválido."));
    if (request.method == "PUT" || request.method == "POST")
        return saveProduct(request, id);
    if (request.method == "GET")
        return json(200, *product(id));
    if (request.method == "DELETE") {
        // The copy is taken before the removal because the reply carries the deleted product. The
        // deletion takes effect at once.
        const QJsonObject removed = *product(id);
        removeProduct(id);
        return json(200, removed);
    }
    return noRoute();
}

ScriptedAnswer FakeWooShop::listProducts(const RecordedRequest &request)
{
    QJsonArray all;
    // A search by SKU is exact, case included, and returns all matches without paging. It also
    // goes past the failing pages below, which concern only the plain listing.
    if (request.query.hasQueryItem(QStringLiteral("sku"))) {
        const QString sku = queryValue(request, QStringLiteral("sku"));
        for (const QJsonObject &product : m_products) {
            if (product.value(QStringLiteral("sku")).toString() == sku)
                all.append(product);
        }
        return json(200, all);
    }
    const int number = queryNumber(request, QStringLiteral("page"), 1);
    // The failure is not used up: the page keeps failing on each request, unlike the queue of
    // failNext().
    if (m_failingPages.contains(number))
        return refusal(m_failingPages.value(number), QStringLiteral("fake_failure"), QStringLiteral("Falla simulada."));
    for (const QJsonObject &product : m_products)
        all.append(product);
    return json(200, page(all, request));
}

// Without an id it creates a product; with one it updates a product that has to exist, as
// productsRoute() makes sure. All refusals come before the first change, so a refused request
// leaves the shop as it was.
ScriptedAnswer FakeWooShop::saveProduct(const RecordedRequest &request, std::optional<int> id)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refusal(400, QStringLiteral("rest_invalid_json"), QStringLiteral("El cuerpo JSON es inválido."));
    const QJsonObject body = document.object();
    const QString sku = body.value(QStringLiteral("sku")).toString();
    // Products without a SKU do not clash with one another. An update may send the product's own
    // SKU again, since only a match on a different id counts.
    if (!sku.isEmpty()) {
        for (const QJsonObject &other : m_products) {
            const int otherId = other.value(QStringLiteral("id")).toInt();
            if (other.value(QStringLiteral("sku")).toString() == sku && otherId != id.value_or(-1)) {
                QJsonObject data;
                // Naming the product that holds the SKU is optional, so a client can be tested
                // both with the id at hand and having to look it up.
                if (m_skuRefusalNamesProduct)
                    data.insert(QStringLiteral("resource_id"), otherId);
                return refusal(400, QStringLiteral("product_invalid_sku"),
                               QStringLiteral("SKU inválido o duplicado."), data);
            }
        }
    }
    for (const QJsonValue &image : body.value(QStringLiteral("images")).toArray()) {
        const QJsonObject entry = image.toObject();
        const QString src = entry.value(QStringLiteral("src")).toString();
        // A listed source is refused in any case, while "*" refuses every image without an "id".
        // An image that refers to an uploaded file by id therefore still passes under "*".
        const bool refused = m_refusedImageSources.contains(src)
                             || (m_refusedImageSources.contains(QStringLiteral("*"))
                                 && !entry.contains(QStringLiteral("id")));
        if (refused)
            return refusal(400, QStringLiteral("woocommerce_product_image_upload_error"),
                           QStringLiteral("Error al obtener la imagen remota ") + src);
    }
    // An update starts from the stored product and replaces only the fields sent; a list such as
    // "images" is replaced as a whole, not merged. The counter moves only when a product is
    // created.
    QJsonObject stored = id ? *product(*id) : QJsonObject{{QStringLiteral("id"), m_nextId++}};
    for (auto it = body.begin(); it != body.end(); ++it)
        stored.insert(it.key(), it.value());
    // The current price follows the regular one whenever that is sent, so a later read shows the
    // new amount in both fields.
    if (body.contains(QStringLiteral("regular_price")))
        stored.insert(QStringLiteral("price"), body.value(QStringLiteral("regular_price")));
    if (id) {
        m_products[productIndex(*id)] = stored;
        return json(200, stored);
    }
    // Counts only products created through the API; those a test adds with addProduct() are left
    // out.
    ++m_created;
    m_products.append(stored);
    return json(201, stored);
}

ScriptedAnswer FakeWooShop::termsRoute(const RecordedRequest &request, const QString &taxonomy)
{
    QJsonArray &terms = m_terms[taxonomy];
    if (request.method == "GET")
        return searchTerms(terms, request);
    if (request.method != "POST")
        return noRoute();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString name = body.value(QStringLiteral("name")).toString();
    // A name of nothing but spaces counts as missing.
    if (name.trimmed().isEmpty())
        return refusal(400, QStringLiteral("rest_missing_callback_param"), QStringLiteral("Falta el nombre."));
    // The refusal carries the id of the existing term, so a client can use that term instead of
    // creating another.
    if (const std::optional<QJsonObject> existing = termNamed(terms, name))
        return refusal(400, QStringLiteral("term_exists"), QStringLiteral("Ya existe un término con ese nombre."),
                       QJsonObject{{QStringLiteral("resource_id"), existing->value(QStringLiteral("id"))}});
    const QJsonObject term{{QStringLiteral("id"), m_nextId++},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("description"), body.value(QStringLiteral("description")).toString()}};
    terms.append(term);
    return json(201, term);
}

ScriptedAnswer FakeWooShop::attributesRoute(const RecordedRequest &request, const QStringList &parts)
{
    if (parts.isEmpty()) {
        if (request.method == "GET")
            return json(200, page(m_attributes, request));
        if (request.method != "POST")
            return noRoute();
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString slug = body.value(QStringLiteral("slug")).toString();
        bool slugTaken = false;
        // An empty slug never counts as taken, so several attributes can be created without one.
        for (const QJsonValue &attribute : m_attributes)
            slugTaken = slugTaken || (!slug.isEmpty() && attribute.toObject().value(QStringLiteral("slug")).toString() == slug);
        if (!m_attributeCreation || slugTaken)
            return refusal(400, QStringLiteral("woocommerce_rest_cannot_create"),
                           QStringLiteral("No se pudo crear el atributo."));
        // addAttribute() appends, so the last entry is the new attribute with its id.
        addAttribute(body.value(QStringLiteral("name")).toString(), slug);
        return json(201, m_attributes.last().toObject());
    }
    bool isNumber = false;
    const int id = parts.first().toInt(&isNumber);
    if (!isNumber || parts.size() != 2 || parts.at(1) != QStringLiteral("terms"))
        return noRoute();
    // The terms hang on the attribute's id alone, and the list is created on first use without
    // checking that such an attribute exists.
    QStringList &names = m_attributeTerms[id];
    if (request.method == "GET") {
        QJsonArray terms;
        // These ids are derived, not drawn from the shared counter: attribute id times 1000 plus
        // position, so the third term of attribute 7 is 7002. They stay stable because names are
        // only appended, and ranges stay apart up to 1000 terms per attribute.
        for (int i = 0; i < names.size(); ++i)
            terms.append(QJsonObject{{QStringLiteral("id"), id * 1000 + i}, {QStringLiteral("name"), names.at(i)}});
        return searchTerms(terms, request);
    }
    if (request.method != "POST")
        return noRoute();
    const QString name = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("name")).toString();
    for (int i = 0; i < names.size(); ++i) {
        if (sameNameKey(names.at(i)) == sameNameKey(name))
            return refusal(400, QStringLiteral("term_exists"), QStringLiteral("Ya existe el término."),
                           QJsonObject{{QStringLiteral("resource_id"), id * 1000 + i}});
    }
    names.append(name);
    // The name is already in the list, so its position is the size minus one: as the third term of
    // attribute 7 it gets 7002, the same id a later GET reports.
    return json(201, QJsonObject{{QStringLiteral("id"), id * 1000 + int(names.size()) - 1},
                                 {QStringLiteral("name"), name}});
}

ScriptedAnswer FakeWooShop::wordPressRoute(const RecordedRequest &request, const QString &route)
{
    if (route == QStringLiteral("media"))
        return request.method == "POST" ? uploadMedia(request) : noRoute();
    // Tested before the list is taken with [], which would otherwise create the taxonomy just by
    // asking for it.
    if (!m_wordPressTerms.contains(route))
        return noRoute();
    QJsonArray &terms = m_wordPressTerms[route];
    if (request.method == "GET")
        return searchTerms(terms, request);
    if (request.method != "POST")
        return noRoute();
    const QString name = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("name")).toString();
    // The existing id is under "term_id" here, whereas the WooCommerce routes above send it as
    // "resource_id", so a client has to read the field that fits the API it called.
    if (const std::optional<QJsonObject> existing = termNamed(terms, name))
        return refusal(400, QStringLiteral("term_exists"), QStringLiteral("Ya existe un término con ese nombre."),
                       QJsonObject{{QStringLiteral("term_id"), existing->value(QStringLiteral("id"))}});
    const QJsonObject term{{QStringLiteral("id"), m_nextId++}, {QStringLiteral("name"), name}};
    terms.append(term);
    return json(201, term);
}

ScriptedAnswer FakeWooShop::uploadMedia(const RecordedRequest &request)
{
    // Zero means uploads are accepted; any other value is the HTTP status they are refused with,
    // before the body is read.
    if (m_mediaRefusal != 0)
        return refusal(m_mediaRefusal, QStringLiteral("rest_cannot_create"),
                       QStringLiteral("No tenés permiso para subir archivos."));
    std::optional<Media> media = fileFromMultipart(request);
    if (!media)
        return refusal(400, QStringLiteral("rest_upload_no_data"), QStringLiteral("No se recibió ningún archivo."));
    media->id = m_nextId++;
    m_media.append(*media);
    // Storing the bytes under the file name makes "source_url" work at once through answer(). A
    // second upload with the same name replaces the file served there, while m_media keeps both
    // entries.
    m_uploads.insert(media->fileName, media->bytes);
    return json(201, QJsonObject{{QStringLiteral("id"), media->id},
                                 {QStringLiteral("source_url"),
                                  rootUrl() + QStringLiteral("/wp-content/uploads/") + media->fileName}});
}

// Returns -1 for an unknown id. The index is good only until a product is removed, so callers look
// it up again instead of keeping it.
int FakeWooShop::productIndex(int id) const
{
    for (int i = 0; i < m_products.size(); ++i) {
        if (m_products.at(i).value(QStringLiteral("id")).toInt() == id)
            return i;
    }
    return -1;
}
