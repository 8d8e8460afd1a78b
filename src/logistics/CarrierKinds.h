#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QList>
#include <QString>

// One provider kind: its stored name, label, badge icon and colour.
struct CarrierKind
{
    QString kind;
    QString label;
    IconKind icon;
    QColor color;
};

// The kinds in the add sheet's order: "andreani", "correo_argentino", "manual", "custom".
const QList<CarrierKind> &carrierProviderKinds();
// The kind of an account's provider name, lower-cased; any other name takes the last kind.
const CarrierKind &carrierStyle(const QString &providerName);
// The colour at the given opacity (0–1), for tints behind a kind's icon or text.
QColor tinted(const QColor &color, double opacity);
