/*
 * Runs a modal calendar and returns the day selected when it is accepted.
 */
#include "DatePickerDialog.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QCalendarWidget>

std::optional<QDate> pickDate(QWidget *parent, QDate first, QDate last, QDate current)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Elegí una fecha"), QStringLiteral("Cancelar"),
                                      QStringLiteral("Aceptar"));
    auto *calendar = new QCalendarWidget(dialog.get());
    calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    // The range is set before the selection, so a current day outside it is moved to the nearest
    // limit.
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(current);
    calendar->setGridVisible(false);
    dialog->addBodyWidget(calendar);
    // Double-clicking a day or pressing Enter on it accepts directly.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog.get(), &QDialog::accept);
    if (!dialog.exec())
        return std::nullopt;
    return calendar->selectedDate();
}
