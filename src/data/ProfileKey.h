#pragma once

#include <QString>

// The id of the open business profile; empty until a profile is opened.
QString currentProfileId();
void setCurrentProfileId(const QString &id);

// The preference key of the open profile: "<profile id>:<key>", or the key itself
// while no profile is open.
QString profileKey(const QString &key);
// The preference key of the given profile: "<profile id>:<key>", or the key itself for an
// empty id.
QString profileKey(const QString &profileId, const QString &key);
