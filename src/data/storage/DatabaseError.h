#pragma once

#include "data/MessageError.h"

// Any failure of the storage engine. The message is meant for the user (Spanish where we
// write it, SQLite's own text where it comes from the platform).
class DatabaseError : public MessageError
{
public:
    using MessageError::MessageError;
};

// A store gave a second record a value that a unique index admits only once.
class UniqueViolation : public DatabaseError
{
public:
    UniqueViolation(const QString &index, const QString &message)
        : DatabaseError(message), m_index(index) {}
    // The index as "<Collection>.<property>", e.g. "Product.barcode".
    QString index() const { return m_index; }

private:
    QString m_index;
};

// An existing file refused by the integrity check of Database::open: empty, not a SQLite
// database, or damaged. cause() says which, in words that follow a colon.
class DamagedDatabase : public DatabaseError
{
public:
    DamagedDatabase(const QString &message, const QString &cause)
        : DatabaseError(message), m_cause(cause) {}
    QString cause() const { return m_cause; }

private:
    QString m_cause;
};

// The transaction committed, but an action queued to follow the commit (such as storing a
// secret) failed: the data is stored and the caller should refresh what it shows.
class AfterCommitError : public DatabaseError
{
public:
    explicit AfterCommitError(const QString &message) : DatabaseError(message) {}
};

// A write refused because a SteppedWrite holds the file; the message says what is being
// written and to try again later.
class WritesHeld : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};
