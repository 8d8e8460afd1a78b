#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Where secrets (API keys, shop credentials) are kept, never in a database. Keys are formed
// with profileKey, so each business profile has its own. Failures throw DatabaseError with a
// text that never holds a secret.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString &key) const = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    // Removing a key that holds nothing does nothing.
    virtual void remove(const QString &key) = 0;
    // Once after a damaged store was set aside (its secrets now read as absent), the message
    // that asks the user to enter the stored keys again; once when the store cannot be read,
    // the message that says so. Looks at the store itself, so a shell that asks when it shows
    // learns of the problem before any screen reads a secret.
    virtual std::optional<QString> takeDamageNotice() { return std::nullopt; }

    // The process store: the installed one, else the user's secrets file.
    static SecretStore &instance();
    // Replaces the process store (nullptr restores the user's). The caller keeps ownership.
    static void setInstance(SecretStore *store);
};

// Secrets in a JSON object file readable only by its owner (0600, in a 0700 folder), each
// change written atomically. The file is read at every call: it is tiny and read rarely.
// A file whose content is not a JSON object is kept aside next to it (never deleted): its
// secrets read as absent and the next write starts a new file. A file that cannot be read
// (no permission, an I/O error) is left as it is: for the rest of the run its secrets read as
// absent and every change is refused, so nothing writes over the valid content it may hold.
class FileSecretStore final : public SecretStore
{
public:
    explicit FileSecretStore(QString filePath);
    // The user's private config folder: <config>/Vendrix/secretos.json.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    std::optional<QString> read(const QString &key) const override;
    void write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    std::optional<QString> takeDamageNotice() override;

private:
    // The stored secrets; nothing when the file cannot be read or a damaged file could not
    // be set aside, so that no write replaces it.
    std::optional<QJsonObject> load() const;
    // load() for a change: throws while the file cannot be read or a damaged one is in place.
    QJsonObject loadForChange() const;
    void save(const QJsonObject &secrets) const;

    QString m_filePath;
    mutable bool m_damageToTell = false;
    // Why the file could not be read, once it could not; kept for the rest of the run.
    mutable std::optional<QString> m_unreadable;
    mutable bool m_unreadableToTell = false;
};
