/*
 * Turns Qt's open-file dialog into the optional-path form of the picker interface, and holds the
 * pointer by which another picker can stand in for it.
 */
#include "SettingsFilePicker.h"

#include <QFileDialog>

namespace {

class SystemFilePicker final : public SettingsFilePicker
{
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QStringList &extensions) override
    {
        QStringList patterns;
        // The extensions jpg and png become "(*.jpg *.png)".
        for (const QString &extension : extensions)
            patterns << QStringLiteral("*.") + extension;
        const QString filter = QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

// Not owned here; setting nullptr brings the system dialog back.
SettingsFilePicker *installedPicker = nullptr;

} // namespace

SettingsFilePicker &SettingsFilePicker::instance()
{
    static SystemFilePicker system;
    return installedPicker ? *installedPicker : system;
}

void SettingsFilePicker::setInstance(SettingsFilePicker *picker)
{
    installedPicker = picker;
}
