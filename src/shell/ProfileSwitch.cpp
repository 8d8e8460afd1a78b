#include "ProfileSwitch.h"

#include "app/Restarter.h"

#include "app/ProfileBackup.h"
#include "app/ProfileStore.h"

#include "data/storage/Database.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

std::optional<ProfileEntry> activeProfile(const ProfileList &list)
{
    std::optional<ProfileEntry> found;
    for (const ProfileEntry &entry : list.perfiles) {
        if (list.activo && entry.id == *list.activo)
            found = entry;
    }
    return found;
}

struct SwitchAnswer
{
    bool confirmed = false;
    bool backup = false;
};

SwitchAnswer askToSwitch(QWidget *screen, const std::optional<ProfileEntry> &current)
{
    ModalDialog<ConfirmDialog> dialog(screen, QStringLiteral("Cambiar de perfil"), QStringLiteral("Cancelar"),
                                      QStringLiteral("Cambiar"), IconKind::Swap);
    dialog->setObjectName(QStringLiteral("switchProfileDialog"));
    if (current)
        dialog->addText(QStringLiteral("Perfil actual: <b>%1</b>").arg(current->nombre.toHtmlEscaped()), Qt::RichText);
    else
        dialog->addText(QStringLiteral("Perfil actual: (desconocido)"));
    dialog->addText(QStringLiteral("La aplicación se cerrará y al volver a abrir preguntará con qué empresa "
                                   "querés trabajar."));
    QCheckBox *backup = nullptr;
    if (current) {
        auto *box = new QWidget(dialog.get());
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 4, 0, 0);
        layout->setSpacing(2);
        backup = new QCheckBox(QStringLiteral("Hacer copia de seguridad antes"), box);
        backup->setObjectName(QStringLiteral("backupBeforeSwitch"));
        backup->setChecked(true);
        auto *note = new QLabel(QStringLiteral("Se guarda en la carpeta Vendrix_Backups"), box);
        note->setProperty("textRole", QStringLiteral("muted"));
        note->setContentsMargins(30, 0, 0, 0);
        layout->addWidget(backup);
        layout->addWidget(note);
        dialog->addBodyWidget(box);
    }
    // No when the screen (and the dialog with it) went meanwhile.
    if (!dialog.exec())
        return {};
    return {true, backup && backup->isChecked()};
}

} // namespace

void switchProfile(QWidget *screen, Database &db)
{
    const QPointer<QWidget> shown = screen;
    const ProfileStore &store = ProfileStore::instance();
    const std::optional<ProfileEntry> current = activeProfile(store.loadProfileList());
    if (!shown)
        return;
    const SwitchAnswer answer = askToSwitch(screen, current);
    if (!answer.confirmed)
        return;
    try {
        if (answer.backup && current) {
            db.copyTo(backupPathForProfile(current->id));
            removeStaleDatabaseCopies();
        }
        store.rememberLastProfile(std::nullopt);
        restartIntoProfilePicker();
    } catch (const std::exception &error) {
        if (shown)
            showSnackBar(shown, QStringLiteral("No se pudo cambiar de perfil: ") + QString::fromUtf8(error.what()),
                         SnackKind::Error);
    }
}
