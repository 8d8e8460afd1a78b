/*
 * Keeps the list of business profiles in a JSON file in the Documents folder and maps profile ids
 * to database files. Nothing is cached: each operation reads the list from disk, and changes
 * rewrite it whole through saveProfileList(). The one piece of state is the damaged-list notice,
 * which loadProfileList() sets and takeDamagedListNotice() hands out. New ids come from the typed
 * name, folded to plain letters and digits and then made unique.
 */
#include "ProfileStore.h"

#include "ProfileListJson.h"

#include "data/DamagedFile.h"
#include "data/DurableFile.h"
#include "data/KnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

bool listHolds(const ProfileList &list, const QString &id)
{
    return std::any_of(list.perfiles.cbegin(), list.perfiles.cend(),
                       [&](const ProfileEntry &entry) { return entry.id == id; });
}

// The Spanish vowels with an accent, a grave or a diaeresis, and "ñ"; other letters stay.
QChar foldSpanishLetter(QChar c)
{
    switch (c.unicode()) {
    case u'á': case u'à': case u'ä': return u'a';
    case u'é': case u'è': case u'ë': return u'e';
    case u'í': case u'ì': case u'ï': return u'i';
    case u'ó': case u'ò': case u'ö': return u'o';
    case u'ú': case u'ù': case u'ü': return u'u';
    case u'ñ': return u'n';
    default: return c;
    }
}

[[noreturn]] void failToSave(const QString &reason)
{
    throw ProfileError(QStringLiteral("No se pudo guardar la lista de perfiles: ") + reason);
}

// A cut id does not end in the separator that stood before the cut.
QString cutId(const QString &id, int length)
{
    // "tienda_de_ropa" cut to 7 is "tienda_", which becomes "tienda".
    QString cut = id.left(length);
    while (cut.endsWith(u'_'))
        cut.chop(1);
    return cut;
}

} // namespace

ProfileStore &ProfileStore::instance()
{
    static ProfileStore store;
    return store;
}

QString ProfileStore::documentsFolder() const
{
    const QString folder = KnownFolders::instance().documents();
    if (folder.isEmpty())
        throw ProfileError(QStringLiteral("No se encontró la carpeta Documentos del usuario."));
    return folder;
}

QString ProfileStore::profileListFile() const
{
    return QDir(documentsFolder()).filePath(QStringLiteral("perfiles.json"));
}

// A missing file is a normal first run and gives an empty list without a notice. A file that
// cannot be opened or decoded is set aside and also gives an empty list, but leaves a notice.
ProfileList ProfileStore::loadProfileList() const
{
    const QString path = profileListFile();
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<ProfileList> list = decodeProfileList(file.readAll()))
            return *list;
        file.close();
    }
    const QString kept = setDamagedFileAside(path);
    m_damagedListNotice = kept.isEmpty()
        ? QStringLiteral("La lista de perfiles estaba dañada y se rehízo con las bases de datos "
                         "encontradas; los nombres de los perfiles pueden haber cambiado.")
        : QStringLiteral("La lista de perfiles estaba dañada: se guardó aparte como %1 y se rehízo "
                         "con las bases de datos encontradas; los nombres de los perfiles pueden "
                         "haber cambiado.").arg(QFileInfo(kept).fileName());
    return {};
}

std::optional<QString> ProfileStore::takeDamagedListNotice()
{
    // Clears the notice while returning it, so a second call gets nothing and the user is warned
    // once.
    return std::exchange(m_damagedListNotice, std::nullopt);
}

void ProfileStore::saveProfileList(const ProfileList &list) const
{
    const QString folder = documentsFolder();
    if (!QDir().mkpath(folder))
        failToSave(QStringLiteral("no se pudo crear la carpeta %1.").arg(QDir::toNativeSeparators(folder)));
    // A failed write leaves the previous list as it was.
    if (const auto failure = writeFileDurably(profileListFile(), encodeProfileList(list)))
        failToSave(*failure);
}

void ProfileStore::rememberLastProfile(const std::optional<QString> &id) const
{
    // Starts from the stored list so that the profiles survive the rewrite; id is not checked
    // against them.
    ProfileList list = loadProfileList();
    list.activo = id;
    saveProfileList(list);
}

QString ProfileStore::profileDatabasePath(const QString &id) const
{
    // The empty string signals refusal, so callers must test for it before using the path.
    if (!isSafeProfileId(id))
        return QString();
    return QDir::toNativeSeparators(QDir(documentsFolder()).filePath(profileDatabaseFileName(id)));
}

bool ProfileStore::profileExists(const QString &id) const
{
    // Both the list entry and the file are required: a listed profile without its database does
    // not count, nor does a stray database file.
    if (!isSafeProfileId(id) || !listHolds(loadProfileList(), id))
        return false;
    return QFileInfo(profileDatabasePath(id)).isFile();
}

// "Café & Bar 2!" becomes "cafe_bar_2_" in the loop and "cafe_bar_2" after the cut. A name without
// a usable character, such as "!!!", gives "perfil".
QString ProfileStore::profileSlug(const QString &name)
{
    QString slug;
    bool inSeparatorRun = false;
    for (const QChar c : name.toLower()) {
        const QChar folded = foldSpanishLetter(c);
        const bool kept = (folded >= u'a' && folded <= u'z') || (folded >= u'0' && folded <= u'9');
        if (kept)
            slug += folded;
        else if (!inSeparatorRun)
            slug += u'_';
        inSeparatorRun = !kept;
    }
    // Runs are collapsed, so at most one "_" stands at the start; cutId drops the one at the end.
    if (slug.startsWith(u'_'))
        slug.remove(0, 1);
    slug = cutId(slug, kMaxProfileIdLength);
    return slug.isEmpty() ? QStringLiteral("perfil") : slug;
}

QString ProfileStore::uniqueProfileId(const QString &name, const ProfileList &list) const
{
    const QString base = profileSlug(name);
    QString candidate = base;
    // The disk is checked as well as the list, so a new profile does not take over an unlisted
    // database file. A taken "tienda" leads to "tienda_2", then "tienda_3".
    for (qint64 counter = 2; listHolds(list, candidate) || QFileInfo::exists(profileDatabasePath(candidate));
         ++counter) {
        const QString suffix = u'_' + QString::number(counter);
        // The base is shortened, not the suffix, which keeps the number intact within the limit.
        // Were the limit 10, "tienda_sur" would become "tienda_s_2".
        candidate = cutId(base, kMaxProfileIdLength - int(suffix.size())) + suffix;
    }
    return candidate;
}

// Adds the list entry without creating a database, so profileExists() stays false until that file
// is there. If saving throws, the caller gets no entry.
ProfileEntry ProfileStore::createProfile(const QString &name) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw ProfileError(QStringLiteral("Ingresá un nombre para el perfil."));
    ProfileList list = loadProfileList();
    const ProfileEntry entry{uniqueProfileId(trimmed, list), trimmed, DateTime::now()};
    list.perfiles.append(entry);
    saveProfileList(list);
    return entry;
}
