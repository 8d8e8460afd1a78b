#pragma once

#include "TaxonomyActions.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// The create ("Nueva …") and edit ("Editar …") dialog of one taxonomy item. Its save button
// checks the name and runs the save it is given; a save that answers false closes it unsaved.
class TaxonomyItemDialog final : public QDialog
{
    Q_OBJECT

public:
    using Save = std::function<bool(const TaxonomyForm &form)>;

    // linkedCount: the products that carry the item, shown when editing; nothing when creating.
    TaxonomyItemDialog(QWidget *parent, const QString &type, const TaxonomyForm &form,
                       std::optional<int> linkedCount, Save save);

private:
    void submit();

    bool m_editing;
    QLineEdit *m_name;
    QLineEdit *m_values = nullptr;
    QLineEdit *m_description;
    QLabel *m_error;
    Save m_save;
};

// The name between straight double quotes, as the dialogs and messages show it.
QString quotedName(const QString &name);

// "Elemento Similar Existente": true only for "Crear De Todos Modos".
bool askCreateSimilarAnyway(QWidget *parent, const QString &kindLabel, const QString &typed,
                            const QString &existing);
// "Eliminar …" with the linked count: true only for "Eliminar".
bool askDeleteTaxonomyItem(QWidget *parent, const TaxonomyItem &item, int linkedCount);
