#pragma once

#include <QCoroTask>

#include <optional>

class QWidget;

// "Opciones de Impresión": true for the exchange ticket, false for the normal receipt,
// nothing when the question is dismissed.
QCoro::Task<std::optional<bool>> askReceiptKind(QWidget *parent);
