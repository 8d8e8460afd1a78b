#pragma once

#include "MeliBridge.h"

#include <QString>

#include <QCoroTask>

#include <optional>

struct Product;

// The new publication of a product as stored: its name as the title, its description or else
// its short description, its price and its effective stock with the fraction dropped.
MeliPublication meliPublicationOf(const Product &product, const QString &categoryId);

// The picture of a main image: an http or https address as it stands; a local file of at most
// 5 MiB uploaded through the image bridge as "meli." and the file's extension in lower case
// ("jpg" without one), its public address. None for no image, a missing or larger file, or an
// upload the bridge refused; a transport failure raises.
QCoro::Task<std::optional<QString>> meliPictureOf(CloudApiClient client,
                                                  std::optional<QString> mainImage,
                                                  QString productSyncId);
