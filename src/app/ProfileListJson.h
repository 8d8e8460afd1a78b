#pragma once

#include "ProfileEntry.h"

#include <QByteArray>

// The text of "perfiles.json": an object with "activo" (text or null) and "perfiles"
// (objects with "id", "nombre", "creado"), in that member order, two blanks of indentation.
QByteArray encodeProfileList(const ProfileList &list);
// Reads that text leniently: anything that is not such an object gives an empty list,
// entries without an id are dropped, and a "creado" that is not a date-time reads as now.
ProfileList decodeProfileList(const QByteArray &json);
