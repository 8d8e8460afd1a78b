/*
 * Shows the outcome of a return or an annulment and prints the voucher that came with it.
 * showAnnulmentSuccess picks between a snack bar and the modal dialog. The dialog's constructor
 * builds all its content once, with the voucher part only when a voucher was passed. Its print
 * button starts the printTicket coroutine, which works on its own copy of the voucher and reports
 * a failure on the dialog if that still exists.
 */
#include "RefundSuccessDialog.h"

#include "app/ShellState.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "printing/receipts/VoucherTicket.h"
#include "ui/ModalDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Plain text format keeps a "<" or "&" in a notice visible as typed instead of being read as rich
// text.
QLabel *textLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel *boldLabel(const QString &text, const QString &name, int size, QWidget *parent)
{
    QLabel *label = textLabel(text, name, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: %1px;").arg(size));
    return label;
}

// Both parameters are taken by value because they live in the coroutine's frame: a reference could
// dangle once the task suspends and the click handler has returned.
QCoro::Task<> printTicket(QPointer<QWidget> dialog, Voucher voucher)
{
    try {
        const BusinessProfile settings = ShellState::instance().settings().loadOrCreateSettings();
        // Awaited as a named task: GCC 12 destroys temporaries of a co_await expression twice.
        QCoro::Task<> printing = printVoucherTicket(settings, voucher);
        co_await printing;
    } catch (const std::exception &error) {
        // A MessageError carries its text as a QString; other standard exceptions offer only the
        // bytes of what(), read here as UTF-8.
        const auto *message = dynamic_cast<const MessageError *>(&error);
        const QString text = message ? message->message() : QString::fromUtf8(error.what());
        // The cashier may close the dialog while the printer is still working. The QPointer is
        // then null and the error is dropped.
        if (dialog)
            showSnackBar(dialog, QStringLiteral("No se pudo imprimir el ticket: ") + text,
                         SnackKind::Error);
    }
}

} // namespace

RefundSuccessDialog::RefundSuccessDialog(QWidget *parent, const QString &heading,
                                         const QStringList &lines,
                                         const std::optional<Voucher> &voucher)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("returnSuccess"));
    setWindowTitle(heading);
    setMinimumWidth(380);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(boldLabel(heading, QStringLiteral("refundHeading"), 20, this));
    for (qsizetype i = 0; i < lines.size(); ++i)
        layout->addWidget(textLabel(lines.at(i), QStringLiteral("refundLine%1").arg(i), this));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    if (voucher) {
        layout->addWidget(
            textLabel(QStringLiteral("Se ha generado un Voucher a favor del cliente."),
                      QStringLiteral("voucherIssued"), this));
        QLabel *code = boldLabel(voucher->code, QStringLiteral("voucherCode"), 28, this);
        code->setAlignment(Qt::AlignCenter);
        // setStyleSheet replaces the whole sheet, so the bold and size set by boldLabel are put in
        // front again.
        code->setStyleSheet(code->styleSheet() + QStringLiteral(" letter-spacing: 4px;"));
        layout->addWidget(code);
        layout->addWidget(boldLabel(QStringLiteral("Monto: $") + formatFixed(voucher->amount),
                                    QStringLiteral("voucherAmount"), 16, this));
        QLabel *hint = textLabel(
            QStringLiteral(
                "Podés anotar este código o entregarlo al cliente para su próxima compra."),
            QStringLiteral("voucherHint"), this);
        hint->setProperty("textRole", QStringLiteral("muted"));
        layout->addWidget(hint);
        auto *print = new QPushButton(QStringLiteral("IMPRIMIR TICKET"), this);
        print->setObjectName(QStringLiteral("printVoucher"));
        print->setProperty("variant", QStringLiteral("tonal"));
        // Push buttons in a dialog are auto-default, so Enter could print a ticket; with this off,
        // Enter goes to CERRAR.
        print->setAutoDefault(false);
        buttons->addWidget(print);
        // Copies the voucher into the handler, since the constructor's reference need not outlive
        // the call.
        connect(print, &QPushButton::clicked, this,
                [this, voucher = *voucher] { printTicket(this, voucher); });
    }
    auto *close = new QPushButton(QStringLiteral("CERRAR"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void showAnnulmentSuccess(QWidget *screen, const QString &text, SnackKind kind,
                          const std::optional<Voucher> &voucher, const QString &notice)
{
    if (!screen)
        return;
    // With nothing to hand over and nothing left to do, a passing message is enough. Either one
    // alone opens the dialog, where the text becomes the heading and the kind is not used.
    if (!voucher && notice.isEmpty()) {
        showSnackBar(screen, text, kind);
        return;
    }
    ModalDialog<RefundSuccessDialog> dialog(
        screen, text, notice.isEmpty() ? QStringList() : QStringList{notice}, voucher);
    dialog.exec();
}
