#pragma once

#include "CatalogRows.h"

#include <QCoroTask>

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// The upload of a batch's product images to the store builder's media store. A cache per
// business profile (content hash and path with modification time, both to the returned
// address) keeps an image from being uploaded twice.

using ImageCache = QMap<QString, QString>;

struct CatalogImageUpload
{
    bool cacheChanged = false;
    std::optional<QString> url;
};

struct BatchImages
{
    QSet<QString> failed; // syncIds whose images did not all upload
    QHash<QString, ProductImageUrls> urls;
};

// An address is kept as it is; a local file of at most 3 MiB is looked up in the cache, else
// uploaded. A missing, larger or refused file gives none.
QCoro::Task<CatalogImageUpload> uploadCatalogImage(QString baseUrl, QString source, ImageCache *cache,
                                                   QString nameHint);
// Uploads the images of each product with a syncId; saves the cache once when it changed.
QCoro::Task<BatchImages> uploadBatchImages(QList<Product> batch, QString baseUrl);
