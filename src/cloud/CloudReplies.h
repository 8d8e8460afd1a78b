#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// How the replies of the vendor's cloud services are read and turned into texts for the user.
// None of these fails: missing members give empty texts.

// 200 to 299 inclusive.
bool isHttpSuccess(int status);
// Trimmed, then cut to its first n characters.
QString truncateText(const QString &text, int n);
// The body when it is a JSON object, else an empty object.
QJsonObject decodeJsonObject(const QByteArray &body);
// The reply's "data" when it is an object, else an empty object.
QJsonObject replyData(const QJsonObject &reply);

// "No se pudo completar: " and the reply's error message, error text or message (280
// characters at most), else "No se pudo completar (error <status>).".
QString cloudErrorMessage(int status, const QJsonObject &reply);
// The store service's text for an HTML page or a 404 (the service is not answering as an
// API), else cloudErrorMessage.
QString storeServiceErrorText(int status, const QByteArray &body, const QJsonObject &reply);
// A 403 whose body holds "no registrada" exactly as written: the builder does not know this
// computer yet.
bool isDeviceNotRegistered(int status, const QByteArray &body);

// A media address on a store subdomain of the builder's web domain (the web host without a
// leading "www."): "http://" or "https://", a host that does not begin with "www." and ends
// with "." + the domain, then "/stores/media/"; that prefix becomes "https://www." + the
// domain + "/stores/media/". Compared case-sensitively; any other address as it is.
QString canonicalStoreMediaUrl(const QString &url, const QString &webHost);
// The same with the installation's builder web host.
QString canonicalStoreMediaUrl(const QString &url);
