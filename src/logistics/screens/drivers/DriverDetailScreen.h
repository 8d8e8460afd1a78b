#pragma once

#include "data/LogisticsProvider.h"

#include <QWidget>

#include <functional>

class CardRowsModel;
class QLabel;
class QStackedWidget;
class QTabBar;

// A driver's page: its data and balance, "Registrar Pago" (with "logistics.manage"), and the
// tabs "Repartos", "Cobranzas (C. Reembolso)" and "Pagos Realizados". It shows the record it
// was opened with; the routes are read anew each time it opens.
class DriverDetailScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit DriverDetailScreen(LogisticsProvider driver, QWidget *parent = nullptr);

    void openPaymentDialog();
    double shownBalance() const { return m_driver.balance; }

private:
    // One tab: a spinner, a message or the list.
    struct TabPage
    {
        QStackedWidget *views;
        QLabel *message;
        CardRowsModel *rows;
    };
    // key names the tab's widgets: "<key>Message", "<key>List".
    TabPage addTab(const QString &name, const QString &key);
    QWidget *headerCard();
    void showRoutesAndSales();
    void showPayments();
    void updateBalance();

    LogisticsProvider m_driver;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    QLabel *m_balance = nullptr;
    TabPage m_routes;
    TabPage m_sales;
    TabPage m_payments;
};

// Opens the driver's page over the window of the widget; closed runs when it is gone.
DriverDetailScreen *openDriverDetail(const LogisticsProvider &driver, QWidget *over,
                                     std::function<void()> closed);
