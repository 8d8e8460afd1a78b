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

    // The process store: the installed one, else the user's secrets file.
    static SecretStore &instance();
    // Replaces the process store (nullptr restores the user's). The caller keeps ownership.
    static void setInstance(SecretStore *store);
};

// Secrets in a JSON object file readable only by its owner (0600, in a 0700 folder), each
// change written atomically. The file is read at every call: it is tiny and read rarely.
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

private:
    QJsonObject load() const;
    void save(const QJsonObject &secrets) const;

    QString m_filePath;
};
