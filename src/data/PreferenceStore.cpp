/*
 * Keeps typed preferences in one SQLite table, a row per key with a type number beside the value.
 * The typed getters and setters are thin wrappers that hand a column reader or a value binder to
 * read() and write(), which hold the shared SQL. Every access goes through db(), which opens the
 * file and creates the table on first use, so constructing a store touches no file.
 */
#include "PreferenceStore.h"

#include "ProcessInstance.h"
#include "data/storage/Collection.h"
#include "data/storage/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

ProcessInstance<PreferenceStore> installedStore;

} // namespace

PreferenceStore::PreferenceStore(QString filePath) : m_filePath(std::move(filePath)) {}

// Defined here, where Database is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
PreferenceStore::~PreferenceStore() = default;

PreferenceStore &PreferenceStore::instance()
{
    // The store can be neither copied nor moved, so the lambda must return a temporary that is
    // constructed directly in its final place.
    return installedStore.installedOr([] { return PreferenceStore(defaultFilePath()); });
}

void PreferenceStore::setInstance(PreferenceStore *store)
{
    installedStore.setInstance(store);
}

QString PreferenceStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vendrix/preferencias.sqlite");
}

Database &PreferenceStore::db()
{
    if (!m_db) {
        // SQLite creates a missing file but not a missing directory.
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        std::unique_ptr<Database> db = Database::open(m_filePath);
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS preferences "
                                "(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"));
        // Assigned only once the table exists: if opening or creating throws, m_db stays empty and
        // the next call starts over.
        m_db = std::move(db);
    }
    return *m_db;
}

template<typename T, typename ReadFn>
std::optional<T> PreferenceStore::read(const QString &key, Type type, ReadFn readValue)
{
    StatementHandle select =
        db().statement(QStringLiteral("SELECT type, value FROM preferences WHERE key = ?"));
    select->bindText(1, key);
    // A missing row, another type and a null value all read as absent. For example, a key written
    // by setInt has type 1, so boolValue, which expects 0, returns nothing even if the number is
    // 1.
    if (!select->step() || select->intValue(0) != int(type) || select->isNull(1))
        return std::nullopt;
    return readValue(*select);
}

template<typename BindFn>
void PreferenceStore::write(const QString &key, Type type, BindFn bindValue)
{
    // Calling db() here also guarantees that m_db is set inside the lambda.
    db().write([&](WriteTxn &) {
        // The key is the primary key, so a second write updates the row and replaces its type too:
        // setString on a key that held a number turns it into text.
        StatementHandle upsert = m_db->statement(QStringLiteral(
            "INSERT INTO preferences (key, type, value) VALUES (?, ?, ?) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
        upsert->bindText(1, key);
        upsert->bindInt(2, int(type));
        // The binder must fill parameter 3; the readers likewise take their value from column 1.
        bindValue(*upsert);
        upsert->step();
    });
}

std::optional<bool> PreferenceStore::boolValue(const QString &key)
{
    return read<bool>(key, Type::Bool, [](Statement &s) { return s.intValue(1) != 0; });
}

std::optional<qint64> PreferenceStore::intValue(const QString &key)
{
    return read<qint64>(key, Type::Int, [](Statement &s) { return s.intValue(1); });
}

std::optional<double> PreferenceStore::doubleValue(const QString &key)
{
    return read<double>(key, Type::Double, [](Statement &s) { return s.doubleValue(1); });
}

std::optional<QString> PreferenceStore::stringValue(const QString &key)
{
    return read<QString>(key, Type::String, [](Statement &s) { return s.textValue(1); });
}

std::optional<QStringList> PreferenceStore::stringListValue(const QString &key)
{
    return read<QStringList>(key, Type::StringList, [](Statement &s) {
        QStringList list;
        // Text that is not a JSON array gives an empty list rather than an absent value, and an
        // element that is not a string becomes an empty text.
        for (const QJsonValue &element : QJsonDocument::fromJson(s.rawText(1)).array())
            list << element.toString();
        return list;
    });
}

void PreferenceStore::setBool(const QString &key, bool value)
{
    write(key, Type::Bool, [value](Statement &s) { s.bindInt(3, value ? 1 : 0); });
}

void PreferenceStore::setInt(const QString &key, qint64 value)
{
    write(key, Type::Int, [value](Statement &s) { s.bindInt(3, value); });
}

void PreferenceStore::setDouble(const QString &key, double value)
{
    write(key, Type::Double, [value](Statement &s) { s.bindDouble(3, value); });
}

void PreferenceStore::setString(const QString &key, const QString &value)
{
    write(key, Type::String, [&value](Statement &s) { s.bindText(3, value); });
}

void PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    // The list is stored as compact JSON text, such as ["a","b"], which keeps the order and any
    // separators inside the elements.
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact);
    write(key, Type::StringList, [&json](Statement &s) { s.bindText(3, json); });
}

bool PreferenceStore::contains(const QString &key)
{
    // Looks only for the row, so it can be true for a key that a getter of another type reads as
    // absent.
    StatementHandle select = db().statement(QStringLiteral("SELECT 1 FROM preferences WHERE key = ?"));
    select->bindText(1, key);
    return select->step();
}

void PreferenceStore::remove(const QString &key)
{
    // Removing a key that has no row deletes nothing and is not an error.
    db().write([&](WriteTxn &) {
        StatementHandle del = m_db->statement(QStringLiteral("DELETE FROM preferences WHERE key = ?"));
        del->bindText(1, key);
        del->step();
    });
}

QStringList PreferenceStore::keys()
{
    // SQLite's default text order compares bytes, so "Zoom" comes before "apple".
    StatementHandle select = db().statement(QStringLiteral("SELECT key FROM preferences ORDER BY key"));
    QStringList list;
    while (select->step())
        list << select->textValue(0);
    return list;
}

bool PreferenceStore::copy(const QString &from, const QString &to)
{
    bool copied = false;
    db().write([&](WriteTxn &) {
        // Copies type and value inside SQLite, so no getter for the type is needed, and overwrites
        // a target that already exists. The null check keeps a value that would read as absent
        // from replacing the target.
        StatementHandle insert = m_db->statement(QStringLiteral(
            "INSERT INTO preferences (key, type, value) "
            "SELECT ?, type, value FROM preferences WHERE key = ? AND value IS NOT NULL "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
        insert->bindText(1, to);
        insert->bindText(2, from);
        insert->step();
        // Read right after the insert, before another statement can change the count: 1 when a row
        // was written or updated, 0 when the source had no value.
        copied = lastChangeCount(*m_db) > 0;
    });
    return copied;
}
