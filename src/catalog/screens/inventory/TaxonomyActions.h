#pragma once

#include "data/TaxonomyItem.h"

#include <QString>

#include <functional>
#include <optional>

class CatalogState;
class QWidget;

// What the create and edit dialogs hold.
struct TaxonomyForm
{
    QString name;
    QString description;
    QString values; // attributes only: suggested values separated by commas
};

// Asked when the typed name looks like an existing item: true to create it all the same.
using CreateAnywayAsker = std::function<bool(const QString &existingName)>;

// The create dialog's save: the trimmed name, unless a similar item (other than in letter case)
// makes the user go back; values only for attributes; the item found or created by key is
// pushed to the web store when one is installed. True when the item stands.
bool saveNewTaxonomyItem(CatalogState &catalog, const QString &type, const TaxonomyForm &form,
                         const CreateAnywayAsker &createAnyway);
// The edit dialog's save: renames the item and every product entry with its key.
void saveTaxonomyEdit(CatalogState &catalog, const TaxonomyItem &item, const TaxonomyForm &form);
// Unlinks the item from every product and marks it deleted.
void removeTaxonomyItem(CatalogState &catalog, const TaxonomyItem &item);

// The taxonomy tabs' "Nueva", "Editar" and "Eliminar": each opens its dialog over the context
// and tells the result in the snack bar; a failure shows "No se pudo …: " and the error.
void createTaxonomyItem(QWidget *context, CatalogState &catalog, const QString &type);
void editTaxonomyItem(QWidget *context, CatalogState &catalog, const TaxonomyItem &item);
void confirmDeleteTaxonomyItem(QWidget *context, CatalogState &catalog, const TaxonomyItem &item);
