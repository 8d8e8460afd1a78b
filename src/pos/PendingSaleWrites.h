#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class Database;

// Receipts that ARCA authorised and whose write has not committed yet, one file each, keyed
// by the receipt's syncId: written (0600, in a 0700 folder of the user's private data) before
// the write transaction and removed after its commit, so that a failed write is stored later
// without asking ARCA again.
class PendingSaleWrites
{
public:
    // folder: where the files live; empty means the private folder of the database's profile.
    PendingSaleWrites(const Database &db, QString folder = QString());

    QString folder() const { return m_folder; }
    // Whether the content is safely on disk.
    bool save(const QString &syncId, const QByteArray &content) const;
    std::optional<QByteArray> load(const QString &syncId) const;
    void remove(const QString &syncId) const;
    // Every waiting content, oldest first.
    QList<QByteArray> all() const;

private:
    QString filePath(const QString &syncId) const;

    QString m_folder;
};
