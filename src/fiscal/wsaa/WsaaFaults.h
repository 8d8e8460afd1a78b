#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Texts for the ways a WSAA login fails, in Spanish, ready to show.

// Nothing when openssl ended with 0, else what the user should fix.
std::optional<QString> explainOpensslFailure(int exitCode, const QString &errorOutput);

// Nothing when the bytes look like a DER-encoded CMS structure, else what went wrong.
std::optional<QString> checkCmsSignature(const QByteArray &signature);

// What a refusal of WSAA (a SOAP fault or an unexpected answer) means for the user.
QString explainWsaaFault(int status, const QByteArray &body, bool isProduction);

// True when the body is XML that carries a SOAP fault.
bool hasSoapFault(const QByteArray &body);
