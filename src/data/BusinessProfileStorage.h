#pragma once

#include "BusinessProfile.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<BusinessProfile> &recordDescription<BusinessProfile>();

class Database;

// Moves the secrets that an older installation kept in the settings row into SecretStore and
// empties their columns, each column only once its secret is safely in the store.
void moveRowSecretsToSecretStore(Database &db);
