#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The fixed vocabulary of what a staff member may do: dotted keys grouped by module, in the
// order every editor shows them.
struct PermissionEntry
{
    QString key;
    QString label;
};

struct PermissionGroup
{
    QString id;
    QString title;
    QList<PermissionEntry> entries;
};

const QList<PermissionGroup> &permissionCatalogue();
// Every key of the catalogue.
const QSet<QString> &allPermissionKeys();
bool isCatalogueKey(const QString &key);
// The catalogue keys among the given ones, in ascending order.
QStringList sortedCatalogueKeys(const QSet<QString> &keys);
