#pragma once

class Database;

// A covering index of the sales by date for the readers of a whole period (the reports'
// analytics and the VAT sales book): they scan it in date and id order without reading the
// sale rows, whose items make them long. A column those readers start to read belongs here.
// Runs inside a write transaction, after the "Sale" table exists.
void ensureSalePeriodIndex(Database &db);
