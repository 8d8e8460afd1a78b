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
    // Once after a damaged store was set aside (its secrets now read as absent): the message
    // that asks the user to enter the stored keys again. Looks at the store itself, so a shell
    // that asks when it shows learns of the damage before any screen reads a secret.
    virtual std::optional<QString> takeDamageNotice() { return std::nullopt; }

    // The process store: the installed one, else the user's secrets file.
    static SecretStore &instance();
    // Replaces the process store (nullptr restores the user's). The caller keeps ownership.
    static void setInstance(SecretStore *store);
};

// Secrets in a JSON object file readable only by its owner (0600, in a 0700 folder), each
// change written atomically. The file is read at every call: it is tiny and read rarely.
// A file that cannot be read or is not a JSON object is kept aside next to it (never
// deleted): its secrets read as absent and the next write starts a new file.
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
    // The stored secrets; nothing when a damaged file could not be set aside, so that no
    // write replaces it.
    std::optional<QJsonObject> load() const;
    // load() for a change: throws while a damaged file is still in place.
    QJsonObject loadForChange() const;
    void save(const QJsonObject &secrets) const;

    QString m_filePath;
    mutable bool m_damageToTell = false;
};
