#pragma once

#include "treasury/cash/ShiftReceiptActions.h"

#include "data/MessageError.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every receipt action of the cash screen with its arguments and answers at once:
// with the scripted operation when one is set (a real one, say), else with a copy of the
// given sale (an annulment without voucher or notice); a scripted failure text makes every
// sale action throw it.
class RecordingShiftReceiptActions final : public ShiftReceiptActions
{
public:
    struct Call
    {
        QString action;
        QStringList arguments;
        qint64 saleId = 0;
        bool withAnnul = false;
    };
    using Operation = std::function<Sale(const Call &call)>;

    QList<Call> calls;
    std::function<CashAnnulment(const Call &call)> creditNote;
    Operation invoice;
    Operation update;
    QString failure;
    // Runs in place of the receipt dialog, with its annul action (empty when none).
    std::function<void(const std::function<void()> &onAnnul)> receiptDialog;

    QStringList actions() const
    {
        QStringList names;
        for (const Call &call : calls)
            names << call.action;
        return names;
    }

    QCoro::Task<CashAnnulment> createInternalCreditNote(qint64 saleId) override
    {
        const Call call{QStringLiteral("createInternalCreditNote"), {}, saleId};
        CashAnnulment done;
        if (creditNote && failure.isEmpty()) {
            calls.append(call);
            done = creditNote(call);
        } else {
            done.note = answer(call, Operation());
        }
        co_return done;
    }
    QCoro::Task<Sale> invoiceExistingSale(QString document, QString name, QString vatCondition, QString letter,
                                          qint64 saleId) override
    {
        co_return answer({QStringLiteral("invoiceExistingSale"), {document, name, vatCondition, letter}, saleId},
                         invoice);
    }
    QCoro::Task<Sale> updateReceiptClientData(QString document, QString name, QString vatCondition,
                                              QString paymentMethod, qint64 saleId) override
    {
        co_return answer({QStringLiteral("updateReceiptClientData"), {document, name, vatCondition, paymentMethod},
                          saleId},
                         update);
    }
    QCoro::Task<void> showReceiptDialog(QWidget *, BusinessProfile, Sale sale, std::function<void()> onAnnul) override
    {
        calls.append({QStringLiteral("showReceiptDialog"), {}, sale.id, bool(onAnnul)});
        if (receiptDialog)
            receiptDialog(onAnnul);
        co_return;
    }

private:
    Sale answer(const Call &call, const Operation &operation)
    {
        calls.append(call);
        if (!failure.isEmpty())
            throw MessageError(failure);
        if (operation)
            return operation(call);
        Sale sale;
        sale.id = call.saleId;
        return sale;
    }
};
