/*
 * Converts each supported member type between its C++ value, a database column, JSON and QVariant.
 * The codec is picked at compile time by the member's type, and a type without a specialization
 * does not compile. Scalars bind directly, while lists share JsonListCodec, which stores them as
 * JSON text and calls back into the list's own FieldCodec for the elements. std::optional wraps
 * another codec and adds the difference between absent and default. bind and read must stay mirror
 * images, since stored rows depend on both.
 */
#pragma once

#include "DateTime.h"
#include "RecordConventions.h"
#include "Statement.h"
#include "TableSchema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

// How a value of type T is written to and read from a column, and from and to the JSON of
// an embedded record. Reading NULL (or a missing JSON member) gives the absent-value
// defaults: "", false, INT64_MIN, NaN, the epoch, an empty list.
template<typename T, typename Enable = void>
struct FieldCodec;

// Only declared here, so that the codec for lists of embedded records can name it; the full
// definition is needed where that codec is used.
template<typename E>
class EmbeddedDescription;
template<typename E>
const EmbeddedDescription<E> &embeddedDescription();

template<>
struct FieldCodec<QString>
{
    static constexpr ValueKind kind = ValueKind::Text;
    static void bind(Statement &s, int i, const QString &v) { s.bindText(i, v); }
    static QString read(const Statement &s, int c) { return s.isNull(c) ? QString() : s.textValue(c); }
    static QJsonValue toJson(const QString &v) { return v; }
    // A JSON value of another kind is not converted: the number 5 reads as "", not "5".
    static QString fromJson(const QJsonValue &v) { return v.isString() ? v.toString() : QString(); }
    static QVariant toVariant(const QString &v) { return v; }
};

template<>
struct FieldCodec<bool>
{
    static constexpr ValueKind kind = ValueKind::Bool;
    static void bind(Statement &s, int i, bool v) { s.bindInt(i, v ? 1 : 0); }
    // Any non-zero integer reads as true, though bind writes only 0 and 1.
    static bool read(const Statement &s, int c) { return !s.isNull(c) && s.intValue(c) != 0; }
    static QJsonValue toJson(bool v) { return v; }
    // Only a JSON boolean counts here; the number 1 reads as false, unlike a 1 in the column.
    static bool fromJson(const QJsonValue &v) { return v.toBool(false); }
    static QVariant toVariant(bool v) { return v; }
};

template<>
struct FieldCodec<qint64>
{
    static constexpr ValueKind kind = ValueKind::Integer;
    static void bind(Statement &s, int i, qint64 v)
    {
        // The sentinel is turned into NULL, so the column never holds it as a real number and read
        // turns NULL back into it.
        if (v == kAbsentInteger)
            s.bindNull(i);
        else
            s.bindInt(i, v);
    }
    static qint64 read(const Statement &s, int c) { return s.isNull(c) ? kAbsentInteger : s.intValue(c); }
    // A default QJsonValue is JSON null, which fromJson reads as kAbsentInteger, so an absent
    // value survives the round trip.
    static QJsonValue toJson(qint64 v) { return v == kAbsentInteger ? QJsonValue() : QJsonValue(v); }
    static qint64 fromJson(const QJsonValue &v) { return v.isDouble() ? v.toInteger() : kAbsentInteger; }
    static QVariant toVariant(qint64 v) { return v == kAbsentInteger ? QVariant() : QVariant(v); }
};

template<>
struct FieldCodec<double>
{
    static constexpr ValueKind kind = ValueKind::Real;
    static void bind(Statement &s, int i, double v) { s.bindDouble(i, v); }
    static double read(const Statement &s, int c) { return s.isNull(c) ? kAbsentReal : s.doubleValue(c); }
    // JSON has no NaN or infinity, so both become null and read back as kAbsentReal.
    static QJsonValue toJson(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }
    static double fromJson(const QJsonValue &v) { return v.isDouble() ? v.toDouble() : kAbsentReal; }
    // Only NaN is absent here; an infinity is passed on as it is, unlike in toJson.
    static QVariant toVariant(double v) { return std::isnan(v) ? QVariant() : QVariant(v); }
};

template<>
struct FieldCodec<DateTime>
{
    static constexpr ValueKind kind = ValueKind::DateTime;
    static void bind(Statement &s, int i, DateTime v) { s.bindInt(i, v.microsecondsSinceEpoch()); }
    static DateTime read(const Statement &s, int c)
    {
        // NULL and a stored 0 both give the epoch; a member that must tell them apart needs
        // std::optional<DateTime>.
        return DateTime::fromMicrosecondsSinceEpoch(s.isNull(c) ? 0 : s.intValue(c));
    }
    static QJsonValue toJson(DateTime v) { return QJsonValue(v.microsecondsSinceEpoch()); }
    static DateTime fromJson(const QJsonValue &v)
    {
        return DateTime::fromMicrosecondsSinceEpoch(v.isDouble() ? v.toInteger() : 0);
    }
    static QVariant toVariant(DateTime v) { return QVariant::fromValue(v.microsecondsSinceEpoch()); }
};

// Lists are kept as JSON text; "[]" is an empty list, NULL an absent one.
template<typename T>
struct JsonListCodec
{
    // Each list codec derives from this and must define its own toJson and fromJson. The toJson
    // below only forwards to FieldCodec<T>, so a codec that left its own out would inherit this
    // one and recurse without end.
    static constexpr ValueKind kind = ValueKind::Json;
    static void bind(Statement &s, int i, const T &v)
    {
        // An empty list is written as "[]"; NULL comes only from the std::optional codec.
        s.bindText(i, QJsonDocument(toJson(v).toArray()).toJson(QJsonDocument::Compact));
    }
    static T read(const Statement &s, int c)
    {
        if (s.isNull(c))
            return T();
        // Text that does not parse gives a null document, whose array is empty, so it reads as an
        // empty list without an error.
        return FieldCodec<T>::fromJson(QJsonDocument::fromJson(s.rawText(c)).array());
    }
    static QJsonValue toJson(const T &v) { return FieldCodec<T>::toJson(v); }
    static QVariant toVariant(const T &v)
    {
        return QString::fromUtf8(QJsonDocument(toJson(v).toArray()).toJson(QJsonDocument::Compact));
    }
};

template<>
struct FieldCodec<QStringList> : JsonListCodec<QStringList>
{
    static QJsonValue toJson(const QStringList &v) { return QJsonArray::fromStringList(v); }
    static QStringList fromJson(const QJsonValue &v)
    {
        QStringList list;
        const QJsonArray array = v.toArray();
        list.reserve(array.size());
        // An element that is not text becomes an empty string instead of being dropped, so
        // positions hold: ["a",3,"b"] reads as "a", "", "b".
        for (const QJsonValue &element : array)
            list << (element.isString() ? element.toString() : QString());
        return list;
    }
};

template<>
struct FieldCodec<QList<qint64>> : JsonListCodec<QList<qint64>>
{
    static QJsonValue toJson(const QList<qint64> &v)
    {
        QJsonArray array;
        // Elements go through the scalar codec, so an absent one is written as null: 7 and
        // kAbsentInteger give [7,null], and fromJson restores both.
        for (qint64 element : v)
            array.append(FieldCodec<qint64>::toJson(element));
        return array;
    }
    static QList<qint64> fromJson(const QJsonValue &v)
    {
        QList<qint64> list;
        for (const QJsonValue &element : v.toArray())
            list << FieldCodec<qint64>::fromJson(element);
        return list;
    }
};

// A list of embedded records: a JSON array of objects keyed by property name.
template<typename E>
struct FieldCodec<QList<E>, std::enable_if_t<!std::is_arithmetic_v<E> && !std::is_same_v<E, QString>>>
    : JsonListCodec<QList<E>>
{
    // The condition above leaves out arithmetic types and QString: QList<qint64> and QStringList
    // have codecs of their own, and other number lists, such as QList<double>, have none.
    static QJsonValue toJson(const QList<E> &v)
    {
        QJsonArray array;
        for (const E &element : v)
            array.append(embeddedDescription<E>().toJson(element));
        return array;
    }
    static QList<E> fromJson(const QJsonValue &v)
    {
        QList<E> list;
        const QJsonArray array = v.toArray();
        list.reserve(array.size());
        // For an element that is not an object, toObject gives an empty one, so the list keeps its
        // length.
        for (const QJsonValue &element : array)
            list << embeddedDescription<E>().fromJson(element.toObject());
        return list;
    }
};

// Byte enums: the member's index in one small integer.
template<typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>>
{
    // The enumerator's number is the stored form, so reordering members or inserting one in the
    // middle changes the meaning of rows already written; new members belong at the end.
    static constexpr ValueKind kind = ValueKind::Integer;
    static void bind(Statement &s, int i, T v) { s.bindInt(i, qint64(v)); }
    // NULL gives the member numbered 0, which makes that member the default. The number is cast
    // without a range check.
    static T read(const Statement &s, int c) { return T(s.isNull(c) ? 0 : s.intValue(c)); }
    static QJsonValue toJson(T v) { return qint64(v); }
    static T fromJson(const QJsonValue &v) { return T(v.toInteger(0)); }
    static QVariant toVariant(T v) { return qint64(v); }
};

// Optional values: absent is NULL. An INT64_MIN integer and a NaN real count as absent.
template<typename T>
struct FieldCodec<std::optional<T>>
{
    static constexpr ValueKind kind = FieldCodec<T>::kind;
    // For qint64 and double the type's own sentinel also counts as absent, so an optional holding
    // NaN is stored as NULL, just like an empty one. Other types are absent only when the optional
    // is empty: an optional "" is a present value.
    static bool isAbsent(const std::optional<T> &v)
    {
        if (!v)
            return true;
        if constexpr (std::is_same_v<T, qint64>)
            return *v == kAbsentInteger;
        if constexpr (std::is_same_v<T, double>)
            return std::isnan(*v);
        return false;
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
        // NULL is tested before the inner codec runs, which would turn it into a default: for
        // bool, NULL would become false and look like a stored false.
        if (s.isNull(c))
            return std::nullopt;
        return FieldCodec<T>::read(s, c);
    }
    static QJsonValue toJson(const std::optional<T> &v)
    {
        return isAbsent(v) ? QJsonValue() : FieldCodec<T>::toJson(*v);
    }
    static std::optional<T> fromJson(const QJsonValue &v)
    {
        if (v.isNull() || v.isUndefined())
            return std::nullopt;
        // The inner codec answers a sentinel for a mismatched kind, which isAbsent then catches:
        // the text "x" read as optional qint64 gives nothing. Read as optional QString, the number
        // 5 gives a present "".
        std::optional<T> value = FieldCodec<T>::fromJson(v);
        return isAbsent(value) ? std::nullopt : value;
    }
    static QVariant toVariant(const std::optional<T> &v)
    {
        return isAbsent(v) ? QVariant() : FieldCodec<T>::toVariant(*v);
    }
};
