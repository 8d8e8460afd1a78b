// The product editor's "Variaciones del Producto": the attribute axes and the variants' table.

#include "ProductEditorScreen.h"

#include "ProductEditorFormParts.h"
#include "VariantPhotosDialog.h"
#include "catalog/editor/VariantTable.h"

#include "ui/ConfirmDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using namespace productform;

// Builds the card in two layers: the axis fields write straight into m_state.attributeAxes, while
// the rows are changed through m_variants and then shown by refreshVariants(). Visibility of the
// editor, table and footer is not set here, so refreshVariants() has to run once after the card is
// built.
QWidget *ProductEditorScreen::buildVariantsCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Variaciones del Producto"), body);
    auto *toggle = new QCheckBox(QStringLiteral("Activar variaciones"));
    toggle->setObjectName(QStringLiteral("variantsSwitch"));
    // Set before the signal is connected. Otherwise a product with variants would call
    // setHasVariants() here, and refreshVariants() would use m_variantEditor while it is still
    // null.
    toggle->setChecked(m_state.hasVariants);
    connect(toggle, &QCheckBox::toggled, this, &ProductEditorScreen::setHasVariants);
    body->addWidget(toggle);
    m_variantEditor = new QWidget;
    auto *editor = new QVBoxLayout(m_variantEditor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(new QLabel(QStringLiteral("Ejes de atributos (Opcional para autogenerar):")));
    auto *axes = new QVBoxLayout;
    editor->addLayout(axes);
    // Shared so that the function outlives this method: the "Agregar atributo" handler keeps a
    // copy of the pointer. The function does not capture the pointer itself, which would form a
    // cycle and keep it from being freed.
    auto rebuildAxes = std::make_shared<std::function<void()>>();
    *rebuildAxes = [this, axes] {
        // Drops all axis lines and creates them again from m_state, one per axis. Typed text
        // survives because the field callbacks have already stored it there.
        clearLayout(axes);
        for (int i = 0; i < m_state.attributeAxes.size(); ++i) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(
                labelled(field(QStringLiteral("Atributo (ej: Color)"),
                               m_state.attributeAxes[i].name, QStringLiteral("axisName"),
                               [this, i](const QString &t) { m_state.attributeAxes[i].name = t; })),
                2);
            // Values are a list in the state but one text in the form: {"Rojo", "Azul"} is shown
            // as "Rojo, Azul", and splitValues() turns the edited text back into a list.
            h->addWidget(labelled(field(QStringLiteral("Valores separados por coma"),
                                        m_state.attributeAxes[i].values.join(QStringLiteral(", ")),
                                        QStringLiteral("axisValues"),
                                        [this, i](const QString &t) {
                                            m_state.attributeAxes[i].values = splitValues(t);
                                        })),
                         3);
            axes->addWidget(line);
        }
    };
    (*rebuildAxes)();
    auto *buttons = new QHBoxLayout;
    auto *addAxis = new QPushButton(QStringLiteral("Agregar atributo"));
    connect(addAxis, &QPushButton::clicked, this, [this, rebuildAxes] {
        // An empty axis in the state is enough to get a blank line, since the rebuild draws one
        // line per axis.
        m_state.attributeAxes.append(VariantAxis());
        (*rebuildAxes)();
    });
    auto *generate = new QPushButton(QStringLiteral("Generar combinaciones"));
    generate->setObjectName(QStringLiteral("variantsGenerate"));
    connect(generate, &QPushButton::clicked, this, [this] {
        // Generating replaces the current rows, including those added by hand, so it asks first;
        // with no rows there is nothing to lose and it runs at once.
        if (!m_state.variantRows.isEmpty()) {
            ConfirmDialog ask(this, QStringLiteral("Generar combinaciones"),
                              QStringLiteral("Cancelar"), QStringLiteral("Generar"));
            ask.addText(QStringLiteral(
                "Esto reemplazará la lista actual de variantes. ¿Deseás continuar?"));
            if (ask.exec() != QDialog::Accepted)
                return;
        }
        m_variants->generateCombinations();
        refreshVariants();
    });
    auto *manual = new QPushButton(QStringLiteral("+ Variante Manual"));
    connect(manual, &QPushButton::clicked, this, [this] {
        m_variants->addManualVariant();
        refreshVariants();
    });
    buttons->addWidget(addAxis);
    buttons->addWidget(generate);
    buttons->addWidget(manual);
    buttons->addStretch();
    editor->addLayout(buttons);
    m_variantTable = new QTableView;
    m_variantTable->setObjectName(QStringLiteral("variantTable"));
    m_variantTable->setModel(m_variants);
    m_variantTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_variantTable->setMinimumHeight(160);
    // Only the photos column reacts to a click. The table row is used directly as an index into
    // m_state.variantRows, so the model must keep both in the same order.
    connect(m_variantTable, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == VariantTableModel::PhotosColumn)
            openVariantPhotos(index.row());
    });
    editor->addWidget(m_variantTable);
    auto *remove = new QPushButton(QStringLiteral("Quitar variante seleccionada"));
    remove->setObjectName(QStringLiteral("variantRemove"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // With no current cell the index is invalid and its row() is -1, which is the value
        // removeVariant() then receives.
        m_variants->removeVariant(m_variantTable->currentIndex().row());
        refreshVariants();
    });
    auto *another = new QPushButton(QStringLiteral("Añadir otra variante"));
    // Forwards to the other button's click, so both add a variant through the same handler.
    connect(another, &QPushButton::clicked, manual, &QPushButton::click);
    auto *tableButtons = new QHBoxLayout;
    tableButtons->addWidget(another);
    tableButtons->addWidget(remove);
    tableButtons->addStretch();
    editor->addLayout(tableButtons);
    m_variantFooter = new QLabel;
    editor->addWidget(m_variantFooter);
    // Edits made in the table cells arrive here through the model, so the footer follows them
    // without a call from each editor.
    connect(m_variants, &QAbstractItemModel::dataChanged, this, [this] { refreshVariants(); });
    body->addWidget(m_variantEditor);
    auto *off = new QLabel(QStringLiteral(
        "Activá para gestionar tallas, colores u otras variaciones con SKU, precio y stock individual."));
    off->setWordWrap(true);
    connect(toggle, &QCheckBox::toggled, off, &QLabel::setHidden);
    // The connection above reacts only to later changes of the switch, so the starting state is
    // set by hand.
    off->setHidden(m_state.hasVariants);
    body->addWidget(off);
    return frame;
}

// Edits the photos of one variant in a dialog and stores them only when it is accepted. The row
// must be a valid index into m_state.variantRows; it is not checked here.
void ProductEditorScreen::openVariantPhotos(int row)
{
    VariantRow &variant = m_state.variantRows[row];
    VariantPhotosDialog dialog(variant.name, variant.storedSku, variant.imagePath,
                               variant.additionalImagePaths, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Looked up again rather than reusing `variant`: exec() runs an event loop, and a change to
    // the list in that time could leave the earlier reference dangling.
    VariantRow &kept = m_state.variantRows[row];
    kept.imagePath = dialog.mainPhoto();
    kept.additionalImagePaths = dialog.extraPhotos();
    // The photos were written to m_state behind the model's back, so the model has to be told
    // about the row.
    m_variants->photosChanged(row);
}

// Turning the switch off clears the rows and the axes right away, not at the time of saving.
// Turning it on only sets the flag and shows the editor.
void ProductEditorScreen::setHasVariants(bool on)
{
    m_state.hasVariants = on;
    if (!on) {
        m_variants->clear();
        m_state.attributeAxes.clear();
    }
    refreshVariants();
}

// Sets what is visible from m_state. With variants on but no rows yet, the axes and buttons show
// while the table and footer stay hidden, so callers run this after adding, generating or removing
// rows.
void ProductEditorScreen::refreshVariants()
{
    m_variantEditor->setVisible(m_state.hasVariants);
    m_variantTable->setVisible(!m_state.variantRows.isEmpty());
    m_variantFooter->setText(m_variants->footer());
    m_variantFooter->setVisible(!m_state.variantRows.isEmpty());
}
