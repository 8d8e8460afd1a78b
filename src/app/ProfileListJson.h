#pragma once

#include "ProfileEntry.h"

#include <QByteArray>

#include <optional>

// The text of "perfiles.json": an object with "activo" (text or null) and "perfiles"
// (objects with "id", "nombre", "creado"), in that member order, two blanks of indentation.
QByteArray encodeProfileList(const ProfileList &list);
// Reads that text leniently: entries without an id are dropped, and a "creado" that is not a
// date-time reads as now. Nothing when the text is not a JSON object (a damaged file).
std::optional<ProfileList> decodeProfileList(const QByteArray &json);
