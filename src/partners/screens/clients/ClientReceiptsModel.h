#pragma once

#include "data/Sale.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QStyledItemDelegate>

// The receipts of a client's tab: those that pass the filter and contain the search text, in
// the order of clientSales, each one expanded or not.
class ClientReceiptsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ClientReceiptsModel(QObject *parent = nullptr);

    void setSales(QList<Sale> sales);
    void setFilter(const QString &filter);
    // Trimmed and lower-cased here.
    void setSearchText(const QString &text);
    const QList<Sale> &sales() const { return m_sales; }
    const Sale &saleAt(int row) const { return m_sales.at(m_shown.at(row)); }
    bool isExpanded(qint64 saleId) const { return m_expanded.contains(saleId); }
    void toggleExpanded(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();

    QList<Sale> m_sales;
    QStringList m_keys;
    QList<int> m_shown;
    QString m_filter;
    QString m_search;
    QSet<qint64> m_expanded;
};

// A receipt card: the kind's icon, heading and badge, date, payment and CAE, the amount, the
// buttons "Imprimir / PDF", "Enviar por WhatsApp", "Ver Detalle Completo" and the menu, and,
// expanded, its items.
class ClientReceiptDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Button { Print, WhatsApp, Detail, Menu };

    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect buttonRect(const QRect &card, Button button);
    // The button under the point of a card, if any.
    static std::optional<Button> buttonAt(const QRect &card, const QPoint &point);
    static QString buttonTip(Button button);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
