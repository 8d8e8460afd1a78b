#pragma once

#include "app/StateHolder.h"
#include "data/CashRegister.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStyledItemDelegate>
#include <QWidget>

class QLabel;
class QListView;
class QStackedWidget;

// The closed sessions, latest opened first; a row expands to show its figures and notes.
class ClosedShiftsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setShifts(QList<CashRegister> shifts);
    const CashRegister &shiftAt(int row) const { return m_shifts.at(row); }
    bool isExpanded(int row) const { return m_expanded.contains(m_shifts.at(row).id); }
    void toggle(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<CashRegister> m_shifts;
    QSet<qint64> m_expanded;
};

// The texts of a closed session's card.
struct ClosedShiftTexts
{
    QString title;      // "Caja del 05/03/2025"
    QString subtitle;   // "Cajero: …"
    QString counted;    // "$…", "$0.00" when not counted
    QString opened;     // "Apertura": "05/03/2025 09:07"
    QString closed;     // "Cierre", empty when not known
    QString initial;    // "Fondo Inicial"
    // The figures kept at the close that are not 0, each with its label and amount: income by
    // payment method, then what left the drawer as a deduction ("-$100.00").
    QList<std::pair<QString, QString>> figures;
    QString expected;   // "Total Esperado por Sistema"
    QString difference; // "Diferencia (Sobrante/Faltante)"
    int differenceSign = 0;
    QString notes;      // empty: no "Observaciones" row
};
ClosedShiftTexts closedShiftTexts(const CashRegister &shift);

// Paints one closed session as a card, collapsed or expanded.
class ClosedShiftDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// "Cajas Anteriores": the closed sessions, or "No hay registros de cajas anteriores.", or the
// error. Follows the closed sessions' holder.
class ClosedShiftsTab final : public QWidget
{
    Q_OBJECT

public:
    ClosedShiftsTab(StateHolder<QList<CashRegister>> &shifts, QWidget *parent = nullptr);

    ClosedShiftsModel *model() const { return m_model; }
    QListView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reload();

    StateHolder<QList<CashRegister>> &m_shifts;
    ClosedShiftsModel *m_model;
    QListView *m_view;
    QLabel *m_message;
    QStackedWidget *m_pages;
    bool m_stale = true;
};
