#pragma once

#include "pos/checkout/CheckoutServices.h"
#include "pos/checkout/CheckoutState.h"

#include <QDialog>
#include <QPointer>

class CardPanel;
class CashPanel;
class ChequePanel;
class PosScreen;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ShippingBlock;
class VoucherBlock;

// "Confirmar Pago": what is charged, the receipt kind, the payment method and its details,
// vouchers, shipping and the gift ticket. Every change derives the figures again from the
// state; "CONFIRMAR Y COBRAR" hands over to confirmPayment, which closes it after a sale.
class CheckoutDialog final : public QDialog
{
    Q_OBJECT

public:
    CheckoutDialog(PosScreen &screen, CheckoutServices services, CheckoutState state);

    CheckoutState &state() { return m_state; }
    PosScreen *screen() const { return m_screen; }
    const CheckoutServices &services() const { return m_services; }
    VoucherBlock *voucherBlock() const { return m_vouchers; }
    // Disables the lists, the ticks and both actions while a confirmation runs.
    void setProcessing(bool processing);
    void refresh();

private:
    void chooseMethod(const QString &method);
    QWidget *buildTotals();

    QPointer<PosScreen> m_screen;
    CheckoutServices m_services;
    CheckoutState m_state;
    QLabel *m_total = nullptr;
    QLabel *m_remaining = nullptr;
    QComboBox *m_kinds = nullptr;
    QVBoxLayout *m_previewSlot = nullptr;
    QWidget *m_preview = nullptr;
    QComboBox *m_methods = nullptr;
    CashPanel *m_cash = nullptr;
    ChequePanel *m_cheque = nullptr;
    CardPanel *m_card = nullptr;
    VoucherBlock *m_vouchers = nullptr;
    ShippingBlock *m_shipping = nullptr;
    QLabel *m_accountWarning = nullptr;
    QCheckBox *m_giftTicket = nullptr;
    QWidget *m_processingRow = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_confirm = nullptr;
};
