#pragma once

#include "data/storage/DatabaseError.h"
#include "data/SecretStore.h"

#include <QHash>

// Secrets in memory, installed as the process SecretStore while it lives. With failing set,
// every write and removal throws as a damaged secrets file would.
class FakeSecretStore final : public SecretStore
{
public:
    FakeSecretStore() { SecretStore::setInstance(this); }
    ~FakeSecretStore() override { SecretStore::setInstance(nullptr); }

    std::optional<QString> read(const QString &key) const override
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString &key, const QString &value) override
    {
        failIfAsked();
        m_values.insert(key, value);
    }
    void remove(const QString &key) override
    {
        failIfAsked();
        m_values.remove(key);
    }

    const QHash<QString, QString> &values() const { return m_values; }
    void setFailing(bool failing) { m_failing = failing; }

private:
    void failIfAsked() const
    {
        if (m_failing)
            throw DatabaseError(QStringLiteral("No se pudo guardar el archivo de claves."));
    }

    QHash<QString, QString> m_values;
    bool m_failing = false;
};
