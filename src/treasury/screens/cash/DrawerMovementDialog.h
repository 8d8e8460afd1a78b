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
struct DrawerMovementWording;

// Takes money out of the drawer as a withdrawal (with its reason) or an expense (with its
// category and a required description), in the name of userName, with the wording's texts.
// A larger amount than the drawer holds is warned about, never refused. Switching the kind
// keeps what was typed; a failed save is told in the dialog, which keeps it too.
class DrawerMovementDialog final : public QDialog
{
    Q_OBJECT

public:
    DrawerMovementDialog(CashSessionService &cash, double available, const DrawerMovementWording &wording,
                         const QString &userName, QWidget *parent = nullptr);

    bool isWithdrawal() const { return m_withdrawal; }
    // The green message after a save.
    QString successMessage() const { return m_successMessage; }

private:
    void setWithdrawal(bool withdrawal);
    void updateWarning();
    void save();

    CashSessionService &m_cash;
    const DrawerMovementWording &m_wording;
    QString m_userName;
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
    QLabel *m_receiptLabel;
    QLineEdit *m_receipt;
    QLabel *m_note;
    QLabel *m_failure;
    QPushButton *m_confirm;
};

// The point of sale's wording: "Retiro de Dinero de Gaveta" / "Pagar Gasto con Dinero de Caja".
const DrawerMovementWording &posDrawerWording();

// Runs the dialog over the parent; after a save shows the green message. True when a
// movement was stored.
bool runDrawerMovementDialog(QWidget *parent, CashSessionService &cash, double available,
                             const DrawerMovementWording &wording, const QString &userName);
// The same with the point of sale's wording, in the name of the session's opener.
bool runDrawerMovementDialog(QWidget *parent, TreasuryState &state, const CashRegister &session,
                             double available);
