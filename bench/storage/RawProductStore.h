#pragma once

#include "data/Product.h"

#include <QList>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The same product work written directly against sqlite3 statements, as the baseline of
// the storage benchmark: the engine's schema, hand-written binding and reading.
class RawProductStore
{
public:
    // Opens a database whose "Product" table the engine created.
    explicit RawProductStore(const QString &path);
    ~RawProductStore();

    void storeAll(QList<Product> &products);
    Product readById(qint64 id);
    Product findByBarcode(const QString &barcode);
    qint64 countNotDeletedNotSynced();
    QList<Product> readAll();

private:
    sqlite3_stmt *prepare(const char *sql);
    Product readRow(sqlite3_stmt *stmt);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_byId = nullptr;
    sqlite3_stmt *m_byBarcode = nullptr;
    sqlite3_stmt *m_count = nullptr;
    sqlite3_stmt *m_all = nullptr;
};
