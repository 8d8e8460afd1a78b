#pragma once

#include "ProfileEntry.h"
#include "ProfileError.h"

#include "data/ProfileDatabaseFile.h"

#include <QString>

#include <optional>

// The list of business profiles in "perfiles.json" inside the Documents folder, and the
// paths and ids of the profiles. Holds no data: every operation reads the file anew.
// Operations that need the Documents folder throw ProfileError when it cannot be found.
class ProfileStore
{
public:
    static ProfileStore &instance();

    QString documentsFolder() const;
    QString profileListFile() const;

    // Never fails on the file's content: a missing file is an empty list, and so is a damaged
    // one (unreadable, or not a JSON object), which is first kept aside with the date in its
    // name so that the next save does not destroy it.
    ProfileList loadProfileList() const;
    // Once after a damaged list was kept aside: the notice for the user.
    std::optional<QString> takeDamagedListNotice();
    // Replaces the file atomically, flushed to disk; throws ProfileError when it cannot.
    void saveProfileList(const ProfileList &list) const;
    void rememberLastProfile(const std::optional<QString> &id) const;

    // Documents + "/pos_" + id + ".sqlite"; empty for an id that isSafeProfileId refuses.
    QString profileDatabasePath(const QString &id) const;
    // Whether the list holds exactly this id and its database file exists.
    bool profileExists(const QString &id) const;

    // Ids made from names have at most this many characters, so that every file named after
    // one stays well inside the file system's limit.
    static constexpr int kMaxProfileIdLength = 48;

    // An id candidate for a name: lower case, Spanish accents folded, other runs of
    // characters outside a-z and 0-9 as one "_", at most kMaxProfileIdLength characters;
    // "perfil" when nothing is left.
    static QString profileSlug(const QString &name);
    // The slug of the name, or the slug + "_2", "_3", … (the slug cut to make room): the
    // first that no entry uses and whose database file does not exist.
    QString uniqueProfileId(const QString &name, const ProfileList &list) const;
    // Adds a profile for the typed name to the file; no database file is created.
    ProfileEntry createProfile(const QString &name) const;

private:
    ProfileStore() = default;

    mutable std::optional<QString> m_damagedListNotice;
};
