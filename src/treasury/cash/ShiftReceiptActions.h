#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"
#include "data/Voucher.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class QWidget;

// An annulment as the cash screen tells it: the credit note, the voucher it gave for what
// vouchers had paid, and what the cashier must still do to give the money back (empty when
// nothing).
struct CashAnnulment
{
    Sale note;
    std::optional<Voucher> voucher;
    QString notice;
};

// What the cash screen asks of the point of sale, the invoicing flows and the receipt
// dialogs, installed at start-up. Failures are thrown as errors whose text is for the user
// (it may begin "Exception: ").
class ShiftReceiptActions
{
public:
    virtual ~ShiftReceiptActions() = default;

    // The internal credit note ("NC-X") that annuls the sale and returns its units to stock.
    virtual QCoro::Task<CashAnnulment> createInternalCreditNote(qint64 saleId) = 0;
    // Turns an X receipt into an invoice authorised by ARCA.
    virtual QCoro::Task<Sale> invoiceExistingSale(QString document, QString name, QString vatCondition,
                                                  QString letter, qint64 saleId) = 0;
    // Corrects the receiver and the payment method of a stored sale.
    virtual QCoro::Task<Sale> updateReceiptClientData(QString document, QString name, QString vatCondition,
                                                      QString paymentMethod, qint64 saleId) = 0;
    // The receipt dialog of the sale over the widget, until it is closed; onAnnul, when given,
    // is offered there as the annulment.
    virtual QCoro::Task<void> showReceiptDialog(QWidget *over, BusinessProfile profile, Sale sale,
                                                std::function<void()> onAnnul) = 0;

    // The installed actions; while none are, actions that fail with "Esta operación no está
    // disponible.".
    static ShiftReceiptActions &instance();
    // The caller keeps ownership; nullptr removes them.
    static void setInstance(ShiftReceiptActions *actions);
};

// Actions that fail with "Esta operación no está disponible.": what the cash screen meets
// before start-up installs its actions, and the base of an installation that lacks some.
class UnavailableReceiptActions : public ShiftReceiptActions
{
public:
    QCoro::Task<CashAnnulment> createInternalCreditNote(qint64 saleId) override;
    QCoro::Task<Sale> invoiceExistingSale(QString document, QString name, QString vatCondition, QString letter,
                                          qint64 saleId) override;
    QCoro::Task<Sale> updateReceiptClientData(QString document, QString name, QString vatCondition,
                                              QString paymentMethod, qint64 saleId) override;
    QCoro::Task<void> showReceiptDialog(QWidget *over, BusinessProfile profile, Sale sale,
                                        std::function<void()> onAnnul) override;

protected:
    [[noreturn]] static Sale refuse();
};
