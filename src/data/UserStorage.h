#pragma once

#include "RecordDescription.h"
#include "User.h"

template<>
const RecordDescription<User> &recordDescription<User>();
