#pragma once

#include "DatabaseError.h"
#include "FieldCodec.h"
#include "TableSchema.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <vector>

class WriteTxn;

// How one property of record R is stored: its name, kind and typed accessors. Built by
// field() and computedField() below; a description lists its fields in property-id order.
template<typename R>
struct FieldDescription
{
    QString name;
    ValueKind kind;
    NullReading nullReading = NullReading::Absent;
    bool computed = false; // written at every store, never read back into the record
    std::function<void(Statement &, int, const R &)> bind;
    std::function<void(const Statement &, int, R &)> read;
    // Whether two records store the same value here (FieldCodec::same).
    std::function<bool(const R &, const R &)> same;
    // Writes "name":value into an embedded record's object; absent values are left out.
    std::function<void(JsonWriter &, const R &)> writeMember;
    std::function<void(JsonReader &, R &)> readMember;
    std::function<QVariant(const R &)> toVariant;
};

enum class FieldOption { None, EmptyTextIsAbsent };

template<typename R, typename T>
FieldDescription<R> field(const char *name, T R::*member, FieldOption option = FieldOption::None)
{
    using Codec = FieldCodec<T>;
    FieldDescription<R> f;
    f.name = QString::fromLatin1(name);
    f.kind = Codec::kind;
    f.nullReading = Codec::nullReading;
    if constexpr (std::is_same_v<T, std::optional<QString>>) {
        if (option == FieldOption::EmptyTextIsAbsent) {
            f.bind = [member](Statement &s, int i, const R &r) {
                const std::optional<QString> &v = r.*member;
                Codec::bind(s, i, v && v->isEmpty() ? std::nullopt : v);
            };
        }
    }
    if (!f.bind)
        f.bind = [member](Statement &s, int i, const R &r) { Codec::bind(s, i, r.*member); };
    f.read = [member](const Statement &s, int c, R &r) { r.*member = Codec::read(s, c); };
    f.same = [member](const R &a, const R &b) { return Codec::same(a.*member, b.*member); };
    f.writeMember = [member, name = f.name](JsonWriter &w, const R &r) {
        if (!Codec::isAbsent(r.*member)) {
            w.key(name);
            Codec::writeJson(w, r.*member);
        }
    };
    f.readMember = [member](JsonReader &reader, R &r) { r.*member = Codec::readJson(reader); };
    f.toVariant = [member](const R &r) { return Codec::toVariant(r.*member); };
    return f;
}

// A derived property: its value is computed from the record when the record is stored.
template<typename R, typename T>
FieldDescription<R> computedField(const char *name, T (*compute)(const R &))
{
    using Codec = FieldCodec<T>;
    FieldDescription<R> f;
    f.name = QString::fromLatin1(name);
    f.kind = Codec::kind;
    f.nullReading = Codec::nullReading;
    f.computed = true;
    f.bind = [compute](Statement &s, int i, const R &r) { Codec::bind(s, i, compute(r)); };
    f.read = [](const Statement &, int, R &) {};
    f.same = [compute](const R &a, const R &b) { return Codec::same(compute(a), compute(b)); };
    f.writeMember = [compute, name = f.name](JsonWriter &w, const R &r) {
        w.key(name);
        Codec::writeJson(w, compute(r));
    };
    f.readMember = [](JsonReader &reader, R &) { reader.skip(); };
    f.toVariant = [compute](const R &r) { return Codec::toVariant(compute(r)); };
    return f;
}

// Fails with "Unknown property with id N" unless 0 <= id < count.
void checkPropertyId(int id, size_t count);
// Checks that property names are in id order (character-code order of the names).
void checkPropertyOrder(const QString &owner, const QStringList &names);

template<typename R>
QStringList fieldNames(const std::vector<FieldDescription<R>> &fields)
{
    QStringList names;
    for (const FieldDescription<R> &f : fields)
        names << f.name;
    return names;
}

// An embedded record: stored inside its owner as a JSON object, no id, no indexes.
template<typename E>
class EmbeddedDescription
{
public:
    EmbeddedDescription(const QString &name, std::vector<FieldDescription<E>> fields)
        : m_fields(std::move(fields))
    {
        checkPropertyOrder(name, fieldNames(m_fields));
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_byName.insert(m_fields[i].name, int(i));
    }

    void writeJson(JsonWriter &writer, const E &record) const
    {
        writer.beginObject();
        for (const FieldDescription<E> &f : m_fields)
            f.writeMember(writer, record);
        writer.endObject();
    }

    // Starts from the absent-value defaults and sets every property the object holds;
    // members it does not know are skipped.
    E readJson(JsonReader &reader) const
    {
        E record;
        if (!reader.enterObject())
            return record;
        QString key;
        while (reader.nextMember(key)) {
            const auto it = m_byName.constFind(key);
            if (it == m_byName.constEnd())
                reader.skip();
            else
                m_fields[size_t(*it)].readMember(reader, record);
        }
        return record;
    }

    QVariant readProperty(const E &record, int id) const
    {
        checkPropertyId(id, m_fields.size());
        return m_fields[size_t(id)].toVariant(record);
    }

private:
    std::vector<FieldDescription<E>> m_fields;
    QHash<QString, int> m_byName;
};

// A collection's record type: its table, properties in id order and indexes. onStored, when
// given, runs inside the write transaction after each store of a record (its row written),
// for what the record keeps outside its table.
template<typename R>
class RecordDescription
{
public:
    using StoredHook = std::function<void(WriteTxn &, const R &)>;

    RecordDescription(const QString &table, std::vector<FieldDescription<R>> fields,
                      std::vector<IndexSchema> indexes, StoredHook onStored = {})
        : m_fields(std::move(fields)), m_schema(table, columnsOf(m_fields), std::move(indexes)),
          m_onStored(std::move(onStored))
    {
        checkPropertyOrder(table, fieldNames(m_fields));
    }

    const TableSchema &schema() const { return m_schema; }
    const std::vector<FieldDescription<R>> &fields() const { return m_fields; }

    // Binds every property from index first on, in id order.
    void bindAll(Statement &s, int first, const R &record) const
    {
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_fields[i].bind(s, first + int(i), record);
    }

    // Reads a record from a row of "id, <columns>"; never applies creation defaults.
    R read(const Statement &s) const
    {
        R record;
        record.id = s.intValue(0);
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_fields[i].read(s, int(i) + 1, record);
        return record;
    }

    // Reads a row of "id, <the columns of the given properties>"; the other properties keep
    // the absent-value defaults.
    R readProperties(const Statement &s, const std::vector<int> &properties) const
    {
        R record;
        record.id = s.intValue(0);
        for (size_t i = 0; i < properties.size(); ++i)
            m_fields[size_t(properties[i])].read(s, int(i) + 1, record);
        return record;
    }

    QVariant readProperty(const R &record, int id) const
    {
        checkPropertyId(id, m_fields.size());
        return m_fields[size_t(id)].toVariant(record);
    }

    void stored(WriteTxn &txn, const R &record) const
    {
        if (m_onStored)
            m_onStored(txn, record);
    }

private:
    static std::vector<ColumnSchema> columnsOf(const std::vector<FieldDescription<R>> &fields)
    {
        std::vector<ColumnSchema> columns;
        for (const FieldDescription<R> &f : fields)
            columns.push_back({f.name, f.kind, f.nullReading});
        return columns;
    }

    std::vector<FieldDescription<R>> m_fields;
    TableSchema m_schema;
    StoredHook m_onStored;
};

// Each collection's record type specialises this (in its storage unit).
template<typename R>
const RecordDescription<R> &recordDescription();
