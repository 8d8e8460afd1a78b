#pragma once

#include "data/DeliveryRoute.h"

#include <QSet>
#include <QString>

class Database;

// A route sheet is open until it is completed or cancelled (or deleted); a sale belongs to at
// most one open sheet.
bool isOpenRouteStatus(const QString &status);

// The sales on the open, live route sheets other than the one with exceptRouteId.
QSet<qint64> salesOnOpenRoutes(Database &db, qint64 exceptRouteId = kAutoId);

// Read inside the caller's write transaction: the refusal of the route when, open, it would
// hold a sale that another open sheet holds ("La venta #12 ya está en la planilla de Rubén del
// 09/06/2026."); empty when it may be stored.
QString sharedSaleRefusal(Database &db, const DeliveryRoute &route);
