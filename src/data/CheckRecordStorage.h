#pragma once

#include "CheckRecord.h"
#include "RecordDescription.h"

template<>
struct FieldCodec<CheckType> : ByteEnumCodec<CheckType, kCheckTypeMemberCount> {};
template<>
struct FieldCodec<CheckStatus> : ByteEnumCodec<CheckStatus, kCheckStatusMemberCount> {};

template<>
const RecordDescription<CheckRecord> &recordDescription<CheckRecord>();
