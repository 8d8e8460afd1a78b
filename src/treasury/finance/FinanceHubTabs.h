#pragma once

#include <QString>

#include <functional>

class QWidget;
struct ShellPageContext;

// The finance hub's tabs, in their order on the tab bar.
enum class FinanceHubTab {
    ClientAccounts,
    Payables,
    Cheques,
    CardCoupons,
    SalesHistory,
    VatReport,
    Expenses,
    Agenda,
};
inline constexpr int kFinanceHubTabCount = 8;

// Builds a tab's page that another module provides (the sales history of the point of sale,
// the VAT report of the reports), so the hub links neither.
using FinanceHubTabFactory = std::function<QWidget *(const ShellPageContext &context, QWidget *parent)>;

// Registered at start-up, before the first hub is built; one already there for the tab is replaced.
void registerFinanceHubTab(FinanceHubTab tab, FinanceHubTabFactory factory);
// The tab's registered factory, else nothing.
const FinanceHubTabFactory *financeHubTabFactory(FinanceHubTab tab);
// Forgets every registered factory.
void clearFinanceHubTabs();

// The tab's label on the tab bar.
QString financeHubTabLabel(FinanceHubTab tab);
