/*
 * Finds or creates on the shop the categories, tags, brands and attributes that products refer to,
 * and answers with their ids. The usual path searches by name, compares the results exactly and
 * creates the term only when none matches. Brands go through several places in turn, and the brand
 * also exists as a "Marca" attribute with its own terms. Standard exceptions raised by the
 * requests end here as none, false or a local attribute, so callers look at the result instead of
 * catching. No state is kept between calls.
 */
#include "WooTaxonomy.h"

#include "WooCommerceService.h"
#include "WooConnection.h"
#include "WooShopReplies.h"

#include "cloud/CloudHttp.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

// Used both as the requested page size and to recognise the last page, so the two cannot drift
// apart. WooCommerce accepts at most 100 per page.
constexpr int kTermsPerPage = 100;
// A shop that keeps answering full pages is not read past this many.
constexpr int kMaxTermPages = 100;

using TermMatch = std::function<bool(const QJsonObject &)>;

// firstStatus lets a caller tell a list that does not exist (404) from one that was read without a
// match; id is empty in both cases.
struct TermSearch
{
    std::optional<qint64> id;
    int firstStatus = 0;
};

// The reply travels with the id so that the caller can log the status and text of a refusal.
struct TermCreation
{
    std::optional<qint64> id;
    HttpReply reply;
};

// The list address searching the text (percent-encoded).
QString searchUrl(const QString &listUrl, const QString &text)
{
    return listUrl + QStringLiteral("?search=") + wooEncoded(text);
}

// The shop's search also returns partial matches, so "Rojo" can bring "Rojo oscuro"; this test
// accepts only the equal name. The wanted name is captured by value because the matcher lives on
// after this function returns.
TermMatch sameName(const QString &name)
{
    const QString wanted = name.trimmed().toLower();
    return [wanted](const QJsonObject &term) { return wooNameKey(term.value(QStringLiteral("name"))) == wanted; };
}

// Either the name or the slug is enough. WooCommerce puts "pa_" before the slugs of global
// attributes, so the slugs that createBrandAttribute asks for are listed with and without it, and
// an attribute made there is still found after its name is changed.
bool isBrandAttribute(const QJsonObject &attribute)
{
    static const QStringList names = {QStringLiteral("marca"), QStringLiteral("marcas"), QStringLiteral("brand"),
                                      QStringLiteral("product_brand")};
    static const QStringList slugs = {QStringLiteral("marca"),         QStringLiteral("marcas"),
                                      QStringLiteral("brand"),         QStringLiteral("pa_marca"),
                                      QStringLiteral("pa_marca_prod"), QStringLiteral("marca_prod"),
                                      QStringLiteral("product_brand")};
    return names.contains(wooNameKey(attribute.value(QStringLiteral("name")))) ||
           slugs.contains(attribute.value(QStringLiteral("slug")).toString().toLower());
}

// Pages of the list (100 terms each) until a term matches, a page is short or not 200.
QCoro::Task<TermSearch> searchTerms(QString listUrl, HttpHeaders headers, TermMatch matches)
{
    TermSearch search;
    // An address from searchUrl already has a query and continues with "&"; the bare attributes
    // address starts one with "?".
    const QString separator = listUrl.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
    for (int page = 1; page <= kMaxTermPages; ++page) {
        const QString url = listUrl + separator + QStringLiteral("per_page=%1&page=%2").arg(kTermsPerPage).arg(page);
        const HttpReply reply = co_await sendWooRequest(QByteArray("GET"), url, headers);
        if (page == 1)
            search.firstStatus = reply.status;
        // A failure on a later page ends the search just like a list without a match; only the
        // status of page 1 is kept.
        if (reply.status != 200)
            break;
        const QJsonArray terms = wooJsonArray(reply);
        for (const QJsonValue &term : terms) {
            if (matches(term.toObject())) {
                // The first match ends the search even if its id cannot be read, in which case the
                // result looks like no match.
                search.id = wooIdOf(term.toObject().value(QStringLiteral("id")));
                co_return search;
            }
        }
        // A list of exactly 100 terms costs one more request, whose empty page ends the loop.
        if (terms.size() < kTermsPerPage)
            break;
    }
    co_return search;
}

// POSTs {"name", "description" when not empty}: the new id, else the one a "term_exists"
// refusal names under existingKey of its "data".
QCoro::Task<TermCreation> createTerm(QString url, HttpHeaders headers, QString name, QString description,
                                     QString existingKey)
{
    JsonFields fields = {{QStringLiteral("name"), name}};
    if (!description.isEmpty())
        fields.append({QStringLiteral("description"), description});
    TermCreation creation;
    creation.reply = co_await sendWooRequest(QByteArray("POST"), url, headers, jsonBody(fields));
    const QJsonObject answer = wooJsonObject(creation.reply);
    // A name already taken still leads to an id, which covers terms the search did not find.
    // WooCommerce's endpoints give it as "resource_id" and WordPress's as "term_id", hence
    // existingKey. Any other refusal leaves the id empty, with the reason in the reply.
    if (creation.reply.status == 200 || creation.reply.status == 201)
        creation.id = wooIdOf(answer.value(QStringLiteral("id")));
    else if (answer.value(QStringLiteral("code")).toString() == QLatin1String("term_exists"))
        creation.id = wooIdOf(answer.value(QStringLiteral("data")).toObject().value(existingKey));
    co_return creation;
}

// Shared by categories and tags, where collection is the last part of the address: "tags" gives
// ".../products/tags". The parameters are values and not references because a coroutine may still
// be suspended when the caller's temporaries are gone. An exception is logged and answered with
// none.
QCoro::Task<std::optional<qint64>> ensureTerm(QString collection, QString name, QString apiBase, HttpHeaders headers,
                                              QString description)
{
    try {
        const QString url = apiBase + QStringLiteral("/products/") + collection;
        const QString search = searchUrl(url, name.trimmed());
        const TermSearch found = co_await searchTerms(search, headers, sameName(name));
        if (found.id)
            co_return found.id;
        const TermCreation created =
            co_await createTerm(url, headers, name.trimmed(), description, QString::fromLatin1("resource_id"));
        co_return created.id;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso buscando %1 en WooCommerce: %2")
                                  .arg(collection, QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
}

// Step 1 of the brand: the shop's own brands; none also when it has no such endpoint.
QCoro::Task<std::optional<qint64>> nativeBrand(QString name, QString apiBase, HttpHeaders headers, QString description)
{
    try {
        const QString url = apiBase + QStringLiteral("/products/brands");
        const QString search = searchUrl(url, name);
        const TermSearch found = co_await searchTerms(search, headers, sameName(name));
        // With a 404 the id is empty, and returning it skips a creation that has no endpoint to go
        // to; ensureWooBrand then tries the WordPress taxonomies. Any other failed status still
        // leads to a creation attempt.
        if (found.id || found.firstStatus == 404)
            co_return found.id;
        const TermCreation created = co_await createTerm(url, headers, name, description, QString::fromLatin1("resource_id"));
        if (!created.id)
            qDebug().noquote() << QStringLiteral("Aviso creando marca en /products/brands (%1): %2")
                                      .arg(created.reply.status)
                                      .arg(QString::fromUtf8(created.reply.body));
        co_return created.id;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso consultando /products/brands: ") + QString::fromUtf8(error.what());
        co_return std::nullopt;
    }
}

// Step 2 of the brand: one WordPress brand taxonomy, read and written with the shop's headers.
QCoro::Task<std::optional<qint64>> wordPressBrand(QString taxonomy, QString name, QString apiBase, HttpHeaders headers,
                                                  QString description)
{
    try {
        const QString url = wordpressMediaUrl(apiBase, taxonomy);
        // Joined with "&", so the address that wordpressMediaUrl gives must already contain a
        // query.
        const QString search = url + QStringLiteral("&search=") + wooEncoded(name) + QStringLiteral("&per_page=100");
        const HttpReply reply = co_await sendWooRequest(QByteArray("GET"), search, headers);
        // A taxonomy that cannot be listed is not written to either; none lets the caller move on
        // to the next one.
        if (reply.status != 200)
            co_return std::nullopt;
        // Only this one page of 100 results is compared, without the paging of searchTerms. A
        // brand beyond it can still be resolved by the "term_exists" answer to the creation.
        const TermMatch matches = sameName(name);
        for (const QJsonValue &term : wooJsonArray(reply)) {
            if (matches(term.toObject()))
                co_return wooIdOf(term.toObject().value(QStringLiteral("id")));
        }
        const TermCreation created = co_await createTerm(url, headers, name, description, QString::fromLatin1("term_id"));
        co_return created.id;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// Without a slug the member is left out, and the shop derives one from the name "Marca". The
// fields go out in the order they are appended.
QByteArray attributeBody(const QString &slug, bool hasArchives)
{
    JsonFields fields = {{QStringLiteral("name"), QStringLiteral("Marca")}};
    if (!slug.isEmpty())
        fields.append({QStringLiteral("slug"), slug});
    fields.append({QStringLiteral("type"), QStringLiteral("select")});
    fields.append({QStringLiteral("order_by"), QStringLiteral("name")});
    fields.append({QStringLiteral("has_archives"), hasArchives});
    return jsonBody(fields);
}

// The second slug is tried when the first is refused or its answer carries no usable id. Both
// attempts use the name "Marca", and none means neither worked.
QCoro::Task<std::optional<qint64>> createBrandAttribute(QString apiBase, HttpHeaders headers)
{
    static const QStringList slugs = {QStringLiteral("marca"), QStringLiteral("marca_prod")};
    const QString url = apiBase + QStringLiteral("/products/attributes");
    for (const QString &slug : slugs) {
        const HttpReply reply = co_await sendWooRequest(QByteArray("POST"), url, headers, attributeBody(slug, true));
        if (reply.status == 200 || reply.status == 201) {
            if (const std::optional<qint64> id = wooIdOf(wooJsonObject(reply).value(QStringLiteral("id"))))
                co_return id;
        }
    }
    co_return std::nullopt;
}

} // namespace

// Matching goes by name alone: a category of the same name under any parent counts as found.
QCoro::Task<std::optional<qint64>> ensureWooCategory(QString name, QString apiBase, HttpHeaders headers,
                                                     QString description)
{
    co_return co_await ensureTerm(QString::fromLatin1("categories"), name, apiBase, headers, description);
}

QCoro::Task<std::optional<qint64>> ensureWooTag(QString name, QString apiBase, HttpHeaders headers,
                                                QString description)
{
    co_return co_await ensureTerm(QString::fromLatin1("tags"), name, apiBase, headers, description);
}

// Tries the shop's own brands first and then each WordPress taxonomy, stopping at the first id, so
// a brand is not created in a later place once an earlier one has it. The name is trimmed here
// because both steps use it as they receive it. None means that every place failed or the name was
// empty.
QCoro::Task<std::optional<qint64>> ensureWooBrand(QString name, QString apiBase, HttpHeaders headers,
                                                  QString description)
{
    const QString brand = name.trimmed();
    if (brand.isEmpty())
        co_return std::nullopt;
    if (const std::optional<qint64> id = co_await nativeBrand(brand, apiBase, headers, description))
        co_return id;
    static const QStringList taxonomies = {QStringLiteral("product_brand"), QStringLiteral("pwb-brand"),
                                           QStringLiteral("yith_product_brand")};
    for (const QString &taxonomy : taxonomies) {
        if (const std::optional<qint64> id = co_await wordPressBrand(taxonomy, brand, apiBase, headers, description))
            co_return id;
    }
    co_return std::nullopt;
}

// Gives an attribute even when the requests fail. With a global attribute found or created under
// id 5, the result is id 5, name "Marca" and the brand as its only option; otherwise it is the
// same attribute with id 0, local to the product.
QCoro::Task<WooProductAttribute> buildBrandAttribute(QString brand, QString apiBase, HttpHeaders headers)
{
    try {
        const QString attributes = apiBase + QStringLiteral("/products/attributes");
        std::optional<qint64> id = (co_await searchTerms(attributes, headers, isBrandAttribute)).id;
        if (!id)
            id = co_await createBrandAttribute(apiBase, headers);
        if (!id) {
            qDebug().noquote() << QStringLiteral("No se pudo crear el atributo Marca en WooCommerce. Usando atributo local.");
            co_return brandAttributeFallback(brand);
        }
        const QString terms = attributes + QLatin1Char('/') + QString::number(*id) + QStringLiteral("/terms");
        const QString search = searchUrl(terms, brand);
        const TermSearch term = co_await searchTerms(search, headers, sameName(brand));
        // Adds the brand to the terms of the global attribute when it is not there yet. The
        // outcome is not examined: a refused term still leaves the attribute usable with its id.
        if (!term.id)
            co_await createTerm(terms, headers, brand, QString(), QString::fromLatin1("resource_id"));
        WooProductAttribute attribute = brandAttributeFallback(brand);
        attribute.id = *id;
        co_return attribute;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error en el atributo de marca: %1. Aplicando atributo local.")
                                  .arg(QString::fromUtf8(error.what()));
        co_return brandAttributeFallback(brand);
    }
}

// Answers with the id of the attribute, not of its values. An exception while the values are being
// added also gives none, although the attribute may exist on the shop by then.
QCoro::Task<std::optional<qint64>> ensureWooAttribute(QString name, QString apiBase, HttpHeaders headers,
                                                      QStringList values)
{
    try {
        const QString attributes = apiBase + QStringLiteral("/products/attributes");
        std::optional<qint64> id = (co_await searchTerms(attributes, headers, sameName(name))).id;
        if (!id) {
            // Created without archive pages, unlike the "Marca" attribute of createBrandAttribute.
            const JsonFields fields = {{QStringLiteral("name"), name.trimmed()},
                                       {QStringLiteral("type"), QStringLiteral("select")},
                                       {QStringLiteral("order_by"), QStringLiteral("name")},
                                       {QStringLiteral("has_archives"), false}};
            const HttpReply reply =
                co_await sendWooRequest(QByteArray("POST"), attributes, headers, jsonBody(fields));
            if (reply.status == 200 || reply.status == 201)
                id = wooIdOf(wooJsonObject(reply).value(QStringLiteral("id")));
        }
        if (!id)
            co_return std::nullopt;
        const QString terms = attributes + QLatin1Char('/') + QString::number(*id) + QStringLiteral("/terms");
        // The values are posted without searching first: one that already exists is refused with
        // "term_exists" and stays as it was. Blank values are skipped, and a refusal does not stop
        // the following ones.
        for (const QString &value : values) {
            const QString trimmed = value.trimmed();
            if (!trimmed.isEmpty())
                co_await createTerm(terms, headers, trimmed, QString(), QString::fromLatin1("resource_id"));
        }
        co_return id;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso creando el atributo en WooCommerce: ") + QString::fromUtf8(error.what());
        co_return std::nullopt;
    }
}

// Picks the operation from the type text and reports whether the shop ended up with an id. A blank
// name, a shop not in use, an unknown type and an exception all give false; only the exception is
// logged here.
QCoro::Task<bool> pushTaxonomyItem(WooCommerceService &service, QString type, QString name,
                                   std::optional<QString> description, std::optional<QStringList> values)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        co_return false;
    try {
        const std::optional<BusinessProfile> settings = activeWooSettings(service);
        if (!settings)
            co_return false;
        const QString base = wooApiBase(*settings);
        const HttpHeaders headers = wooAuthHeaders(*settings);
        const QString text = description.value_or(QString());
        if (type == QLatin1String("category"))
            co_return (co_await ensureWooCategory(trimmed, base, headers, text)).has_value();
        if (type == QLatin1String("tag"))
            co_return (co_await ensureWooTag(trimmed, base, headers, text)).has_value();
        if (type == QLatin1String("attribute"))
            co_return (co_await ensureWooAttribute(trimmed, base, headers, values.value_or(QStringList()))).has_value();
        // A brand is stored twice, as a brand term and as a "Marca" attribute, and both are
        // attempted even if the first fails.
        if (type == QLatin1String("brand")) {
            const std::optional<qint64> brand = co_await ensureWooBrand(trimmed, base, headers, text);
            const WooProductAttribute attribute = co_await buildBrandAttribute(trimmed, base, headers);
            // buildBrandAttribute has no empty result, so id 0 is the sign that only the local
            // attribute came back. One of the two succeeding on the shop is enough for true.
            co_return brand.has_value() || attribute.id != 0;
        }
        co_return false;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error en pushTaxonomyItem (%1 - %2): %3")
                                  .arg(type, trimmed, QString::fromUtf8(error.what()));
        co_return false;
    }
}
