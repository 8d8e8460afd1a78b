#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The open-file dialog of the settings pages (logo, private key, certificate): the real one
// shows the system dialog; tests install a recording fake.
class SettingsFilePicker
{
public:
    virtual ~SettingsFilePicker() = default;
    // One existing file with one of the extensions (without dots); none when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QStringList &extensions) = 0;

    // The installed picker, else the system dialog.
    static SettingsFilePicker &instance();
    static void setInstance(SettingsFilePicker *picker);
};
