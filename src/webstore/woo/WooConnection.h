#pragma once

#include "app/HttpExchange.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

struct BusinessProfile;

// How every request to the WooCommerce shop is addressed, authenticated and sent. The consumer
// key and secret travel only in the Basic header, and only to an https shop (a shop on this
// computer excepted); they never appear in a URL.

inline constexpr std::chrono::milliseconds kWooRequestTimeLimit{30000};
inline constexpr std::chrono::milliseconds kWooMediaTimeLimit{45000};

// The refusal of a shop address that is not https.
QString wooHttpsRefusalText();
// That refusal when the address is neither https nor http to 127.0.0.1 or localhost; none
// when it may carry the credentials.
std::optional<QString> wooUrlRefusal(const QString &url);

// The shop's root address, trimmed, then "/" unless it ends with one, then "wp-json/wc/v3"
// (no trailing "/"): every call appends a path beginning with "/". Absent counts as empty.
QString wooApiBase(const QString &storeUrl);
QString wooApiBase(const BusinessProfile &settings);
// "Authorization": "Basic " + Base64 of the UTF-8 text key ":" secret (untrimmed; absent
// counts as empty), and "Content-Type": "application/json".
HttpHeaders wooAuthHeaders(const QString &consumerKey, const QString &consumerSecret);
HttpHeaders wooAuthHeaders(const BusinessProfile &settings);
// A WordPress REST resource of the shop: the root (the base cut before "/wp-json/wc/", else
// the base without one trailing "/") + "/wp-json/wp/v2/" + the path (one leading "/" removed)
// + "?_wc_api=/wp-json/wc/v3". It authenticates with the same Basic header, so no credential
// goes into the address.
QString wordpressMediaUrl(const QString &base, const QString &path);

// A value percent-encoded for a path segment or a query value.
QString wooEncoded(const QString &value);

// Sends one request to the shop with the headers given and returns the answer of any status.
// The address must pass wooUrlRefusal, else MessageError with its text is thrown before any
// request; HttpTransportError when no answer comes within the time limit.
QCoro::Task<HttpReply> sendWooRequest(QByteArray method, QString url, HttpHeaders headers,
                                      QByteArray body = QByteArray(),
                                      std::chrono::milliseconds timeLimit = kWooRequestTimeLimit);
