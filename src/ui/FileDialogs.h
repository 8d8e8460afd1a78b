#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Asks the user for a file to open or a place to save one. The process uses the desktop's
// dialogs; tests install their own.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The chosen existing file, or nothing when the user cancelled. The filter is in the
    // dialogs' form, e.g. "Archivos CSV (*.csv)"; an empty folder starts where the desktop likes.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &folder,
                                            const QString &filter) = 0;
    // The chosen existing files in the dialog's order; empty when the user cancelled.
    virtual QStringList openFiles(QWidget *parent, const QString &title, const QString &folder,
                                  const QString &filter) = 0;
    // The chosen path to write, starting from the suggested one, or nothing when cancelled.
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                                            const QString &filter) = 0;

    static FileDialogs &instance();
    // Replaces the process dialogs (nullptr restores the desktop's). The caller keeps ownership.
    static void setInstance(FileDialogs *dialogs);
};

class DesktopFileDialogs final : public FileDialogs
{
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &folder,
                                    const QString &filter) override;
    QStringList openFiles(QWidget *parent, const QString &title, const QString &folder,
                          const QString &filter) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                                    const QString &filter) override;
};
