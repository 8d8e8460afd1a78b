#pragma once

#include <QString>

class PermissionSet;

// The right that the supplier and purchase writers check themselves.
inline const QString kSuppliersManage = QStringLiteral("suppliers.manage");

// Throws a MessageError with the Spanish refusal unless the logged-in user holds
// "suppliers.manage".
void requireSuppliersManage(const PermissionSet &permissions);
