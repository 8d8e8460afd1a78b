#pragma once

#include "fiscal/ArcaPointOfSale.h"
#include "WsfeMessages.h"

#include <QList>
#include <QString>

// Spanish advice for ARCA's refusals.

// Fixed advice for the codes the user can act on, else "Código ARCA <code>: <message>".
QString explainArcaCode(const ArcaError &error);

// The advice of the first four- or five-digit code found in a rejection text, else
// "Rechazo ARCA: " with the text and a hint.
QString explainArcaRejection(const QString &rejection);

// The points of sale that can be used, as a suggestion.
QString activePointSuggestion(const QList<ArcaPointOfSale> &points);

// Why ARCA refused the configured point of sale, judged from ARCA's list of points.
QString explainPointOfSaleRejection(qint64 pointOfSale, const QList<ArcaPointOfSale> &points);
