#pragma once

class Database;

// An index of the sales' lines: one row per line of a sale's items (saleDate = the sale's
// date, 0 when it has none, saleId, lineKey = the line's place, then productId, quantity,
// subtotal, discountAmount, vatRate, netAmount, vatAmount and productName exactly as SQLite's
// json_extract reads them), kept by triggers on "Sale" in the writer's own transaction. Reports group lines
// by reading it instead of parsing every sale's JSON again: keyed by (saleDate, saleId,
// lineKey DESC), a period's lines read backwards come in the order of its sales newest first,
// each sale's lines in their order. The lines stay stored in items; this table is only derived
// from them.
// A sale whose items are not valid JSON has one row with lineKey kUnreadableSaleLines.
inline constexpr int kUnreadableSaleLines = -1;

// Creates the table and its triggers when missing, and fills the table from the stored sales
// when it was missing, of an earlier shape, or a trigger was (a database of an earlier
// version, a restored copy).
// Runs inside a write transaction, after the "Sale" table exists.
void ensureSaleLineFigures(Database &db);
