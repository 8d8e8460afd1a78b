#pragma once

#include "data/Product.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <optional>

class MeliActions;
class QWidget;

// The dialog "Publicar en Mercado Libre" over the parent: the product given, or one picked from
// the live catalogue (those with a sync id not among the published ones), a category of the
// Mercado Libre tree, the condition and free shipping. Completes when it closes: the bridge's
// answer after a successful publication, else nothing. The caller keeps actions alive.
QCoro::Task<std::optional<QJsonObject>> openMeliPublishDialog(QWidget *parent, MeliActions &actions,
                                                              std::optional<Product> product,
                                                              QSet<QString> publishedSyncIds);
