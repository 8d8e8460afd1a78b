#pragma once

#include "Client.h"
#include "RecordDescription.h"

template<>
const RecordDescription<Client> &recordDescription<Client>();
