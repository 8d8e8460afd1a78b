#pragma once

#include "data/CashRegister.h"
#include "data/OperatingExpense.h"

#include <QDialog>

#include <optional>

class FinanceRepository;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class ToggleSwitch;

// The form's categories, "Alquiler" first (preselected).
const QStringList &expenseCategories();

// "Registrar Gasto Operativo": category, description, amount, payment method and receipt
// number of a new expense dated when the dialog opened. Only while the method is "Efectivo" the
// switch "Pagar con Dinero de Caja Diaria (Gaveta)" is offered (on at each choice of
// "Efectivo"), with the drawer's cash or the notice that the cash is closed. Field messages
// stay under their fields; a failed save is told in the dialog, which stays open.
class ExpenseFormDialog final : public QDialog
{
    Q_OBJECT

public:
    ExpenseFormDialog(FinanceRepository &repository, const std::optional<CashRegister> &session,
                      double drawerCash, QWidget *parent = nullptr);

    // Whether the saved expense came from the drawer.
    bool paidFromDrawer() const { return m_fromDrawer; }

private:
    void chooseMethod(const QString &method);
    void save();

    FinanceRepository &m_repository;
    DateTime m_openedAt;
    QComboBox *m_category;
    QLineEdit *m_description;
    QLabel *m_descriptionError;
    QLineEdit *m_amount;
    QLabel *m_amountError;
    QComboBox *m_method;
    QFrame *m_drawerBox;
    ToggleSwitch *m_drawer;
    QLineEdit *m_receipt;
    QLabel *m_failure;
    bool m_fromDrawer = false;
};
