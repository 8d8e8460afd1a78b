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
