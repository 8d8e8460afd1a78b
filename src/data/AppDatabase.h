#pragma once

#include "data/storage/Database.h"

#include <QString>

#include <memory>

// Holds the open database of the current profile for the life of the process.
class AppDatabase
{
public:
    AppDatabase();
    ~AppDatabase();
    static AppDatabase &instance();

    // Opens Documents/pos_<id>.sqlite with every registered collection and runs the
    // one-time product migration. A second call does nothing; a failed one leaves the
    // holder unopened, throws the error, and may be retried.
    void openProfileDatabase(const QString &profileId);
    bool isOpened() const { return m_opened; }
    // The open database; throws DatabaseError before a successful open.
    Database &database() const;

private:
    std::unique_ptr<Database> m_database;
    bool m_opened = false;
};

// The process's holder, as used by start-up and every repository.
void openProfileDatabase(const QString &profileId);
Database &appDatabase();
