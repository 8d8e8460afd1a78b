#pragma once

#include "CheckRecord.h"
#include "RecordDescription.h"

// A byte enum whose stored value names no member (or is missing) reads back as its first
// member; the next store of the record then writes that member's index.
template<typename T, int memberCount>
struct ByteEnumCodec
{
    static constexpr ValueKind kind = ValueKind::Integer;
    static T fromIndex(qint64 index) { return index >= 0 && index < memberCount ? T(index) : T(0); }
    static void bind(Statement &s, int i, T v) { s.bindInt(i, qint64(v)); }
    static T read(const Statement &s, int c) { return fromIndex(s.isNull(c) ? 0 : s.intValue(c)); }
    static QJsonValue toJson(T v) { return qint64(v); }
    static T fromJson(const QJsonValue &v) { return fromIndex(v.toInteger(0)); }
    static QVariant toVariant(T v) { return qint64(v); }
};

template<>
struct FieldCodec<CheckType> : ByteEnumCodec<CheckType, kCheckTypeMemberCount> {};
template<>
struct FieldCodec<CheckStatus> : ByteEnumCodec<CheckStatus, kCheckStatusMemberCount> {};

template<>
const RecordDescription<CheckRecord> &recordDescription<CheckRecord>();
