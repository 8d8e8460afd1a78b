#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// The account server's root: the cloud server URL without a final "/api" or "/api/" and
// trailing slashes; the vendor's web address with "/licencias" when nothing is left or the
// URL names the placeholder host.
QString accountServerBase(const QString &cloudServerUrl, const QString &vendorWebUrl,
                          const QString &placeholderHost);

// The public store address the account server knows for this installation: its "store_url"
// when the reply says "success" and "has_store"; none otherwise, failures included.
QCoro::Task<std::optional<QString>> fetchStoreStatus();
