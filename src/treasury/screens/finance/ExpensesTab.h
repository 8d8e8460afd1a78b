#pragma once

#include "data/OperatingExpense.h"

#include <QWidget>

class HubCardList;
class HubFilterChips;
class HubHeaderCard;
class HubListPage;
class QLabel;
class QVBoxLayout;
class TreasuryState;

// The filter chips of the expenses tab, "Todas" first: the form's categories without
// "Insumos / Limpieza", "Retiro de Efectivo / Dueño" and "Depósito Bancario / Caja Fuerte".
const QStringList &expenseFilterCategories();

// "Gastos Operativos": the total and count of every expense, a category filter, one card per
// expense with its delete button, and "Registrar Gasto".
class ExpensesTab final : public QWidget
{
    Q_OBJECT

public:
    ExpensesTab(TreasuryState &state, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);
    const QList<OperatingExpense> &shownExpenses() const { return m_shown; }

private:
    void reload();
    void showList();
    void remove(int row);
    void openForm();

    TreasuryState &m_state;
    QVBoxLayout *m_layout;
    HubHeaderCard *m_header;
    HubFilterChips *m_chips;
    HubListPage *m_page;
    QLabel *m_empty;
    HubCardList *m_list;
    QString m_filter = QStringLiteral("Todas");
    QList<OperatingExpense> m_expenses;
    QList<OperatingExpense> m_shown;
};
