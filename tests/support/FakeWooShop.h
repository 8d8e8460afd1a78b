#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A WooCommerce shop on 127.0.0.1 speaking REST API v3 and the WordPress REST routes the
// program uses. Every request must carry the shop's Basic credentials (else 401). It holds:
// - products, paged ("per_page", "page") or found by "sku"; POST creates, PUT updates and
//   DELETE removes; its refusals: a sku another product holds (400 "product_invalid_sku",
//   with "resource_id" unless switched off), an image address it cannot fetch (400
//   "woocommerce_product_image_upload_error") and an unknown product id (404);
// - categories and tags ("search", paged; a second one of a name is 400 "term_exists"),
//   native brands (or 404 without the brands endpoint), global attributes and their terms;
// - WordPress media (multipart "file") and the brand taxonomies "product_brand", "pwb-brand",
//   "yith_product_brand" (those enabled; 404 otherwise), "term_exists" with "term_id";
// - "system_status", and the site's uploaded files.
// Delays and failures are scripted per route; every URL received is kept as sent. Every "name"
// in an answer carries HTML entities as WordPress sends them ("Caf&eacute; &amp; T&eacute;");
// the accessors below give what was stored, as added or received.
class FakeWooShop
{
public:
    // A media item as the shop received it.
    struct Media
    {
        int id = 0;
        QString fileName;
        QByteArray contentType;
        QByteArray bytes;
    };

    FakeWooShop(QString consumerKey = QStringLiteral("ck_test_key"),
                QString consumerSecret = QStringLiteral("cs_test_secret"));

    FakeHttpServer &http() { return m_http; }
    // The shop's root address, as the settings hold it ("http://127.0.0.1:<port>").
    QString rootUrl() const;
    const QString &consumerKey() const { return m_key; }
    const QString &consumerSecret() const { return m_secret; }

    // Products: the object as the shop lists it; an "id" is given when it has none.
    int addProduct(QJsonObject product);
    // The shop's sample product: name, sku, price text, stock (none: stock not managed).
    static QJsonObject sampleProduct(const QString &name, const QString &sku, const QString &price,
                                     std::optional<int> stock);
    std::optional<QJsonObject> product(int id) const;
    QList<QJsonObject> products() const { return m_products; }
    void removeProduct(int id);
    // How many products the shop created through POST.
    int createdCount() const { return m_created; }
    // Duplicate sku refusals carry "data" → "resource_id" unless this is off.
    void setSkuRefusalNamesProduct(bool names) { m_skuRefusalNamesProduct = names; }
    // Image addresses ("src") the shop cannot fetch; "*" refuses every address without an "id".
    void refuseImageSource(const QString &src) { m_refusedImageSources.insert(src); }

    // Taxonomy terms ("categories", "tags", "brands"), each {"id", "name", "description"}.
    int addTerm(const QString &taxonomy, const QString &name);
    QJsonArray terms(const QString &taxonomy) const;
    // Without brands endpoint, "/products/brands" answers 404.
    void setBrandsEndpoint(bool present) { m_brandsEndpoint = present; }
    // The WordPress brand taxonomies that exist ("product_brand", "pwb-brand", ...).
    void setWordPressBrandTaxonomies(const QStringList &taxonomies);
    QJsonArray wordPressTerms(const QString &taxonomy) const;
    // Global attributes {"id", "name", "slug"} and their terms.
    int addAttribute(const QString &name, const QString &slug);
    QJsonArray attributes() const { return m_attributes; }
    QStringList attributeTerms(int attributeId) const;
    // With this off, creating an attribute answers 400.
    void setAttributeCreation(bool allowed) { m_attributeCreation = allowed; }

    // A public file of the site ("/wp-content/uploads/" + name, no credentials asked); its address.
    QString addUpload(const QString &name, QByteArray bytes);

    // Media uploads refused with that status (0: accepted); accepted ones are served as uploads.
    void setMediaRefusal(int status) { m_mediaRefusal = status; }
    QList<Media> media() const { return m_media; }

    // A delay before the answers of that method and path (the path after "/wp-json", or an
    // upload's whole path "/wp-content/uploads/…"); "*" as method matches every method under
    // "/wp-json". The request is applied when it arrives.
    void setDelay(const QByteArray &method, const QString &path, int delayMs);
    // The next requests to that method and path answer the status instead (consumed in turn).
    void failNext(const QByteArray &method, const QString &path, int status, int times = 1);
    // The page of "/products" that answers the status instead (every time it is read).
    void failProductsPage(int page, int status) { m_failingPages.insert(page, status); }

    // Every URL received, encoded as it came (path and query), in order.
    QStringList receivedUrls() const;
    // The requests to that method and path (the path after "/wp-json").
    QList<RecordedRequest> requestsTo(const QByteArray &method, const QString &path) const;

private:
    ScriptedAnswer answer(const RecordedRequest &request);
    ScriptedAnswer route(const RecordedRequest &request, const QString &path);
    ScriptedAnswer productsRoute(const RecordedRequest &request, const QStringList &parts);
    ScriptedAnswer listProducts(const RecordedRequest &request);
    ScriptedAnswer saveProduct(const RecordedRequest &request, std::optional<int> id);
    ScriptedAnswer termsRoute(const RecordedRequest &request, const QString &taxonomy);
    ScriptedAnswer attributesRoute(const RecordedRequest &request, const QStringList &parts);
    ScriptedAnswer wordPressRoute(const RecordedRequest &request, const QString &route);
    ScriptedAnswer uploadMedia(const RecordedRequest &request);
    bool authorized(const RecordedRequest &request) const;
    int productIndex(int id) const;

    FakeHttpServer m_http;
    QString m_key;
    QString m_secret;
    QList<QJsonObject> m_products;
    int m_nextId = 100;
    int m_created = 0;
    bool m_skuRefusalNamesProduct = true;
    QSet<QString> m_refusedImageSources;
    QHash<QString, QJsonArray> m_terms;
    bool m_brandsEndpoint = true;
    QHash<QString, QJsonArray> m_wordPressTerms;
    QJsonArray m_attributes;
    QHash<int, QStringList> m_attributeTerms;
    bool m_attributeCreation = true;
    int m_mediaRefusal = 0;
    QList<Media> m_media;
    QHash<QString, QByteArray> m_uploads;
    QHash<QString, int> m_delays;
    QHash<QString, QList<int>> m_failures;
    QHash<int, int> m_failingPages;
    QStringList m_urls;
};
