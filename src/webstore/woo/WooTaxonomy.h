#pragma once

#include "WooShopValues.h"

#include "app/HttpExchange.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <QCoroTask>

#include <optional>

class WooCommerceService;

// Finds or makes the product's taxonomy on the shop through its REST API (base and headers of
// WooConnection). Searches read 100 terms a page and match names trimmed and without case,
// the shop's HTML entities read back ("A &amp; B" is "A & B"). None of them raises: a
// failure gives none, and the search texts are percent-encoded.

// The category or tag of that name; made, with the description when not empty, when missing.
QCoro::Task<std::optional<qint64>> ensureWooCategory(QString name, QString apiBase, HttpHeaders headers,
                                                     QString description);
QCoro::Task<std::optional<qint64>> ensureWooTag(QString name, QString apiBase, HttpHeaders headers,
                                                QString description);
// The brand through the shop's brands endpoint, else the WordPress brand taxonomies
// ("product_brand", "pwb-brand", "yith_product_brand"); none when neither holds or takes it.
QCoro::Task<std::optional<qint64>> ensureWooBrand(QString name, QString apiBase, HttpHeaders headers,
                                                  QString description);
// The shop's global "Marca" attribute (found or made, the brand made one of its terms) with the
// brand as its option; brandAttributeFallback when the shop has none and takes none.
QCoro::Task<WooProductAttribute> buildBrandAttribute(QString brand, QString apiBase, HttpHeaders headers);
// The global attribute of that name (made when missing) with each value offered as a term.
QCoro::Task<std::optional<qint64>> ensureWooAttribute(QString name, QString apiBase, HttpHeaders headers,
                                                      QStringList values);

// Makes sure a local "category", "brand", "tag" or "attribute" exists on the shop; whether it
// has a shop id (a brand: its own, else a global attribute). False without a name, without
// the shop switched on with an address, for another type and on any failure.
QCoro::Task<bool> pushTaxonomyItem(WooCommerceService &service, QString type, QString name,
                                   std::optional<QString> description, std::optional<QStringList> values);
