#pragma once

#include "app/Outcome.h"
#include "data/Supplier.h"

#include <QString>

#include <functional>
#include <optional>

// What the invoice reader's dialogs store, given by whoever opens the reader: the settings'
// AI key text and the supplier's reading rules. Each write tells the holders that show it.
struct InvoiceReaderServices
{
    std::function<std::optional<QString>()> aiKeySetting;
    std::function<Outcome(const std::optional<QString> &setting)> storeAiKeySetting;
    std::function<Outcome(const Supplier &supplier)> saveSupplier;
};
