#pragma once

#include "data/LogisticsProvider.h"

#include <QDialog>

class LogisticsField;
class QLabel;

// "Registrar Pago a Chofer": the amount (decimal comma or point, above 0) and a description,
// registered as a cash payment and drawer expense. A refusal or failed write keeps the dialog
// and its input and tells why in red.
class DriverPaymentDialog final : public QDialog
{
    Q_OBJECT

public:
    // balance: the balance the detail shows.
    DriverPaymentDialog(const LogisticsProvider &driver, double balance, QWidget *parent = nullptr);

    void registerPayment();
    // The amount paid once the dialog was accepted.
    double paid() const { return m_paid; }

private:
    qint64 m_driverId;
    LogisticsField *m_amount;
    LogisticsField *m_description;
    QLabel *m_failure;
    double m_paid = 0;
};
