#pragma once

#include "catalog/documents/CatalogueOptions.h"

#include <QCoroTask>
#include <QDialog>

class CatalogState;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Catálogo PDF Personalizable": filters, what each product shows, layout and page format;
// "Generar PDF" shares the catalogue and "Imprimir" prints it.
class CatalogueExportDialog final : public QDialog
{
    Q_OBJECT

public:
    CatalogueExportDialog(QWidget *parent, CatalogState &catalog, QList<Product> products);

    // The options as the controls stand, with the business's name and logo.
    CatalogueOptions options() const;
    // Builds the catalogue of the chosen products and hands it over; nothing when the
    // filters leave no product (told in orange), and dropped when the dialog closes first.
    QCoro::Task<> generateCataloguePdf(bool print);

private:
    QComboBox *addChoice(const QString &name, const QString &first, const QStringList &entries);
    QCheckBox *addSwitch(const QString &name, const QString &title, const QString &subtitle,
                         bool on);
    void updateControls();

    CatalogState &m_catalog;
    QList<Product> m_products;
    QComboBox *m_category;
    QComboBox *m_brand;
    QComboBox *m_priceList;
    QCheckBox *m_prices;
    QCheckBox *m_listName;
    QCheckBox *m_photos;
    QCheckBox *m_sku;
    QCheckBox *m_stock;
    QCheckBox *m_variants;
    QButtonGroup *m_layout;
    QComboBox *m_pageFormat;
    QCheckBox *m_group;
    QCheckBox *m_footer;
    QLabel *m_progress;
    QPushButton *m_share;
    QPushButton *m_print;
};

// Opens the catalogue dialog over the screen for the products; returns at once.
CatalogueExportDialog *showCatalogPdfDialog(QWidget *parent, CatalogState &catalog,
                                            const QList<Product> &products);
