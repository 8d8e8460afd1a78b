#pragma once

#include "data/CashRegister.h"

#include <QDialog>

class CashSessionService;
class IconView;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TreasuryState;

// "Retiro de Dinero de Gaveta" / "Pagar Gasto con Dinero de Caja": takes money out of the
// drawer as a withdrawal (with its reason) or an expense (with its category and a required
// description). A larger amount than the drawer holds is warned about, never refused. A
// failed save is told in the dialog, which keeps what was typed.
class DrawerMovementDialog final : public QDialog
{
    Q_OBJECT

public:
    DrawerMovementDialog(CashSessionService &cash, const CashRegister &session, double available,
                         QWidget *parent = nullptr);

    bool isWithdrawal() const { return m_withdrawal; }
    // The green message after a save.
    QString successMessage() const { return m_successMessage; }

private:
    void setWithdrawal(bool withdrawal);
    void updateWarning();
    void save();

    CashSessionService &m_cash;
    CashRegister m_session;
    double m_available;
    bool m_withdrawal = true;
    QString m_successMessage;
    IconView *m_titleIcon;
    QLabel *m_title;
    QButtonGroup *m_mode;
    QLineEdit *m_amount;
    QLabel *m_amountError;
    QLabel *m_warning;
    QLabel *m_choiceLabel;
    QComboBox *m_reason;
    QComboBox *m_category;
    QLabel *m_descriptionLabel;
    QLineEdit *m_description;
    QLabel *m_descriptionError;
    QLabel *m_failure;
    QPushButton *m_confirm;
};

// Runs the dialog over the parent; after a save (which refreshes the shift totals) shows the
// green message. True when a movement was stored.
bool runDrawerMovementDialog(QWidget *parent, TreasuryState &state, const CashRegister &session,
                             double available);
