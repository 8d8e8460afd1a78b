#pragma once

#include <QWidget>

class CatalogState;
class IconView;
class QLabel;
class QListWidget;

// "Alertas de Reposición": the live products that need reordering, following the live list;
// a click opens the product in the editor. It only reads.
class StockAlertsCard final : public QWidget
{
    Q_OBJECT

public:
    explicit StockAlertsCard(CatalogState &catalog, QWidget *parent = nullptr);

private:
    void reload();

    CatalogState &m_catalog;
    QWidget *m_bannerRow;
    QLabel *m_banner;
    QListWidget *m_list;
    IconView *m_check;
    QLabel *m_message;
};
