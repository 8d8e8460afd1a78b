#pragma once

#include "WooProductPushBody.h"

#include "app/HttpExchange.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

class WooCommerceService;
struct Product;

// A local image file made a public address for the shop, at most once per path while the
// process runs (the service's uploadedImages). First the shop's own media (multipart "file",
// Basic header, 45 s); when the shop refuses, the cloud's image bridge and the store builder's
// media: the builder's address is used, the bridge's kept as its alternate. Every address
// given goes through canonicalStoreMediaUrl. A missing file or one no place takes gives none
// (the latter with an error line in the sync log); nothing raises.
QCoro::Task<std::optional<WooImage>> uploadImageToWoo(WooCommerceService &service, QString path, QString apiBase,
                                                      HttpHeaders headers, QString productSyncId, int sortOrder);

// The product's "images": the main image first, then the gallery in order until 9 entries,
// each address once; addresses pass as they are, local files through uploadImageToWoo.
QCoro::Task<QList<WooImage>> uploadProductImagesToWoo(WooCommerceService &service, Product product,
                                                      QString apiBase, HttpHeaders headers);
