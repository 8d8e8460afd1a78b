#pragma once

#include "RecordConventions.h"

#include <QString>
#include <QStringList>

#include <optional>

// A login account of the business's staff. Local to this computer: no sync fields, deleted
// outright. Member defaults are the values a stored record reads back when a property is
// missing; initUser() gives the values of a new user.
struct User
{
    qint64 id = kAutoId;
    std::optional<QStringList> allowedPointsOfSale;
    QString companyId;
    QString email; // unique, compared exactly (letter case included)
    bool isActive = false;
    QString name;
    std::optional<QString> password; // hashed; absent for a Google sign-in user
    std::optional<QStringList> permissionDenies;
    std::optional<QStringList> permissionExtras;
    QString pinCode; // hashed
    QString role;    // the code of the user's Role; "ADMIN" grants everything
};

// A new user: automatic id and active. The creator sets companyId, email, name, pinCode and
// role before the first store.
User initUser();
