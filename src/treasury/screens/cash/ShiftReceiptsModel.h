#pragma once

#include "data/Sale.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

#include <functional>

// The shift's receipts that pass the kind filter and the search text, in the order given.
class ShiftReceiptsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ShiftReceiptsModel(QObject *parent = nullptr);

    void setSales(QList<Sale> sales);
    void setFilter(const QString &filter);
    void setSearchText(const QString &text);
    const QList<Sale> &sales() const { return m_sales; }
    const QString &filter() const { return m_filter; }
    const Sale &saleAt(int row) const { return m_sales.at(m_shown.at(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();

    QList<Sale> m_sales;
    QList<int> m_shown;
    QString m_filter = QStringLiteral("TODOS");
    QString m_searchText;
};

// Paints one receipt card: the kind's avatar and badge, the client, the time, method and lines,
// the amount and the card's button ("Facturar ARCA" for an X receipt the user can invoice,
// otherwise "Gestionar").
class ShiftReceiptDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ShiftReceiptDelegate(std::function<bool()> canInvoice, QObject *parent = nullptr);

    // Whether the sale's card offers "Facturar ARCA".
    bool offersInvoice(const Sale &sale) const;
    // Where the card's button is, inside the card's rectangle.
    static QRect buttonRect(const QRect &card);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<bool()> m_canInvoice;
};
