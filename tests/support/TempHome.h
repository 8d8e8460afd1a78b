#pragma once

#include "data/KnownFolders.h"
#include "data/PreferenceStore.h"
#include "data/SecretStore.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A throw-away HOME with Documents, Downloads, Desktop and a temporary folder, installed as
// the process's known folders, preference store and secret store for the life of the object.
class TempHome final : public KnownFolders
{
public:
    TempHome();
    ~TempHome() override;

    QString home() const { return m_dir.path(); }
    QString documents() const override;
    QString downloads() const override;
    QString desktop() const override;
    QString temp() const override;
    QString executableFolder() const override;
    // Path of a file inside Documents.
    QString documentsFile(const QString &name) const;
    PreferenceStore &preferences() { return *m_preferences; }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<FileSecretStore> m_secrets;
};
