#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The receipts on their way through ARCA, one file each (0600, in a 0700 folder of the user's
// private data), keyed by the receipt's syncId: written with a checked write before each
// request, again with ARCA's answer, and removed after the receipt's commit, so that neither
// a failed write nor a crash loses a receipt ARCA authorised. A file's name is a hash of its
// key and a label of digits given at its first save (see PendingReceiptLabel).
class PendingSaleWrites
{
public:
    // folder: where the files live; empty means the private folder of the database's profile.
    PendingSaleWrites(const Database &db, QString folder = QString());

    QString folder() const { return m_folder; }
    // Replaces the key's content; the text tells why it is not safely on disk. The label
    // (digits and "_") names a new file and is kept afterwards. A content that a crash may
    // lose is written without waiting for the disk (durable false).
    std::optional<QString> save(const QString &key, const QByteArray &content, const QString &label,
                                bool durable = true) const;
    std::optional<QByteArray> load(const QString &key) const;
    void remove(const QString &key) const;

    struct File
    {
        QString path;
        QString label; // empty for a file named by its key alone
        QDateTime modified;
        std::optional<QByteArray> content; // none when it cannot be read
    };
    // Every waiting file, oldest first.
    QList<File> all() const;
    std::optional<File> fileOf(const QString &key) const;
    // Moves an unreadable file out of the way ("<name>.danado-<time>"); its new name, or empty.
    QString setAside(const File &file) const;

private:
    std::optional<QString> existingPath(const QString &key) const;

    QString m_folder;
};
