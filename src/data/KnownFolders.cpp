#include "KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const KnownFolders *installedFolders = nullptr;

} // namespace

const KnownFolders &KnownFolders::instance()
{
    static const SystemKnownFolders systemFolders;
    return installedFolders ? *installedFolders : systemFolders;
}

void KnownFolders::setInstance(const KnownFolders *folders)
{
    installedFolders = folders;
}

QString SystemKnownFolders::documents() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemKnownFolders::downloads() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString SystemKnownFolders::desktop() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString SystemKnownFolders::temp() const
{
    return QDir::tempPath();
}

QString SystemKnownFolders::executableFolder() const
{
    return QCoreApplication::applicationDirPath();
}
