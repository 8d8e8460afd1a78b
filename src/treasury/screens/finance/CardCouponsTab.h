#pragma once

#include "treasury/finance/FinanceHubState.h"

#include "data/CardTransaction.h"

#include <QWidget>

class HubCardList;
class HubFigureCard;
class HubFilterChips;
class HubListPage;
class QLabel;
class QVBoxLayout;
class TreasuryState;

// The card chip of a coupon: brand and type in capitals, then "(" + instalments + "c)" for a
// credit card (an absent count is 1); nothing more for "Débito".
QString couponCardChip(const CardTransaction &coupon);

// "Tarjetas & Cupones": the four figures of the coupons, a status filter ("all", "pending",
// "settled") whose counts cover every coupon, and one card per coupon with its settle and
// delete buttons.
class CardCouponsTab final : public QWidget
{
    Q_OBJECT

public:
    CardCouponsTab(FinanceHubState &hub, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);
    const QList<CardTransaction> &shownCoupons() const { return m_shown; }

private:
    void reload();
    void showList();
    void act(int row, const QString &button);

    TreasuryState &m_state;
    CardCouponSummaryState &m_summary;
    QVBoxLayout *m_layout;
    QList<HubFigureCard *> m_figures;
    HubFilterChips *m_chips;
    HubListPage *m_page;
    QLabel *m_empty;
    HubCardList *m_list;
    QString m_filter = QStringLiteral("all");
    QList<CardTransaction> m_coupons;
    QList<CardTransaction> m_shown;
};
