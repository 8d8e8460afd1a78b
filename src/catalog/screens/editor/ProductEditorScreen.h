#pragma once

#include "catalog/editor/ProductEditorState.h"

#include <QCoroTask>
#include <QWidget>

#include <exception>

class CatalogState;
class LiveProducts;
class QBoxLayout;
class QLayout;
struct TaxonomyPickerTexts;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class VariantTableModel;

// "Agregar Nuevo Producto" / "Editar Producto: …": the whole product form over one
// ProductEditorState. The main save stores the product, starts the channel pushes in the
// background (they touch nothing of the screen) and finishes the screen. Each section is
// built in a file of its own: ProductEditorBasicData, ProductEditorImagesCard,
// ProductEditorTaxonomyCards, ProductEditorVariantsCard, ProductEditorDescriptions and
// ProductEditorChannelsCard (.cpp).
class ProductEditorScreen final : public QWidget
{
    Q_OBJECT

public:
    ProductEditorScreen(CatalogState &catalog, std::optional<Product> product, QWidget *parent = nullptr);

    ProductEditorState &state() { return m_state; }
    VariantTableModel &variants() { return *m_variants; }

    void saveProductAndClose();
    void shareProductByWhatsApp();
    void pickMainImage();
    void addGalleryImages();
    void addCategory(const QString &name);
    void addTag(const QString &name);
    // The pickers of "Añadir Categoría" and "Añadir Etiqueta"; they return when closed.
    void openCategoryPicker();
    void openTagPicker();
    void setHasVariants(bool on);
    void openVariantPhotos(int row);
    void setSalePrice(const QString &text);
    void setVatRate(double rate);
    QCoro::Task<> syncNativeStoreFromEditor();
    QCoro::Task<> syncWooFromEditor();
    QCoro::Task<> pushMeliFromEditor();
    // "Generar con IA": writes the descriptions from the form, or shows why it could not and
    // starts again when asked.
    QCoro::Task<> runProductAiGeneration();
    QCoro::Task<> publishToMeliFromEditor();
    // The main Mercado Libre button: "Actualizar" once published, else "Publicar".
    QCoro::Task<> runMeliAction();

Q_SIGNALS:
    // The product was saved by the main button: the page is done.
    void finished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Suggestions
    {
        QStringList priceLists, categories, brands, attributes, suppliers, tags;
    };
    Suggestions suggestions() const;
    static const Suggestions &namesUsedByProducts(LiveProducts &live);
    QWidget *buildBasicBlock(const Suggestions &lists);
    QWidget *buildPriceLists(const Suggestions &lists);
    QWidget *buildVatCard();
    QWidget *buildCategoriesCard(const Suggestions &lists);
    QWidget *buildVariantsCard();
    QWidget *buildTagsCard(const Suggestions &lists);
    QWidget *buildDescriptions();
    QWidget *buildChannelsCard();
    QWidget *buildImagesCard();
    void refreshVat();
    void refreshChips();
    void refreshImages();
    void refreshVariants();
    void refreshChannels();
    void refreshFieldsFromState();
    // A failed save: red with its text; a product deleted meanwhile orange, offering to close.
    void showSaveFailure(const std::exception &error);
    // Saves without the brand question for the channel actions; false when it stopped.
    bool saveForChannel();
    QCoro::Task<> loadMeliPublication();
    bool isMeliPublished() const;
    void showGeneratingAi(bool busy);

    CatalogState &m_catalog;
    ProductEditorState m_state;
    VariantTableModel *m_variants;
    QLineEdit *m_salePriceField = nullptr;
    QLineEdit *m_stockField = nullptr;
    QComboBox *m_vatChoice = nullptr;
    QLabel *m_vatBox = nullptr;
    void openPicker(const TaxonomyPickerTexts &texts, const QStringList &options,
                    QStringList &chosen, bool mainFirst, const QString &type,
                    const QString &kindLabel);

    QLayout *m_categoryChips = nullptr;
    QLabel *m_categoryNote = nullptr;
    QStringList m_categoryOptions;
    QLayout *m_tagChips = nullptr;
    QLabel *m_tagsEmpty = nullptr;
    QStringList m_tagOptions;
    QPushButton *m_mainImageTile = nullptr;
    QPushButton *m_removeMainImage = nullptr;
    QGridLayout *m_imageRow = nullptr;
    QWidget *m_variantEditor = nullptr;
    QTableView *m_variantTable = nullptr;
    QLabel *m_variantFooter = nullptr;
    QLabel *m_descriptionWarning = nullptr;
    QPushButton *m_aiButton = nullptr;
    QWidget *m_aiSpinner = nullptr;
    QLabel *m_nativeStatus = nullptr;
    QLabel *m_wooStatus = nullptr;
    QLabel *m_meliStatus = nullptr;
    QList<QPushButton *> m_channelButtons;
    QList<QPushButton *> m_meliButtons; // the main one first
    QPushButton *m_meliPublishOther = nullptr;
    // Rows that stack their fields in a narrow window.
    QList<QBoxLayout *> m_wideRows;
};
