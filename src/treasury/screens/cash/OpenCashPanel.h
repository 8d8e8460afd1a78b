#pragma once

#include "treasury/cash/CashScreenContext.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// "La caja está cerrada": the notice of today's earlier sales, the float and "ABRIR CAJA".
class OpenCashPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit OpenCashPanel(const CashScreenContext &context, QWidget *parent = nullptr);

private:
    void showEarlierSales();
    void open();

    CashScreenContext m_context;
    QLabel *m_notice;
    QLineEdit *m_amount;
    QLabel *m_error;
};
