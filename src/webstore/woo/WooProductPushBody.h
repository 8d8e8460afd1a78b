#pragma once

#include "WooShopValues.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct Product;

// One image of a shop product: its address, and the media id when the shop's media holds it
// or the file name when it came through a public address of ours.
struct WooImage
{
    QString src;
    std::optional<qint64> id;
    std::optional<QString> name;
};

struct WooDimensions
{
    QString length;
    QString width;
    QString height;
};

// What the push found or made on the shop for the product's body.
struct WooProductLinks
{
    QList<qint64> categoryIds; // no repeats
    QList<qint64> tagIds;
    std::optional<qint64> brandId;
    std::optional<WooProductAttribute> brandAttribute;
    QList<WooImage> images;
};

// The product's attribute texts ("Color: Rojo, Azul") as shop attributes. A text without ":",
// with an empty name, named "marca" or "brand" (the brand travels apart) or without values is
// left out.
QList<WooProductAttribute> wooAttributesOf(const QStringList &texts);

// "10 x 20 x 5 cm" as length, width and height; two sizes give height "0"; fewer, none.
std::optional<WooDimensions> wooDimensionsOf(const QString &text);

// The effective stock as the shop counts it: truncated toward zero (0 when not a number).
qint64 wooStockQuantity(const Product &product);

// The JSON body of the product's creation or update, its members in the shop's usual order;
// the lists, the brand, the weight and the dimensions only when they have content.
QByteArray wooProductBody(const Product &product, const WooProductLinks &links);
