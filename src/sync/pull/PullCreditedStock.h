#pragma once

#include <QString>

#include <optional>

class Database;

// What a pulled stock movement adds to the product: its change, except for a credit note's
// movement of a sale stored here, which gives back at most the units of the product that the
// sale sold less what its returns and credit notes already gave back here (none when the
// same sale was annulled on this computer too).
double creditableStockChange(Database &db, qint64 productId,
                             const std::optional<QString> &originSyncId, double change);
