#pragma once

class ProfileStore;

// When the profile list is empty, adopts the "pos_<id>.sqlite" files of the Documents
// folder as profiles, or else the single "default.sqlite" of older installations as the
// profile "cliente_actual" together with a copy of its preferences.
void migrateLegacyProfiles(const ProfileStore &store);

// Copies every un-prefixed preference under the prefix "cliente_actual:" with its type;
// the originals stay.
void copyPreferencesToProfile();
