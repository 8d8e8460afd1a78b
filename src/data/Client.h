#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A customer with its fiscal and contact data and its current account. Member defaults are
// the values a stored record reads back when a property is missing; initClient() gives the
// values of a new client.
struct Client
{
    qint64 id = kAutoId;
    QString accountType; // VAT condition: "Consumidor Final", "Responsable Inscripto", …
    std::optional<QString> address;
    double balance = kAbsentReal; // what the client owes; never below 0
    QString defaultInvoiceType;   // "Factura A", "Factura B", "Factura C", "Ticket", …
    QString documentNumber;       // DNI or CUIT; unique among all clients, deleted and "" included
    std::optional<QString> email;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> syncId;
    std::optional<QString> zone; // delivery zone
};

// A new client: automatic id, balance 0, not synced, not deleted, lastUpdated now. The
// creator sets accountType, defaultInvoiceType, documentNumber and name.
Client initClient();
