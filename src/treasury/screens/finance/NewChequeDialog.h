#pragma once

#include "data/CheckRecord.h"

#include <QDate>
#include <QDialog>

#include <functional>

class FinanceRepository;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The days the cheque's date picker offers: 1 January 2020 to the later of 1 January 2030
// and five years after today, so that the default date always lies inside.
QPair<QDate, QDate> chequeDateRange(const QDate &today);

// "Registrar Nuevo Cheque": a third-party or own cheque entering the portfolio. The payment
// date starts 30 days after the opening, time of day included; a day picked replaces it at
// midnight. Required texts and an amount above 0 are checked under their fields; a failed
// save is told in the dialog, which stays open.
class NewChequeDialog final : public QDialog
{
    Q_OBJECT

public:
    NewChequeDialog(FinanceRepository &repository, QWidget *parent = nullptr);

    DateTime paymentDate() const { return m_paymentDate; }
    void setPaymentDay(const QDate &day);

private:
    void pickDate();
    void save();

    FinanceRepository &m_repository;
    DateTime m_paymentDate;
    QRadioButton *m_thirdParty;
    QLineEdit *m_number;
    QLineEdit *m_bank;
    QLineEdit *m_amount;
    QLineEdit *m_issuer;
    QLineEdit *m_client;
    QLineEdit *m_notes;
    QLabel *m_clientLabel;
    QPushButton *m_dateTile;
    QLabel *m_failure;
    std::function<bool()> m_validate;
};

// The day picker of the cheque's date, within chequeDateRange; accepted with a day.
class ChequeDatePicker final : public QDialog
{
    Q_OBJECT

public:
    ChequeDatePicker(const QDate &start, QWidget *parent = nullptr);
    QDate day() const;
};
