#pragma once

#include <QJsonObject>
#include <QString>

// The subdomain form of a text: lower case without accents ("ñ" as "n"), runs of other
// characters than a-z and 0-9 as one "-", no "-" at either end, at most 60 characters.
QString slugify(const QString &text);

// The form a subdomain field keeps while the user types: slugify's, with one "-" kept at the
// end when the text ends in a separator, so that a word can still follow it.
QString slugifyWhileTyping(const QString &text);

// The success text of a domain action: "Dominio verificado.", "Dominio agregado: " and the
// detail, or "Dominio agregado.".
QString domainResultText(const QJsonObject &domain);

// What to point the custom domain's DNS at: an A record to the site's address and/or a CNAME
// to its host (both trimmed).
QString dnsHintText(const QString &siteIp, const QString &baseDomain);

// Whether the text is an http or https address with a host: the only links the web store
// opens.
bool isWebAddress(const QString &url);
