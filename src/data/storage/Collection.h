#pragma once

#include "Database.h"
#include "Query.h"
#include "RecordDescription.h"

#include <QList>

#include <optional>

qint64 lastInsertRowId(Database &db);
int lastChangeCount(Database &db);

// The records of one type in an open database: store, read and delete by id, count, query.
// Every write takes the running WriteTxn.
template<typename R>
class Collection
{
public:
    explicit Collection(Database &db) : m_db(&db), m_description(&recordDescription<R>())
    {
        if (!db.hasTable(schema().table()))
            throw DatabaseError(QStringLiteral("La colección %1 no está registrada.").arg(schema().table()));
    }

    Query<R> query() const { return Query<R>(*m_db); }

    // Stores the record: the automatic id inserts it and writes the new id into it; any
    // other id inserts or replaces the record under that id. Returns the id.
    qint64 put(WriteTxn &txn, R &record) const
    {
        m_db->requireWrite(txn);
        if (record.id == kAutoId) {
            StatementHandle insert = m_db->statement(schema().insertSql());
            m_description->bindAll(*insert, 1, record);
            insert->step();
            record.id = lastInsertRowId(*m_db);
        } else if (!updateChanged(record)) {
            StatementHandle upsert = m_db->statement(schema().upsertSql());
            upsert->bindInt(1, record.id);
            m_description->bindAll(*upsert, 2, record);
            upsert->step();
        }
        m_description->stored(txn, record);
        return record.id;
    }

    // Stores a record that this transaction holds stored as `stored` (the same id, read or
    // written in it): only the columns whose value differs from stored's are written, compared
    // here rather than read back from the database. Returns the id.
    qint64 update(WriteTxn &txn, const R &record, const R &stored) const
    {
        m_db->requireWrite(txn);
        const auto &fields = m_description->fields();
        std::vector<int> changed;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!fields[i].same(record, stored))
                changed.push_back(int(i));
        }
        if (!changed.empty())
            updateColumns(record, changed);
        m_description->stored(txn, record);
        return record.id;
    }

    QList<qint64> putAll(WriteTxn &txn, QList<R> &records) const
    {
        QList<qint64> ids;
        ids.reserve(records.size());
        for (R &record : records)
            ids.append(put(txn, record));
        return ids;
    }

    std::optional<R> get(qint64 id) const
    {
        StatementHandle select = m_db->statement(QStringLiteral("SELECT ") + schema().selectColumns()
                                                 + QStringLiteral(" FROM ") + table()
                                                 + QStringLiteral(" WHERE \"id\" = ?"));
        select->bindInt(1, id);
        if (!select->step())
            return std::nullopt;
        return m_description->read(*select);
    }

    bool remove(WriteTxn &txn, qint64 id) const
    {
        m_db->requireWrite(txn);
        StatementHandle del = m_db->statement(QStringLiteral("DELETE FROM ") + table()
                                              + QStringLiteral(" WHERE \"id\" = ?"));
        del->bindInt(1, id);
        del->step();
        return lastChangeCount(*m_db) > 0;
    }

    void clear(WriteTxn &txn) const
    {
        m_db->requireWrite(txn);
        m_db->exec(QStringLiteral("DELETE FROM ") + table());
    }

    qint64 count() const { return query().count(); }

    // The stored value of one property (a computed one included), by property id;
    // null when absent or when no record has that id.
    QVariant readStoredProperty(qint64 id, int propertyId) const
    {
        checkPropertyId(propertyId, schema().columns().size());
        StatementHandle select = m_db->statement(
            QStringLiteral("SELECT ")
            + TableSchema::quoted(schema().columns()[size_t(propertyId)].name)
            + QStringLiteral(" FROM ") + table() + QStringLiteral(" WHERE \"id\" = ?"));
        select->bindInt(1, id);
        if (!select->step())
            return {};
        return storedColumnValue(*select, 0);
    }

    const RecordDescription<R> &description() const { return *m_description; }

private:
    const TableSchema &schema() const { return m_description->schema(); }

    // Replaces a stored record by writing only the columns whose value changes, so indexes
    // over unchanged columns are left alone. False when no record has the id.
    bool updateChanged(const R &record) const
    {
        const auto &fields = m_description->fields();
        std::vector<int> changed;
        {
            StatementHandle compare = m_db->statement(schema().unchangedSql());
            m_description->bindAll(*compare, 1, record);
            compare->bindInt(int(fields.size()) + 1, record.id);
            if (!compare->step())
                return false;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (compare->intValue(int(i)) == 0)
                    changed.push_back(int(i));
            }
        }
        if (!changed.empty())
            updateColumns(record, changed);
        return true;
    }

    void updateColumns(const R &record, const std::vector<int> &columns) const
    {
        const auto &fields = m_description->fields();
        StatementHandle update = m_db->statement(schema().updateSql(columns));
        for (size_t i = 0; i < columns.size(); ++i)
            fields[size_t(columns[i])].bind(*update, int(i) + 1, record);
        update->bindInt(int(columns.size()) + 1, record.id);
        update->step();
    }
    QString table() const { return TableSchema::quoted(schema().table()); }

    Database *m_db;
    const RecordDescription<R> *m_description;
};

