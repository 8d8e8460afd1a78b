#pragma once

#include "ui/Icons.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class FlowLayout;

// What the picker shows of the options for a search text: the options not chosen (compared
// ignoring case), those of them holding the trimmed, lower-cased query, and whether the query
// can be created (not empty, no option and no chosen name equal to it ignoring case).
struct TaxonomyPickerView
{
    QStringList available;
    QStringList matches;
    bool canCreate = false;
};
TaxonomyPickerView taxonomyPickerView(const QStringList &options, const QStringList &chosen,
                                      const QString &search);

// A chosen name as a chip: tapping the name runs tap (when given), the close mark runs remove.
QWidget *taxonomyChip(const QString &text, const QString &toolTip, const std::function<void()> &tap,
                      const std::function<void()> &remove, bool main = false);

struct TaxonomyPickerTexts
{
    QString title;
    QString searchLabel;
    QString exampleHint;
    QString emptyText;   // shown when every option is chosen
    QString noMatchText; // followed by the search text in quotes
    IconKind icon = IconKind::Category;
};

// The create action: the name to add for a typed text, or nothing when the user went back
// (confirmSimilarTaxonomy with its question).
using TaxonomyCreate = std::function<std::optional<QString>(const QString &typed)>;

// "Seleccionar Categorías" / "Agregar Etiquetas": a searchable choice of several names over
// the options, which can also create a new one. The chosen list is edited in place (with
// mainFirst its first name is the main one) and chosenChanged follows every change.
class TaxonomyPickerDialog final : public QDialog
{
    Q_OBJECT

public:
    TaxonomyPickerDialog(const TaxonomyPickerTexts &texts, const QStringList &options,
                         QStringList &chosen, bool mainFirst, TaxonomyCreate create,
                         QWidget *parent = nullptr);

    const TaxonomyPickerView &view() const { return m_view; }
    void setSearchText(const QString &text);
    // Adds a name unless a chosen one equals it ignoring case.
    void addName(const QString &name);
    void removeName(int index);
    void makeMain(int index);
    // Enter and "Crear y Añadir": an option equal to the text ignoring case is added as the
    // catalogue writes it; any other text goes through the create action.
    void runCreate();

Q_SIGNALS:
    void chosenChanged();

private:
    void rebuild();
    void changed();

    TaxonomyPickerTexts m_texts;
    QStringList m_options;
    QStringList &m_chosen;
    bool m_mainFirst;
    TaxonomyCreate m_create;
    TaxonomyPickerView m_view;
    QLineEdit *m_search;
    QPushButton *m_createTile;
    QPushButton *m_createButton;
    QLabel *m_chosenTitle;
    FlowLayout *m_chosenChips;
    QLabel *m_optionsTitle;
    FlowLayout *m_optionChips;
    QLabel *m_empty;
};
