/*
 * Asks one question in a modal dialog and turns the dialog's result code into an optional answer,
 * waiting without blocking the event loop.
 */
#include "ReceiptKindDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

// The codes start at 2 because QDialog itself uses 0 for rejected and 1 for accepted; Escape ends
// with 0 and so matches neither answer.
enum Answer { ExchangeTicket = 2, NormalReceipt = 3 };

} // namespace

QCoro::Task<std::optional<bool>> askReceiptKind(QWidget *parent)
{
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("receiptKindDialog"));
    dialog->setWindowTitle(QStringLiteral("Opciones de Impresión"));
    dialog->setModal(true);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("¿Qué tipo de comprobante desea imprimir?"), dialog));
    auto *buttons = new QDialogButtonBox(dialog);
    auto *exchange = buttons->addButton(QStringLiteral("Ticket de Cambio (Sin Precios)"),
                                        QDialogButtonBox::ActionRole);
    exchange->setObjectName(QStringLiteral("exchangeTicketButton"));
    exchange->setFlat(true);
    auto *normal
        = buttons->addButton(QStringLiteral("Comprobante Normal"), QDialogButtonBox::AcceptRole);
    normal->setObjectName(QStringLiteral("normalReceiptButton"));
    normal->setDefault(true);
    // done closes the dialog with the button's own code; the box's accepted signal is left
    // unconnected.
    QObject::connect(exchange, &QPushButton::clicked, dialog,
                     [d = dialog.data()] { d->done(ExchangeTicket); });
    QObject::connect(normal, &QPushButton::clicked, dialog,
                     [d = dialog.data()] { d->done(NormalReceipt); });
    layout->addWidget(buttons);

    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    const int result = co_await finished;
    // The parent may have deleted the dialog during the wait. Deletion is deferred since the code
    // can resume inside the finished signal.
    if (dialog)
        dialog->deleteLater();
    if (result == ExchangeTicket)
        co_return true;
    if (result == NormalReceipt)
        co_return false;
    co_return std::nullopt;
}
