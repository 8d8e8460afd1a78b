#pragma once

#include <QString>

class PermissionSet;

// The rights that the catalogue's services check themselves.
inline const QString kInventoryManage = QStringLiteral("inventory.manage");
inline const QString kInventoryCost = QStringLiteral("inventory.cost");

// Throws a MessageError with the Spanish refusal unless the logged-in user holds the key.
void requireCatalogRight(const PermissionSet &permissions, const QString &key);
