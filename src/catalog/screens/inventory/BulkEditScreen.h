#pragma once

#include "data/Product.h"

#include <QWidget>

class BulkEditModel;
class CatalogState;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;

// "Edición Masiva": the products handed over, filtered by a search and a category and brand,
// with price, VAT and stock edited in place and a percentage applied to the shown prices.
// "Guardar Todo" writes only what was edited, then the screen finishes.
class BulkEditScreen final : public QWidget
{
    Q_OBJECT

public:
    BulkEditScreen(CatalogState &catalog, QList<Product> products, QWidget *parent = nullptr);

    BulkEditModel &model() { return *m_model; }
    void applyPercentage();
    void saveAll();

Q_SIGNALS:
    // The edits were stored: the screen is done.
    void finished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refilter();
    void arrangeFilters();

    CatalogState &m_catalog;
    BulkEditModel *m_model;
    QLineEdit *m_search;
    QComboBox *m_category;
    QComboBox *m_brand;
    QGridLayout *m_filters;
    QLineEdit *m_percent;
    QLabel *m_count;
    QStackedWidget *m_list;
    QTableView *m_table;
    bool m_wide = false;
    bool m_arranged = false;
};
