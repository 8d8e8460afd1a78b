// The product editor's "Categorías" and "Etiquetas / Tags" cards: their chips and pickers.

#include "ProductEditorScreen.h"

#include "ProductEditorDialogs.h"
#include "ProductEditorFormParts.h"
#include "TaxonomyPickerDialog.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductCategories.h"
#include "catalog/editor/SimilarTaxonomy.h"

#include "ui/FlowLayout.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace productform;

// Creates an empty chip row and an empty note; refreshChips() fills both from m_state. Since
// refreshChips() also writes to the tag card's widgets, buildTagsCard() must have run too before
// the first refresh.
QWidget *ProductEditorScreen::buildCategoriesCard(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Categorías"), body);
    frame->setObjectName(QStringLiteral("productCategories"));
    auto *add = new QPushButton(QStringLiteral("+ Añadir Categoría"));
    add->setObjectName(QStringLiteral("categoryAdd"));
    // Kept until the picker opens, because the list of suggestions passed in is only needed while
    // the form is being built.
    m_categoryOptions = lists.categories;
    connect(add, &QPushButton::clicked, this, &ProductEditorScreen::openCategoryPicker);
    body->addWidget(add, 0, Qt::AlignLeft);
    auto *chips = new QWidget;
    m_categoryChips = new FlowLayout(chips, 6);
    body->addWidget(chips);
    m_categoryNote = new QLabel;
    m_categoryNote->setObjectName(QStringLiteral("categoriesNote"));
    m_categoryNote->setWordWrap(true);
    body->addWidget(m_categoryNote);
    return frame;
}

// Adds a category without the picker, but through the same similar-name check.
// confirmSimilarTaxonomy() returns the name to use, which can differ from the one passed in; no
// value or an empty one leaves the selection as it was.
void ProductEditorScreen::addCategory(const QString &name)
{
    const std::optional<QString> chosen =
        confirmSimilarTaxonomy(m_catalog.taxonomy(), QStringLiteral("category"), name,
                               QStringLiteral("Categoría"), similarNameAsker(this));
    if (!chosen || chosen->isEmpty())
        return;
    // The new name is put last, so an existing main category at index 0 reaches
    // normalizeNameList() ahead of it.
    m_state.selectedCategories =
        normalizeNameList(m_state.selectedCategories + QStringList{*chosen});
    refreshChips();
}

// Runs the picker directly on one of the m_state lists: `chosen` is passed by reference and edited
// while the dialog is open, so nothing has to be copied back when it closes.
void ProductEditorScreen::openPicker(const TaxonomyPickerTexts &texts, const QStringList &options,
                                     QStringList &chosen, bool mainFirst, const QString &type,
                                     const QString &kindLabel)
{
    // exec() runs its own event loop, in which this screen can be destroyed. The QPointer is null
    // in that case, and the last refresh is skipped instead of touching a deleted object.
    QPointer<ProductEditorScreen> self(this);
    ModalDialog<TaxonomyPickerDialog> picker(
        texts, options, chosen, mainFirst,
        [this, type, kindLabel](const QString &typed) {
            // The parent of the question is looked up when a name is typed, not when the picker is
            // built, so the question opens over the dialog that is active at that moment.
            return confirmSimilarTaxonomy(m_catalog.taxonomy(), type, typed, kindLabel,
                                          similarNameAsker(QApplication::activeModalWidget()));
        },
        this);
    // Keeps the chips behind the dialog in step with each pick, before the picker is closed.
    connect(picker.get(), &TaxonomyPickerDialog::chosenChanged, this,
            &ProductEditorScreen::refreshChips);
    picker.exec();
    if (self)
        refreshChips();
}

// Passes true for mainFirst because the order of categories matters: index 0 is the main one. The
// "category" key is the same one addCategory() checks against.
void ProductEditorScreen::openCategoryPicker()
{
    openPicker({QStringLiteral("Seleccionar Categorías"),
                QStringLiteral("Buscar o crear categoría..."),
                QStringLiteral("Ej: Cucharitas, Descartables, Heladería"),
                QStringLiteral("No hay más categorías registradas."),
                QStringLiteral("No hay categorías que coincidan con"), IconKind::Category},
               m_categoryOptions, m_state.selectedCategories, true, QStringLiteral("category"),
               QStringLiteral("Categoría"));
}

QWidget *ProductEditorScreen::buildTagsCard(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Etiquetas / Tags"), body);
    frame->setObjectName(QStringLiteral("productTags"));
    auto *add = new QPushButton(QStringLiteral("+ Añadir Etiqueta"));
    add->setObjectName(QStringLiteral("tagAdd"));
    m_tagOptions = lists.tags;
    connect(add, &QPushButton::clicked, this, &ProductEditorScreen::openTagPicker);
    body->addWidget(add, 0, Qt::AlignLeft);
    auto *chips = new QWidget;
    m_tagChips = new FlowLayout(chips, 6);
    body->addWidget(chips);
    m_tagsEmpty = new QLabel(
        QStringLiteral("Sin etiquetas asignadas. Hacé clic en \"Añadir Etiqueta\" para seleccionar "
                       "o crear etiquetas (ej: Oferta, Destacado, Vegano)."));
    m_tagsEmpty->setObjectName(QStringLiteral("tagsEmpty"));
    m_tagsEmpty->setWordWrap(true);
    body->addWidget(m_tagsEmpty);
    return frame;
}

// Passes false for mainFirst: tags have no main entry, so their chips get no star and tapping a
// name does nothing.
void ProductEditorScreen::openTagPicker()
{
    openPicker({QStringLiteral("Agregar Etiquetas"), QStringLiteral("Buscar o crear etiqueta..."),
                QStringLiteral("Ej: Oferta, Sin TACC, Destacado"),
                QStringLiteral("No hay más etiquetas registradas."),
                QStringLiteral("No hay etiquetas que coincidan con"), IconKind::PriceTag},
               m_tagOptions, m_state.selectedTags, false, QStringLiteral("tag"),
               QStringLiteral("Etiqueta"));
}

// Takes the name as typed apart from outer spaces, with no similar-name question. The duplicate
// test is case-sensitive: " Oferta " is dropped when "Oferta" is present, while "oferta" is added
// beside it.
void ProductEditorScreen::addTag(const QString &name)
{
    const QString tag = name.trimmed();
    if (tag.isEmpty() || m_state.selectedTags.contains(tag))
        return;
    m_state.selectedTags.append(tag);
    refreshChips();
}

// Rebuilds both chip rows from m_state, so code that changes selectedCategories or selectedTags
// has to call this afterwards. Both cards must exist by then.
void ProductEditorScreen::refreshChips()
{
    // Wraps a list change so that it runs from the event loop, after the click has been handled.
    // The change ends in refreshChips(), which clears the row holding the clicked chip, so it must
    // not run inside that chip's own signal. The lambdas below capture references to the m_state
    // lists, not to locals, so these still refer to the lists when the queued call runs.
    const auto later = [this](std::function<void()> change) {
        return [this, change] {
            QMetaObject::invokeMethod(
                this,
                [this, change] {
                    change();
                    refreshChips();
                },
                Qt::QueuedConnection);
        };
    };
    clearLayout(m_categoryChips);
    QStringList &categories = m_state.selectedCategories;
    for (int i = 0; i < categories.size(); ++i) {
        const bool main = i == 0;
        // The main chip gets no tap action, as it is already first. Tapping the second of {"Pan",
        // "Tortas"} moves index 1 to 0 and gives {"Tortas", "Pan"}, which makes "Tortas" the main
        // one.
        m_categoryChips->addWidget(taxonomyChip(
            categories.at(i) + (main ? QStringLiteral(" (Principal)") : QString()),
            main ? QStringLiteral("Categoría principal")
                 : QStringLiteral("Tocar para hacer categoría principal"),
            main ? std::function<void()>() : later([&categories, i] { categories.move(i, 0); }),
            later([&categories, i] { categories.removeAt(i); }), main));
    }
    m_categoryNote->setText(
        categories.isEmpty()
            ? QStringLiteral(
                "Sin categorías asignadas. Tocá \"Añadir Categoría\" para elegir o crear "
                "una o más categorías.")
            : QStringLiteral("La 1ª categoría (★) es la principal para reportes. Tocá otra para "
                             "hacerla principal."));
    // With exactly one category there is nothing to explain or reorder, so the note is hidden;
    // with none it shows the empty text, with two or more the hint about the main one.
    m_categoryNote->setVisible(categories.size() != 1);
    clearLayout(m_tagChips);
    QStringList &tags = m_state.selectedTags;
    m_tagsEmpty->setVisible(tags.isEmpty());
    for (int i = 0; i < tags.size(); ++i)
        m_tagChips->addWidget(
            taxonomyChip(tags.at(i), QString(), {}, later([&tags, i] { tags.removeAt(i); })));
}
