#pragma once

#include "pos/checkout/CheckoutServices.h"
#include "pos/checkout/CheckoutState.h"

#include <QWidget>

#include <QCoroTask>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// "Voucher / Nota de Crédito (Opcional):" the code field, "Aplicar" and the applied codes.
// Vouchers are only checked here; the sale's transaction consumes them.
class VoucherBlock final : public QWidget
{
    Q_OBJECT

public:
    VoucherBlock(CheckoutState &state, VoucherLookup lookup, QWidget *parent);
    // Checks the typed code and applies the voucher, or tells why not. While one check runs,
    // "Aplicar" does nothing.
    QCoro::Task<> validateVoucherCode();

Q_SIGNALS:
    void edited();

private:
    void applyVoucher(const Voucher &voucher);
    void showApplied();

    CheckoutState &m_state;
    VoucherLookup m_lookup;
    QLineEdit *m_code;
    QWidget *m_applied;
    QVBoxLayout *m_appliedRows;
    QLabel *m_covered;
    bool m_checking = false;
};

// "Requiere Envío / Despacho Externo" and, while ticked, the dispatch's box. Unticking hides
// the box and keeps its entries; the sale carries them only while it is ticked.
class ShippingBlock final : public QWidget
{
    Q_OBJECT

public:
    ShippingBlock(CheckoutState &state, QWidget *parent);
    void refresh();
    void setProcessing(bool processing);

private:
    void pickReminderDate();

    CheckoutState &m_state;
    QCheckBox *m_required;
    QWidget *m_box;
    QPushButton *m_reminderDate;
    QCheckBox *m_cashOnDelivery;
};
