/*
 * Holds the folder provider in use for the whole process and implements the platform's one on Qt.
 * Callers reach folders through instance(), which falls back to SystemKnownFolders when nothing is
 * installed.
 */
#include "KnownFolders.h"

#include "ProcessInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

ProcessInstance<const KnownFolders> installedFolders;

} // namespace

const KnownFolders &KnownFolders::instance()
{
    return installedFolders.installedOr([] { return SystemKnownFolders(); });
}

void KnownFolders::setInstance(const KnownFolders *folders)
{
    installedFolders.setInstance(folders);
}

QString SystemKnownFolders::documents() const
{
    // Qt answers an empty string when the platform has no such location.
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
    // Needs an existing QCoreApplication.
    return QCoreApplication::applicationDirPath();
}
