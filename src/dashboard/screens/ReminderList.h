#pragma once

#include "data/Sale.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

// The reminders due, one row per sale, in list order.
class ReminderModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setReminders(QList<Sale> sales);
    const Sale &reminder(int row) const { return m_sales.at(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    // Display: the card's title ("Consumidor Final - " without client or carrier).
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Sale> m_sales;
};

// Paints one reminder as a card: a bell, the title, the notes and "Programado: …", in the
// alert colours when the reminder is overdue, and a check button at the end.
class ReminderDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The check button of the card drawn in rect.
    static QRect dismissRect(const QRect &rect);
    static bool isOverdue(const Sale &sale);
    static QString scheduleText(const Sale &sale);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void dismissRequested(int row);
};

// The cards as tall as they are together: the page scrolls, not the list.
class ReminderListView final : public QListView
{
    Q_OBJECT

public:
    explicit ReminderListView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
