/*
 * Turns an order's reference into UUIDs by hashing names under one fixed namespace: the bare
 * reference names the sale, and a suffix tells lines and stock movements apart.
 */
#include "ImportedOrder.h"

#include <QUuid>

namespace {

// The namespace of the names from which imported orders' ids derive.
const QUuid kImportedOrderNamespace(QStringLiteral("{6f1d3c52-8a4e-4f0b-9b27-3d5e1c7a90b4}"));

QString derivedId(const QString &name)
{
    return QUuid::createUuidV5(kImportedOrderNamespace, name).toString(QUuid::WithoutBraces);
}

} // namespace

QString importedOrderSaleSyncId(const QString &reference)
{
    return derivedId(reference);
}

QString importedOrderLineSyncId(const QString &reference, qsizetype line)
{
    return derivedId(reference + QStringLiteral("#line") + QString::number(line));
}

QString importedOrderMovementSyncId(const QString &reference, const QString &productSyncId)
{
    return derivedId(reference + QStringLiteral("#stock") + productSyncId);
}
