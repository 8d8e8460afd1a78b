#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// A supplier of the business, with what the business owes it on current account. Member
// defaults are the values a stored record reads back when a property is missing;
// initSupplier() gives the values of a new supplier.
struct Supplier
{
    qint64 id = kAutoId;
    std::optional<QString> address;
    std::optional<QString> aiParsingContext; // instructions for the AI invoice reader
    double balance = kAbsentReal;
    std::optional<QString> contactPerson;
    QString documentNumber; // unique
    std::optional<QString> email;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> syncId;
    std::optional<QString> zone;
};

// A new supplier: automatic id, balance 0, not synced, not deleted, lastUpdated now. The
// creator still sets name and documentNumber before the first store.
Supplier initSupplier();
