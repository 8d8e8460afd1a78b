#pragma once

#include "RecordDescription.h"
#include "Role.h"

template<>
const RecordDescription<Role> &recordDescription<Role>();
