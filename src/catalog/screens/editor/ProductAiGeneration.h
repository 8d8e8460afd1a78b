#pragma once

#include "catalog/editor/ProductAiTexts.h"

#include <QCoroTask>
#include <QDialog>

struct ProductEditorState;

// The request of "Generar con IA" from the form: the sale price read with a decimal comma (0
// when it is not a number), categories ("General" without one) and tags joined with ", ", the
// other fields trimmed.
ProductAiRequest productAiRequest(const ProductEditorState &state);

// "Generación con IA no disponible momentáneamente": the failure's text, "Cerrar" and
// "Reintentar ahora" (accepts).
class AiUnavailableDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit AiUnavailableDialog(const QString &message, QWidget *parent = nullptr);
};

// Shows the dialog over the parent; true when "Reintentar ahora" was chosen, false when it was
// closed or went with its parent.
QCoro::Task<bool> askAiRetry(QWidget *parent, QString message);
