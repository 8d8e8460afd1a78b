/*
 * Offers the desktop's file pickers through one process-wide object that can be replaced. A
 * cancelled pick comes back as no value for a single path and as an empty list for several.
 */
#include "FileDialogs.h"

#include "data/ProcessInstance.h"

#include <QFileDialog>

namespace {

ProcessInstance<FileDialogs> installedDialogs;

// Qt returns an empty path when the user cancels; turning it into nullopt makes callers handle
// that case apart from a real path.
std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

FileDialogs &FileDialogs::instance()
{
    return installedDialogs.installedOr([] { return DesktopFileDialogs(); });
}

void FileDialogs::setInstance(FileDialogs *dialogs)
{
    installedDialogs.setInstance(dialogs);
}

std::optional<QString> DesktopFileDialogs::openFile(QWidget *parent, const QString &title, const QString &folder,
                                                    const QString &filter)
{
    return chosen(QFileDialog::getOpenFileName(parent, title, folder, filter));
}

QStringList DesktopFileDialogs::openFiles(QWidget *parent, const QString &title,
                                          const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

std::optional<QString> DesktopFileDialogs::saveFile(QWidget *parent, const QString &title,
                                                    const QString &suggestedPath, const QString &filter)
{
    // Only picks a path: writing the file is left to the caller.
    return chosen(QFileDialog::getSaveFileName(parent, title, suggestedPath, filter));
}
