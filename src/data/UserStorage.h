/*
 * Makes the User specialization known before Collection<User> can be instantiated.
 */
#pragma once

#include "data/storage/RecordDescription.h"
#include "User.h"

template<>
const RecordDescription<User> &recordDescription<User>();
