#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A file being written under a temporary name beside the path it is for, "<path>.<16
// hexadecimal digits>.parcial": made empty and owner-only, and held while this object lives
// (a lock that other processes see as well), so that removeStalePartialFiles leaves it alone.
// Whatever writes it must have closed it before commit() or the end of this object (closing
// a handle of a file drops the locks that SQLite holds on it in this process). Ended without
// a commit, it removes the file and the -wal, -shm or -journal that SQLite left beside it.
class PartialFile
{
public:
    // Throws DatabaseError when the folder admits no new file.
    explicit PartialFile(QString finalPath);
    ~PartialFile();
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    const QString &path() const { return m_path; }
    const QString &finalPath() const { return m_finalPath; }

    // Puts the complete file in place (renameInPlace) and lets it go. Throws DatabaseError;
    // when the rename failed, the final path is as it was.
    void commit();

private:
    void release() noexcept;

    QString m_finalPath;
    QString m_path;
    int m_handle = -1;
    bool m_committed = false;
};

// Replaces the file at to with the file at from in one step, both on the disk: the content of
// from is flushed first and the folder's entry after the rename. Throws DatabaseError with the
// system's reason; when the rename failed, to is as it was.
void renameInPlace(const QString &from, const QString &to);
// Copies the file at source, byte for byte, over target through a PartialFile, so that
// target is only ever the old file or the complete copy. Only for a file that nothing writes
// meanwhile (a closed database). Throws DatabaseError.
void copyFileInPlace(const QString &source, const QString &target);

// Whether a file name is one that PartialFile makes.
bool isPartialFileName(const QString &fileName);
// The path a partial file was made for: its path without ".<digits>.parcial"; empty for any
// other name.
QString partialFileTarget(const QString &partialPath);
// Removes the partial files in folder that no running copy holds (an interrupted copy or
// creation left them), except those for which keep answers yes. Answers the names removed.
QStringList removeStalePartialFiles(const QString &folder,
                                    const std::function<bool(const QString &path)> &keep = {});
