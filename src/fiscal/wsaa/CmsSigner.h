#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

// The path of the openssl program: found on the program search path, else in the usual
// install places; nothing when it is in none of them.
std::optional<QString> findOpenssl();

// Signs a login ticket request as DER-encoded CMS (SHA-256, content attached) with the
// certificate and key, running openssl in a private temporary folder of its own that is
// removed afterwards. Raises ArcaFailure with advice for the user when signing fails.
QCoro::Task<QByteArray> signLoginTicketRequest(QByteArray tra, QString certificatePath, QString privateKeyPath);
