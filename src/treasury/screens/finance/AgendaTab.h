#pragma once

#include "treasury/finance/FinanceHubState.h"

#include <QWidget>

class QLabel;
class QListView;
class QVBoxLayout;
class AgendaModel;

// The texts of an agenda card: the second line (group, date as dd/MM/yyyy, a line break and
// the entry's subtitle) and the signed amount ("+$" or "-$", two decimals with a point).
QString agendaCardSubtitle(const AgendaEntry &entry);
QString agendaCardAmount(const AgendaEntry &entry);

// "Agenda de Pagos / Cobros": every entry of the cash-flow projection as a card, earliest
// first, re-read whenever the projection changes. Shows no totals.
class AgendaTab final : public QWidget
{
    Q_OBJECT

public:
    AgendaTab(CashflowProjectionState &projection, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);

private:
    void reload();

    CashflowProjectionState &m_projection;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_empty = nullptr;
    QListView *m_list = nullptr;
    AgendaModel *m_model = nullptr;
};
