#pragma once

#include "catalog/inventory/StockValuation.h"

#include <QWidget>

class CatalogState;
class QComboBox;
class QLabel;
class QStackedWidget;

// "Valoración de Inventario": what the live products' stock costs and is worth at a price
// list, narrowed by category and brand, exported as PDF or CSV. Only reads.
class StockValuationScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit StockValuationScreen(CatalogState &catalog, QWidget *parent = nullptr);

    const StockValuation &valuation() const { return m_valuation; }
    const ValuationFilters &filters() const { return m_filters; }

    void exportPdf();
    void exportCsv();

private:
    void reload();
    void fillOptions(QComboBox *box, const QString &label, const QStringList &options, const QString &selected);
    void recompute();
    void save(const QString &title, const QString &name, const QString &filter, const QByteArray &bytes);

    CatalogState &m_catalog;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QComboBox *m_category;
    QComboBox *m_brand;
    QComboBox *m_priceList;
    QLabel *m_valueAmount;
    QLabel *m_valueCaption;
    QLabel *m_costAmount;
    QLabel *m_costCaption;
    QLabel *m_marginAmount;
    QList<Product> m_products;
    ValuationFilters m_filters;
    StockValuation m_valuation;
};
