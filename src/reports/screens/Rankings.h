#pragma once

#include "reports/SalesAnalytics.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFrame>
#include <QStyledItemDelegate>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QTabBar;
class QToolButton;

enum class ProductRankingSort { revenue, profit, margin, unconfiguredCost };
enum class RankingTab { Products, Clients, Suppliers };

// The rankings card's choices, kept while the screen lives.
struct RankingChoices
{
    bool showTop10 = true;
    QString query; // lower case
    ProductRankingSort productSort = ProductRankingSort::revenue;
};

// One row as shown: the badge keeps the position by revenue or total whatever the order.
struct RankingEntry
{
    int position = 0;
    QString title;
    std::optional<QString> chip; // products: "⚠️ Sin costo" or the margin
    bool chipWarns = false;
    QString subtitle;
    QString amount;
    QColor amountColor; // invalid: the normal text colour
};

// The rows of the tab under the choices: matching the query, the products in the chosen
// order (or only those without cost), then the first 10 while Top 10 is on and nothing is
// typed (every product without cost is listed all the same).
QList<RankingEntry> rankingEntries(const SalesAnalytics &analytics, RankingTab tab,
                                   const RankingChoices &choices);
QString rankingEmptyText(RankingTab tab);
// A whole quantity without decimals ("4"), another with two ("2.50").
QString rankingQuantityText(double quantity);

class RankingModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<RankingEntry> entries);
    const RankingEntry &entry(int row) const { return m_entries.at(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override; // display: the title

private:
    QList<RankingEntry> m_entries;
};

// Paints a row as a small card: the badge, the title with its chip, the subtitle and the amount.
class RankingDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The rankings of the period: products, clients and suppliers in tabs, the Top 10 chips,
// the search shared by the three and, for products, the order menu.
class RankingsCard final : public QFrame
{
    Q_OBJECT

public:
    explicit RankingsCard(QWidget *parent = nullptr);

    void setAnalytics(const SalesAnalytics &analytics);
    void setWide(bool wide);
    // "Ver Lista": every sold product without cost, the search kept.
    void showProductsWithoutCost();
    const RankingChoices &choices() const { return m_choices; }
    RankingModel *model() const { return m_model; }

private:
    void showRows();

    SalesAnalytics m_analytics;
    RankingChoices m_choices;
    QTabBar *m_tabs;
    QButtonGroup *m_top;
    QLineEdit *m_search;
    QToolButton *m_sort;
    QStackedWidget *m_body;
    QLabel *m_empty;
    RankingModel *m_model;
    QWidget *m_chips;
    class QBoxLayout *m_header;
};
