/*
 * Asks for the text to keep with a stop, either the reason it was not delivered or a free note.
 * Both prompts run a modal dialog and only read the stop they are given; storing the answer is
 * left to the caller. An empty optional means the user cancelled and nothing should change, which
 * is different from an empty string.
 */
#include "RouteStopDialogs.h"

#include "ui/ConfirmDialog.h"
#include "ui/FlowLayout.h"
#include "ui/ModalDialog.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

const QStringList &notDeliveredReasons()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The first entry is the one the dialog preselects.
    static const QStringList reasons{
        QStringLiteral("Cliente Ausente"), QStringLiteral("Dirección No Encontrada"),
        QStringLiteral("Rechazó el Pedido"), QStringLiteral("Reprogramar Mañana"),
        QStringLiteral("Falta de Pago")};
    return reasons;
}

QString notDeliveredNote(const QString &reason, const QString &detail)
{
    // "Falta de Pago" with " vuelve el lunes " gives "Falta de Pago - vuelve el lunes"; a detail
    // of spaces alone gives just the reason.
    const QString trimmed = detail.trimmed();
    return trimmed.isEmpty() ? reason : reason + QStringLiteral(" - ") + trimmed;
}

std::optional<QString> askNotDeliveredNote(QWidget *parent, const Sale &stop)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Problema con la Entrega"),
                                      QStringLiteral("CANCELAR"),
                                      QStringLiteral("REGISTRAR NO ENTREGADO"), IconKind::Close,
                                      IconTone::Error);
    dialog->setObjectName(QStringLiteral("notDeliveredDialog"));
    dialog->confirmButton()->setProperty("variant", QStringLiteral("danger"));
    dialog->addText(QStringLiteral("Cliente: ")
                    + stop.clientName.value_or(QStringLiteral("Consumidor Final")));
    dialog->addText(QStringLiteral("Motivo de no entrega:"));
    auto *chips = new QWidget;
    auto *row = new FlowLayout(chips, 8);
    row->setContentsMargins(0, 0, 0, 0);
    // A QButtonGroup is exclusive by default: checking one chip unchecks the others, and a click
    // cannot uncheck the current one.
    auto *group = new QButtonGroup(chips);
    for (const QString &reason : notDeliveredReasons()) {
        auto *chip = new QPushButton(reason, chips);
        chip->setObjectName(QStringLiteral("reasonChip"));
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        // The group is empty only for the first chip, so this must run before addButton. It leaves
        // one reason checked from the start, and the checkedButton() call at the end depends on
        // that to get a button.
        chip->setChecked(group->buttons().isEmpty());
        group->addButton(chip);
        row->addWidget(chip);
    }
    dialog->addBodyWidget(chips);
    auto *detail = new QLineEdit;
    detail->setObjectName(QStringLiteral("notDeliveredDetail"));
    detail->setPlaceholderText(QStringLiteral("Aclaración / Detalle adicional"));
    dialog->addBodyWidget(detail);
    if (!dialog.exec())
        return std::nullopt;
    // The widgets are read while the dialog is still in scope.
    return notDeliveredNote(group->checkedButton()->text(), detail->text());
}

std::optional<QString> askStopNote(QWidget *parent, const Sale &stop)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Nota de Entrega"),
                                      QStringLiteral("CANCELAR"), QStringLiteral("GUARDAR"));
    dialog->setObjectName(QStringLiteral("stopNoteDialog"));
    // A stop without a note and one with an empty note both open with a blank field.
    auto *note = new QLineEdit(stop.deliveryNote.value_or(QString()));
    note->setObjectName(QStringLiteral("stopNote"));
    note->setPlaceholderText(QStringLiteral("Ej. Tocar timbre 2 veces / Portón negro"));
    dialog->addBodyWidget(note);
    if (!dialog.exec())
        return std::nullopt;
    // Clearing the field and accepting returns an empty string, not nullopt, so the caller can
    // tell an erased note from a cancel.
    return note->text();
}
