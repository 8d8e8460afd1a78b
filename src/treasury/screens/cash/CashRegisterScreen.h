#pragma once

#include "treasury/cash/CashScreenContext.h"

#include <QWidget>

class ClosedShiftsTab;
class CurrentShiftPanel;
class OpenCashPanel;
class QLabel;
class QStackedWidget;
class QTabBar;

// "Gestión de Caja": the tab "Caja Actual" (the closed-cash panel, or the open shift's panel,
// following the cash session) and, with "cash.manage", the tab "Cajas Anteriores".
class CashRegisterScreen final : public QWidget
{
    Q_OBJECT

public:
    CashRegisterScreen(TreasuryState &treasury, ShellState &shell, QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    CurrentShiftPanel *shiftPanel() const { return m_shiftPanel; }
    ClosedShiftsTab *closedShifts() const { return m_closedShifts; }
    // Back to "Caja Actual".
    void reset();

private:
    void followSession();
    void followPermissions();

    CashScreenContext m_context;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    QStackedWidget *m_current;
    QLabel *m_message;
    OpenCashPanel *m_openPanel;
    CurrentShiftPanel *m_shiftPanel;
    ClosedShiftsTab *m_closedShifts;
};

// The screen as a page of its own over the window that holds the widget (the drawer sheet's
// "Gestión de Caja").
void openCashRegisterPage(QWidget *over);
