#pragma once

#include "catalog/editor/ProductShare.h"
#include "catalog/editor/SimilarTaxonomy.h"

#include <QDialog>

class QWidget;

// "<kind> similar detectada": whether to use the existing name, keep the typed one or go back.
class SimilarNameDialog final : public QDialog
{
    Q_OBJECT

public:
    SimilarNameDialog(const QString &kindLabel, const QString &typed, const QString &existing,
                      QWidget *parent = nullptr);
    SimilarChoice choice() const { return m_choice; }

private:
    SimilarChoice m_choice = SimilarChoice::Cancel;
};

// The asker of confirmSimilarTaxonomy over SimilarNameDialog; nothing once the parent is gone.
SimilarNameAsker similarNameAsker(QWidget *parent);

// "Compartir por WhatsApp": the parts to share; nothing when cancelled.
std::optional<ShareOptions> askShareOptions(QWidget *parent);
