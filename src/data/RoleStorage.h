/*
 * Declares the storage description of Role ahead of its first use.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "Role.h"

template<>
const RecordDescription<Role> &recordDescription<Role>();
