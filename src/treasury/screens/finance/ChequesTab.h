#pragma once

#include "treasury/finance/FinanceHubState.h"

#include "data/CheckRecord.h"

#include <QWidget>

#include <optional>

class HubCardList;
class HubFigureCard;
class HubFilterChips;
class HubListPage;
class QLabel;
class QVBoxLayout;
class TreasuryState;

// "Cheques": the portfolio's count and sum per status (whatever the filter), a status filter,
// one card per cheque with its status menu and delete button, and "Nuevo Cheque".
class ChequesTab final : public QWidget
{
    Q_OBJECT

public:
    ChequesTab(FinanceHubState &hub, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);
    const QList<CheckRecord> &shownCheques() const { return m_shown; }
    // The status chosen in a cheque's menu: a transfer asks the supplier's name first.
    void changeStatus(const CheckRecord &cheque, CheckStatus status);

private:
    void reload();
    void showList();
    void act(int row, const QString &button);
    void openNewCheque();
    void write(const QString &action, const std::function<bool()> &change);

    TreasuryState &m_state;
    ChequeSummaryState &m_summary;
    QVBoxLayout *m_layout;
    QList<HubFigureCard *> m_strip; // in the strip's order
    HubFilterChips *m_chips;
    HubListPage *m_page;
    QLabel *m_empty;
    HubCardList *m_list;
    std::optional<CheckStatus> m_filter;
    QList<CheckRecord> m_cheques;
    QList<CheckRecord> m_shown;
};
