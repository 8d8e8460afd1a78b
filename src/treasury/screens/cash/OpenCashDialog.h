#pragma once

#include <QDialog>

class CashSessionService;
class QLabel;
class QLineEdit;
class TreasuryState;

// "Apertura de Caja Diaria": the opening float and the observations. "ABRIR CAJA" opens the
// cash as "Cajero POS" and closes the dialog accepted; a float that is not a number or is
// negative, or a failed opening, is told in the dialog, which keeps what was typed.
class OpenCashDialog final : public QDialog
{
    Q_OBJECT

public:
    OpenCashDialog(CashSessionService &cash, QWidget *parent = nullptr);

private:
    void openCash();

    CashSessionService &m_cash;
    QLineEdit *m_amount;
    QLineEdit *m_notes;
    QLabel *m_error;
};

// Opens the dialog over the screen. True when a session was opened (the shift's totals and
// sales follow it); false when it was cancelled or closed otherwise.
bool showOpenCashDialog(QWidget *screen, TreasuryState &state);
