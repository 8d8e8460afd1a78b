/*
 * Finds listed profiles whose database file is missing and offers the best remaining copy to put
 * back. For each one, findUnfinishedRestores tries the recent automatic backups first and the
 * partial files beside the missing database second, keeping a copy only if it passes the check.
 * The result carries the profile and the chosen path, from which question builds the prompt and
 * finishRestore does the work.
 */
#include "UnfinishedRestore.h"

#include "ProfileBackup.h"
#include "ProfileStore.h"

#include "data/DatabaseCopyCheck.h"
#include "data/PreferenceStore.h"
#include "data/ProfileDatabaseOpens.h"
#include "data/storage/PartialFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

// The newest file of the list that passes the restore check.
std::optional<QString> newestGoodCopy(QFileInfoList candidates)
{
    // Newest first, so the loop can stop at the first copy that passes and checks no older ones.
    std::sort(candidates.begin(), candidates.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo &each : std::as_const(candidates)) {
        if (databaseCopyProblem(each.filePath()).isEmpty())
            return each.filePath();
    }
    return std::nullopt;
}

// The profile's automatic backups written after it was last opened here (before the first
// open: after it was listed).
QFileInfoList backupsSinceLastOpen(const ProfileEntry &entry)
{
    // Anchoring and escaping keep profiles apart: for the id "caja", a backup of "caja_2" does not
    // match, because a date must follow "caja_" directly.
    const QRegularExpression backupName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(entry.id)
        + QStringLiteral("_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.sqlite")));
    // A backup from before the last open may lack changes made since, so it is not offered.
    const QDateTime since = lastDatabaseOpen(PreferenceStore::instance(), entry.id)
                                .value_or(entry.creado.toLocalQDateTime());
    QFileInfoList found;
    for (const QFileInfo &each : QDir(backupFolder()).entryInfoList(QDir::Files)) {
        if (backupName.match(each.fileName()).hasMatch() && each.lastModified() > since)
            found << each;
    }
    return found;
}

// The copies a restore was putting in place of the file at path.
QFileInfoList partialCopiesFor(const QString &path)
{
    QFileInfoList found;
    for (const QFileInfo &each : QFileInfo(path).absoluteDir().entryInfoList(QDir::Files)) {
        // Both paths are cleaned so that differences in separators or redundant parts do not hide
        // a match.
        if (QDir::cleanPath(partialFileTarget(each.filePath())) == QDir::cleanPath(path)
            && isRestoreTrace(each.filePath()))
            found << each;
    }
    return found;
}

} // namespace

bool isRestoreTrace(const QString &partialPath)
{
    static const QRegularExpression profileFile(
        QRegularExpression::anchoredPattern(QStringLiteral("pos_([a-z0-9_]+)\\.sqlite")));
    const QString target = partialFileTarget(partialPath);
    // The file name yields the profile id: "pos_caja_1.sqlite" captures "caja_1", which is then
    // looked up among the recorded opens.
    const QRegularExpressionMatch match = profileFile.match(QFileInfo(target).fileName());
    return match.hasMatch() && !QFileInfo::exists(target)
           && lastDatabaseOpen(PreferenceStore::instance(), match.captured(1)).has_value();
}

QString UnfinishedRestore::question() const
{
    const QFileInfo copy(copyPath);
    const QString name = profile.nombre.isEmpty() ? profile.id : profile.nombre;
    // The three values go into one arg call, so a "%2" inside a profile name is not taken for a
    // placeholder.
    return QStringLiteral(
               "La restauración del perfil %1 no terminó. ¿Restaurar la copia %2 del %3?")
        .arg(name, copy.fileName(),
             copy.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

QList<UnfinishedRestore> findUnfinishedRestores(ProfileStore &store)
{
    QList<UnfinishedRestore> found;
    for (const ProfileEntry &entry : store.loadProfileList().perfiles) {
        const QString path = QDir::fromNativeSeparators(store.profileDatabasePath(entry.id));
        // An existing file is never a candidate for replacement, and without a path there is
        // nowhere to restore to.
        if (path.isEmpty() || QFileInfo::exists(path))
            continue;
        std::optional<QString> copy = newestGoodCopy(backupsSinceLastOpen(entry));
        // Partial copies are searched only when no backup passed the check.
        if (!copy)
            copy = newestGoodCopy(partialCopiesFor(path));
        if (copy)
            found.append({entry, *copy});
    }
    return found;
}

void finishRestore(const UnfinishedRestore &restore, ProfileStore &store)
{
    const QString path = store.profileDatabasePath(restore.profile.id);
    // The file name alone tells the two sources apart: a partial file is used up by the rename,
    // while a backup is left where it is.
    if (isPartialFileName(QFileInfo(restore.copyPath).fileName()))
        renameInPlace(restore.copyPath, path);
    else
        copyFileInPlace(restore.copyPath, path);
}
