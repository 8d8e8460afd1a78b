#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct User;

// The role code that stands for every permission by itself.
inline const QString kAdminRoleCode = QStringLiteral("ADMIN");

// A user is an administrator when its role code is exactly "ADMIN".
bool isAdmin(const User &user);

// One of the system roles that the program creates and keeps in step with the catalogue.
struct DefaultRoleSpec
{
    QString code;
    QString name;
    QString description;
    bool grantsAll = false;
    QStringList keys;
};

// "ADMIN", "VENDEDOR", "CAJERO", "CHOFER", "CONTADOR" and "DEPOSITO", in that order.
const QList<DefaultRoleSpec> &defaultRoles();
