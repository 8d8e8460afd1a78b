/*
 * Declares the description that code storing or querying clients must see before its first use.
 */
#pragma once

#include "Client.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<Client> &recordDescription<Client>();
