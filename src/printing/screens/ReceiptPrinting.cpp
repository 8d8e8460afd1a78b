/*
 * Settles whether the exchange ticket is printed, asking only when the options leave that open,
 * then awaits printReceipt; settings and sale are held by value so they last through each
 * suspension.
 */
#include "ReceiptPrinting.h"

#include "ReceiptKindDialog.h"

#include "printing/receipts/ReceiptPdfService.h"

QCoro::Task<> printReceiptPdf(QWidget *parent, BusinessProfile settings, Sale sale,
                              ReceiptPrintOptions options)
{
    // Tasks are awaited by name: GCC 12 destroys temporaries of a co_await expression twice.
    bool exchangeTicket = options.exchangeTicket;
    if (options.askKind && !exchangeTicket) {
        QCoro::Task<std::optional<bool>> question = askReceiptKind(parent);
        const std::optional<bool> answer = co_await question;
        if (!answer)
            co_return;
        exchangeTicket = *answer;
    }
    QCoro::Task<> printing = printReceipt(settings, sale, exchangeTicket, options.thermal);
    co_await printing;
}
