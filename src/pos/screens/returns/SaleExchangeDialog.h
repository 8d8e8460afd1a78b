#pragma once

#include "data/Sale.h"

#include <QDialog>
#include <QList>
#include <QMap>

class ExchangeService;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "Cambio / Devolución": over the whole window, the lines of a sale with a stepper of the units
// that come back, the amount in the client's favour and "Generar Voucher".
class SaleExchangeDialog final : public QDialog
{
    Q_OBJECT

public:
    SaleExchangeDialog(QWidget *parent, ExchangeService &service, Sale sale);

    // The amount in favour of the client for the units chosen now.
    double returnAmount() const;
    // The steppers' buttons.
    void changeUnits(int line, double step);
    // "Generar Voucher".
    void processSaleReturn();

private:
    void buildLines();
    void showAmount();

    ExchangeService &m_service;
    Sale m_sale;
    QMap<int, double> m_units;
    QList<QLabel *> m_unitLabels;
    QVBoxLayout *m_lines;
    QLabel *m_amount;
    QPushButton *m_generate;
    bool m_processing = false;
};
