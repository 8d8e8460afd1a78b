#pragma once

#include "BuilderSession.h"

#include "app/Outcome.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// One store (tenant) of a builder account.
struct BuilderTenant
{
    QString id;
    QString name;
    std::optional<QString> planCode;
};

// A login's outcome: a stored session, the stores to choose among, or the error to show.
struct BuilderLoginResult
{
    std::optional<BuilderSession> session;
    QList<BuilderTenant> tenants;
    QString error;
};

// "Tu usuario no tiene permiso para gestionar la tienda web.": the refusal of every change of
// the web store for a user without "webstore.manage".
QString webStoreManageRefusal();
bool canManageWebStore();

// Signs this computer in to the builder account ("webstore.manage"): the e-mail trimmed, the
// password as typed, the tenant id only when one was chosen. A session is stored only when
// the reply carries both its device token and tenant id.
QCoro::Task<BuilderLoginResult> loginBuilder(QString email, QString password,
                                             std::optional<QString> tenantId = std::nullopt);
// Creates the account's store from this installation ("webstore.manage") and signs in.
QCoro::Task<BuilderLoginResult> createBuilderAccount(QString email, QString password);
// Reads a 2xx login reply; stores the session it carries.
BuilderLoginResult parseBuilderLogin(const QJsonObject &reply, const QString &typedEmail);
// Unlinks this computer ("webstore.manage"): the session's preference and token are removed.
Outcome disconnectBuilderAccount();
