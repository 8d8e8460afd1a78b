#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Replaces the file at path with the bytes so that, once it answers nothing, they are on the
// disk under that name: written to a new file beside it, flushed, fsynced, its size checked
// and its content read back, renamed over the old file, and the folder fsynced. Any failure
// leaves the old file as it was and answers why (the system's text). The folder must exist.
// For the files the program relies on after a crash; QSaveFile alone is not enough, since
// Qt 6.4's commit() can report success after a write failed for lack of space.
std::optional<QString> writeFileDurably(
    const QString &path, const QByteArray &bytes,
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
// The same checks without waiting for the disk (no fsync): for a file whose loss in a crash
// costs nothing, written to learn that the disk takes it.
std::optional<QString> writeFileChecked(
    const QString &path, const QByteArray &bytes,
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// Waits until what was written to the open file (through any of its handles) is on the disk;
// false, with errno set, when the system reports that it is not.
bool syncHandleToDisk(int handle);
// Waits until the folder's entries (a rename, a new file) are on the disk; answers why not.
std::optional<QString> syncFolderToDisk(const QString &folder);
