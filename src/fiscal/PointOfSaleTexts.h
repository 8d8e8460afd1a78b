#pragma once

#include "ArcaPointOfSale.h"

#include <QString>

#include <optional>

// Why a listed point of sale does not serve for invoicing online, first case first:
// deregistered (with its date), blocked, CAEA; nothing for one active for web services.
std::optional<QString> unusablePointOfSaleText(const ArcaPointOfSale &point);
