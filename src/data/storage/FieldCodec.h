/*
 * Maps C++ property types to SQLite columns, JSON text and QVariant through compile-time
 * specializations that share one set of static functions. Scalars bind straight to a column, while
 * lists go through JsonListCodec, which stores the JSON that the list's own writeJson() produces.
 * Elements and optional values are handed on to the codec of the inner type, or to
 * embeddedDescription() for records. For a type to survive a round trip, bind() must agree with
 * read(), and writeJson() with readJson().
 */
#pragma once

#include "DateTime.h"
#include "data/RecordConventions.h"
#include "Statement.h"
#include "TableSchema.h"

#include "JsonText.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

// How a value of type T is written to and read from a column, and to and from the JSON text
// of embedded records and lists. Reading NULL (or JSON null) gives the absent-value
// defaults: "", false, INT64_MIN, NaN, the epoch, an empty list. isAbsent() tells the values
// that an embedded record leaves out of its JSON object. same() is true only for two values
// that are stored alike (it may be false for some that are, never true for two that are not).
template<typename T, typename Enable = void>
struct FieldCodec;

// Only declared here; the list codec for records needs the full definition by the time it is
// instantiated for a given E.
template<typename E>
class EmbeddedDescription;
template<typename E>
const EmbeddedDescription<E> &embeddedDescription();

// Text has no absent state of its own: an empty string is bound as text, and NULL reads back as an
// equal, empty QString. Use std::optional<QString> where the two must differ.
template<>
struct FieldCodec<QString>
{
    static constexpr ValueKind kind = ValueKind::Text;
    static constexpr NullReading nullReading = NullReading::EmptyText;
    static void bind(Statement &s, int i, const QString &v) { s.bindText(i, v); }
    static QString read(const Statement &s, int c) { return s.isNull(c) ? QString() : s.textValue(c); }
    static bool isAbsent(const QString &) { return false; }
    static bool same(const QString &a, const QString &b) { return a == b; }
    static void writeJson(JsonWriter &w, const QString &v) { w.string(v); }
    static QString readJson(JsonReader &r) { return r.readString(); }
    static QVariant toVariant(const QString &v) { return v; }
};

template<>
struct FieldCodec<bool>
{
    static constexpr ValueKind kind = ValueKind::Bool;
    static constexpr NullReading nullReading = NullReading::Zero;
    static void bind(Statement &s, int i, bool v) { s.bindInt(i, v ? 1 : 0); }
    // NULL is tested first and reads as false; a nonzero integer other than 1 still reads as true.
    static bool read(const Statement &s, int c) { return !s.isNull(c) && s.intValue(c) != 0; }
    static bool isAbsent(bool) { return false; }
    static bool same(bool a, bool b) { return a == b; }
    static void writeJson(JsonWriter &w, bool v) { w.boolean(v); }
    static bool readJson(JsonReader &r) { return r.readBool(false); }
    static QVariant toVariant(bool v) { return v; }
};

// One value, kAbsentInteger, is given up to mean "no number". It becomes NULL in a column, null in
// JSON and an invalid QVariant, so it can never be stored as an ordinary amount.
template<>
struct FieldCodec<qint64>
{
    static constexpr ValueKind kind = ValueKind::Integer;
    static constexpr NullReading nullReading = NullReading::Absent;
    static void bind(Statement &s, int i, qint64 v)
    {
        if (v == kAbsentInteger)
            s.bindNull(i);
        else
            s.bindInt(i, v);
    }
    static qint64 read(const Statement &s, int c) { return s.isNull(c) ? kAbsentInteger : s.intValue(c); }
    static bool isAbsent(qint64 v) { return v == kAbsentInteger; }
    static bool same(qint64 a, qint64 b) { return a == b; }
    static void writeJson(JsonWriter &w, qint64 v)
    {
        if (isAbsent(v))
            w.null();
        else
            w.integer(v);
    }
    static qint64 readJson(JsonReader &r) { return r.readInteger(kAbsentInteger); }
    static QVariant toVariant(qint64 v) { return isAbsent(v) ? QVariant() : QVariant(v); }
};

template<>
struct FieldCodec<double>
{
    static constexpr ValueKind kind = ValueKind::Real;
    static constexpr NullReading nullReading = NullReading::Absent;
    static void bind(Statement &s, int i, double v) { s.bindDouble(i, v); }
    static double read(const Statement &s, int c) { return s.isNull(c) ? kAbsentReal : s.doubleValue(c); }
    static bool isAbsent(double v) { return std::isnan(v); }
    // NaN never equals itself, so without the second test two absent reals would count as
    // different.
    static bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static void writeJson(JsonWriter &w, double v) { w.number(v); }
    static double readJson(JsonReader &r) { return r.readNumber(kAbsentReal); }
    static QVariant toVariant(double v) { return std::isnan(v) ? QVariant() : QVariant(v); }
};

// Kept as the raw microsecond count in columns, JSON and QVariant alike, so no time zone or
// millisecond rounding comes in. NULL reads as the epoch and cannot be told from a stored 0.
template<>
struct FieldCodec<DateTime>
{
    static constexpr ValueKind kind = ValueKind::DateTime;
    static constexpr NullReading nullReading = NullReading::Zero;
    static void bind(Statement &s, int i, DateTime v) { s.bindInt(i, v.microsecondsSinceEpoch()); }
    static DateTime read(const Statement &s, int c)
    {
        return DateTime::fromMicrosecondsSinceEpoch(s.isNull(c) ? 0 : s.intValue(c));
    }
    static bool isAbsent(DateTime) { return false; }
    static bool same(DateTime a, DateTime b)
    {
        return a.microsecondsSinceEpoch() == b.microsecondsSinceEpoch();
    }
    static void writeJson(JsonWriter &w, DateTime v) { w.integer(v.microsecondsSinceEpoch()); }
    static DateTime readJson(JsonReader &r) { return DateTime::fromMicrosecondsSinceEpoch(r.readInteger(0)); }
    static QVariant toVariant(DateTime v) { return QVariant::fromValue(v.microsecondsSinceEpoch()); }
};

// Lists are kept as JSON text; "[]" is an empty list, NULL an absent one.
template<typename T>
struct JsonListCodec
{
    // A list type derives its FieldCodec from this base and supplies writeJson() and readJson();
    // the base calls them back through FieldCodec<T>, not through virtual functions.
    static constexpr ValueKind kind = ValueKind::Json;
    static constexpr NullReading nullReading = NullReading::Absent;
    static QByteArray text(const T &v)
    {
        QByteArray out;
        JsonWriter writer(out);
        FieldCodec<T>::writeJson(writer, v);
        return out;
    }
    // An empty list is written as "[]", not NULL, although read() returns an empty list for both.
    static void bind(Statement &s, int i, const T &v) { s.bindText(i, text(v)); }
    static T read(const Statement &s, int c)
    {
        if (s.isNull(c))
            return T();
        // The bytes are held in a named local declared before the reader, so they outlive it.
        const QByteArray raw = s.rawText(c);
        JsonReader reader(raw);
        return FieldCodec<T>::readJson(reader);
    }
    // Even an empty list counts as present, so an embedded record keeps it in its JSON object.
    static bool isAbsent(const T &) { return false; }
    static QVariant toVariant(const T &v) { return QString::fromUtf8(text(v)); }
    // A copy that shares the other's elements is the same without writing either out.
    static bool same(const T &a, const T &b) { return a.isSharedWith(b) || text(a) == text(b); }
};

template<>
struct FieldCodec<QStringList> : JsonListCodec<QStringList>
{
    // Hides the base version: comparing the strings directly avoids writing both lists out as
    // JSON.
    static bool same(const QStringList &a, const QStringList &b) { return a == b; }
    static void writeJson(JsonWriter &w, const QStringList &v)
    {
        w.beginArray();
        for (const QString &element : v)
            w.string(element);
        w.endArray();
    }
    static QStringList readJson(JsonReader &r)
    {
        QStringList list;
        // When enterArray() returns false the result is an empty list, not an error.
        if (r.enterArray()) {
            while (r.nextElement())
                list << r.readString();
        }
        return list;
    }
};

// A list of numbers (ids, amounts).
template<typename E>
struct FieldCodec<QList<E>, std::enable_if_t<std::is_arithmetic_v<E>>> : JsonListCodec<QList<E>>
{
    static void writeJson(JsonWriter &w, const QList<E> &v)
    {
        w.beginArray();
        // Goes through the element's own codec, so E needs one. An absent integer keeps its place:
        // 5, absent, 7 is written as [5,null,7] and reads back with three elements.
        for (E element : v)
            FieldCodec<E>::writeJson(w, element);
        w.endArray();
    }
    static QList<E> readJson(JsonReader &r)
    {
        QList<E> list;
        if (r.enterArray()) {
            while (r.nextElement())
                list << FieldCodec<E>::readJson(r);
        }
        return list;
    }
};

// A list of embedded records: a JSON array of objects keyed by property name.
template<typename E>
struct FieldCodec<QList<E>, std::enable_if_t<!std::is_arithmetic_v<E> && !std::is_same_v<E, QString>>>
    : JsonListCodec<QList<E>>
{
    static void writeJson(JsonWriter &w, const QList<E> &v)
    {
        w.beginArray();
        // The description writes one object per element, in list order; the order is therefore
        // part of what the inherited same() compares.
        for (const E &element : v)
            embeddedDescription<E>().writeJson(w, element);
        w.endArray();
    }
    static QList<E> readJson(JsonReader &r)
    {
        QList<E> list;
        if (r.enterArray()) {
            while (r.nextElement())
                list << embeddedDescription<E>().readJson(r);
        }
        return list;
    }
};

// Byte enums: the member's index in one small integer. A stored value that names no member
// (or none at all) reads as the first member.
template<typename T, int memberCount>
struct ByteEnumCodec
{
    // The stored number is the enumerator's value, so members must run from 0 to memberCount - 1
    // without gaps. Reordering them, or inserting one before the end, changes what existing rows
    // mean.
    static constexpr ValueKind kind = ValueKind::Integer;
    static constexpr NullReading nullReading = NullReading::Zero;
    // With a memberCount of 3, index 2 gives the third member, while 3 and -1 both give T(0). The
    // range test comes before the cast, so larger stored numbers are not cut down to some other
    // member.
    static T fromIndex(qint64 index) { return index >= 0 && index < memberCount ? T(index) : T(0); }
    static void bind(Statement &s, int i, T v) { s.bindInt(i, qint64(v)); }
    static T read(const Statement &s, int c) { return fromIndex(s.isNull(c) ? 0 : s.intValue(c)); }
    static bool isAbsent(T) { return false; }
    static bool same(T a, T b) { return a == b; }
    static void writeJson(JsonWriter &w, T v) { w.integer(qint64(v)); }
    static T readJson(JsonReader &r) { return fromIndex(r.readInteger(0)); }
    static QVariant toVariant(T v) { return qint64(v); }
};

// Optional values: absent is NULL. An INT64_MIN integer and a NaN real count as absent.
template<typename T>
struct FieldCodec<std::optional<T>>
{
    // The column kind is that of the inner type; only the reading of NULL changes, to absent.
    static constexpr ValueKind kind = FieldCodec<T>::kind;
    static constexpr NullReading nullReading = NullReading::Absent;
    // Asks the inner codec too, so an optional holding kAbsentInteger equals an empty one, whereas
    // an optional holding false or "" is present.
    static bool isAbsent(const std::optional<T> &v) { return !v || FieldCodec<T>::isAbsent(*v); }
    static bool same(const std::optional<T> &a, const std::optional<T> &b)
    {
        // Settles the absent cases first: both absent is alike, one absent is not. After this,
        // dereferencing either side is valid.
        if (isAbsent(a) || isAbsent(b))
            return isAbsent(a) && isAbsent(b);
        return FieldCodec<T>::same(*a, *b);
    }
    static void bind(Statement &s, int i, const std::optional<T> &v)
    {
        if (isAbsent(v))
            s.bindNull(i);
        else
            FieldCodec<T>::bind(s, i, *v);
    }
    static std::optional<T> read(const Statement &s, int c)
    {
        // NULL must be caught before the inner codec sees it, which would turn it into a default:
        // an optional bool would read false instead of nothing.
        if (s.isNull(c))
            return std::nullopt;
        return FieldCodec<T>::read(s, c);
    }
    static void writeJson(JsonWriter &w, const std::optional<T> &v)
    {
        if (isAbsent(v))
            w.null();
        else
            FieldCodec<T>::writeJson(w, *v);
    }
    static std::optional<T> readJson(JsonReader &r)
    {
        if (r.peek() == JsonReader::Kind::Null) {
            // peek() only looks at the null; skip() moves past it so that the reader stands at
            // what follows.
            r.skip();
            return std::nullopt;
        }
        std::optional<T> value = FieldCodec<T>::readJson(r);
        // The inner reader may still return its own absent value, such as NaN for a real; that is
        // turned into nullopt, so callers can test the optional alone.
        return isAbsent(value) ? std::nullopt : value;
    }
    static QVariant toVariant(const std::optional<T> &v)
    {
        return isAbsent(v) ? QVariant() : FieldCodec<T>::toVariant(*v);
    }
};
