/*
 * Turns a tab number into the wording, type key and icon of its taxonomy, and asks for
 * confirmation before something is deleted.
 */
#include "InventoryScreenParts.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QPushButton>

namespace inventoryscreen {

TabKind tabKind(int tab)
{
    switch (tab) {
    case 2:
        return {QStringLiteral("Marcas"), QStringLiteral("Marca"), QStringLiteral("brand"),
                IconKind::Star};
    case 3:
        return {QStringLiteral("Atributos"), QStringLiteral("Atributo"),
                QStringLiteral("attribute"), IconKind::Settings};
    case 4:
        return {QStringLiteral("Etiquetas"), QStringLiteral("Etiqueta"), QStringLiteral("tag"),
                IconKind::PriceTag};
    // Tab 1 is served here, and so are 0 and numbers above 4, so a caller gets a usable kind for
    // whatever number it passes.
    default:
        return {QStringLiteral("Categorías"), QStringLiteral("Categoría"),
                QStringLiteral("category"), IconKind::Category};
    }
}

bool confirmRed(QWidget *over, const QString &title, const QString &text, const QString &confirm)
{
    // The dialog is a local object, so it is gone by the time the caller acts on the answer.
    ModalDialog<ConfirmDialog> dialog(over, title, QStringLiteral("Cancelar"), confirm);
    dialog->setObjectName(QStringLiteral("inventoryDeleteDialog"));
    dialog->addText(text);
    dialog->confirmButton()->setStyleSheet(QStringLiteral("color: white; background: #D32F2F;"));
    return dialog.exec();
}

} // namespace inventoryscreen
