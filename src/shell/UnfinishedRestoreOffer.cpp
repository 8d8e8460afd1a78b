/*
 * Offers the unfinished restores one after another, each in its own modal dialog, and finishes an
 * accepted one before asking about the next. Failures are gathered on the way and returned
 * together at the end.
 */
#include "UnfinishedRestoreOffer.h"

#include "app/ProfileStore.h"
#include "app/UnfinishedRestore.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QStringList>

std::optional<QString> offerUnfinishedRestores()
{
    ProfileStore &store = ProfileStore::instance();
    QStringList failures;
    const QList<UnfinishedRestore> found = findUnfinishedRestores(store);
    // Asked before any window, in the look of the picker that follows.
    if (!found.isEmpty())
        applyTheme(pickerTheme());
    for (const UnfinishedRestore &restore : found) {
        ModalDialog<ConfirmDialog> dialog(nullptr, QStringLiteral("Restauración sin terminar"),
                                          QStringLiteral("Ahora no"), QStringLiteral("Restaurar"),
                                          IconKind::Backup, IconTone::Warning);
        dialog->setObjectName(QStringLiteral("unfinishedRestoreDialog"));
        dialog->addText(restore.question());
        if (!dialog.exec())
            continue;
        // Caught inside the loop, so a restore that fails does not keep the following ones from
        // being offered.
        try {
            finishRestore(restore, store);
        } catch (const std::exception &error) {
            failures << QStringLiteral("No se pudo restaurar la copia: ")
                            + QString::fromUtf8(error.what());
        }
    }
    // No value means that nothing failed, which also covers finding nothing and declining every
    // question.
    if (failures.isEmpty())
        return std::nullopt;
    return failures.join(QLatin1Char('\n'));
}
