#pragma once

#include "data/Sale.h"

#include <QStringList>

#include <optional>

class QWidget;

// The reasons a stop may not be delivered, in the order offered.
const QStringList &notDeliveredReasons();
// The note of a stop not delivered: the reason, and " - " with the trimmed detail when any.
QString notDeliveredNote(const QString &reason, const QString &detail);

// "Problema con la Entrega": the reason (first "Cliente Ausente") and a detail; the note to
// store, or none when cancelled.
std::optional<QString> askNotDeliveredNote(QWidget *parent, const Sale &stop);
// "Nota de Entrega": the stop's note to store exactly as typed, or none when cancelled.
std::optional<QString> askStopNote(QWidget *parent, const Sale &stop);
