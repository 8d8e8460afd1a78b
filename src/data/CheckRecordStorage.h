/*
 * Gives both cheque enums a byte codec bounded by their member counts, and declares the record's
 * description.
 */
#pragma once

#include "CheckRecord.h"
#include "data/storage/RecordDescription.h"

template<>
struct FieldCodec<CheckType> : ByteEnumCodec<CheckType, kCheckTypeMemberCount> {};
/* With a count of 6 the indexes run from 0 (InPortfolio) to 5 (ReturnedToClient). A new status
   goes at the end and raises the count; inserted earlier, it would change the meaning of cheques
   already stored. */
template<>
struct FieldCodec<CheckStatus> : ByteEnumCodec<CheckStatus, kCheckStatusMemberCount> {};

template<>
const RecordDescription<CheckRecord> &recordDescription<CheckRecord>();
