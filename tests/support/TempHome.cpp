#include "TempHome.h"

#include <QCoreApplication>
#include <QDir>

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Downloads"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Desktop"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    KnownFolders::setInstance(this);
    m_preferences = std::make_unique<PreferenceStore>(
        m_dir.filePath(QStringLiteral(".config/Vendrix/preferencias.sqlite")));
    PreferenceStore::setInstance(m_preferences.get());
    m_secrets = std::make_unique<FileSecretStore>(
        m_dir.filePath(QStringLiteral(".config/Vendrix/secretos.json")));
    SecretStore::setInstance(m_secrets.get());
}

TempHome::~TempHome()
{
    SecretStore::setInstance(nullptr);
    PreferenceStore::setInstance(nullptr);
    KnownFolders::setInstance(nullptr);
    qputenv("HOME", m_oldHome);
}

QString TempHome::documents() const
{
    return m_dir.filePath(QStringLiteral("Documents"));
}

QString TempHome::downloads() const
{
    return m_dir.filePath(QStringLiteral("Downloads"));
}

QString TempHome::desktop() const
{
    return m_dir.filePath(QStringLiteral("Desktop"));
}

QString TempHome::temp() const
{
    return m_dir.filePath(QStringLiteral("tmp"));
}

QString TempHome::executableFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString TempHome::documentsFile(const QString &name) const
{
    return QDir(documents()).filePath(name);
}
