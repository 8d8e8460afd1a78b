#pragma once

#include "treasury/finance/FinanceHubTabs.h"

#include "shell/ShellPages.h"

#include <QWidget>

class FinanceHubState;
class QTabWidget;

// True when a window of this size gets the hub's wide layout: at least 900 wide and 550 high.
bool hubWideLayout(const QSize &window);

// "Seguimientos Financieros": the back-office screen whose eight tabs gather what is owed,
// held or due. A tab's page is built the first time it is shown: the hub's own tabs, else the
// page another module registered for it, else a page showing only the tab's title.
class FinanceHubScreen final : public QWidget
{
    Q_OBJECT

public:
    FinanceHubScreen(const ShellPageContext &context, FinanceHubState &state,
                     QWidget *parent = nullptr);

    FinanceHubState &state() const { return m_state; }
    // The layout flag of the window the hub is in, passed to every tab.
    bool wideLayout() const { return m_wide; }
    void showTab(FinanceHubTab tab);

Q_SIGNALS:
    void wideLayoutChanged(bool wide);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTab(int index);
    QWidget *createTabPage(FinanceHubTab tab, QWidget *parent);
    // The page, told of every change of the layout flag.
    template<typename Tab>
    Tab *followingLayout(Tab *page);

    ShellPageContext m_context;
    FinanceHubState &m_state;
    QTabWidget *m_tabs = nullptr;
    bool m_wide = true;
};
