/*
 * Asks before annulling a sale, runs the annulment and reports it on the screen. The free function
 * checks the permission first and then runs the dialog modally. The dialog asks for the credit
 * note and accepts itself only when the result holds an annulment; the function then reads that
 * annulment back from the dialog to build its message.
 */
#include "SaleAnnulment.h"

#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "data/Money.h"
#include "pos/screens/returns/RefundSuccessDialog.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The sale is copied, but the context is kept by reference and has to outlive the dialog.
CancelSaleDialog::CancelSaleDialog(const CashScreenContext &context, const Sale &sale, QWidget *parent)
    : QDialog(parent), m_context(context), m_sale(sale), m_reason(new QLineEdit(this)),
      m_confirm(coloredButton(QStringLiteral("Sí, Anular Venta"), QStringLiteral("cancelSaleConfirm"),
                              drawerpalette::kRed700, this))
{
    setObjectName(QStringLiteral("cancelSaleDialog"));
    setWindowTitle(QStringLiteral("¿Anular esta Venta?"));
    setModal(true);
    auto *warning = new IconView(IconKind::Info, 24, IconTone::Error, this);
    warning->setColor(drawerpalette::kRed700);
    auto *header = new QHBoxLayout;
    header->addWidget(warning);
    QLabel *title = cashLabel(QStringLiteral("¿Anular esta Venta?"), QStringLiteral("cancelSaleTitle"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(title, 1);

    m_reason->setObjectName(QStringLiteral("cancelSaleReason"));
    m_reason->setText(QStringLiteral("Cancelación solicitada en caja"));
    QPushButton *cancel = cashButton(QStringLiteral("Cancelar"), QStringLiteral("cancelSaleCancel"),
                                     QStringLiteral("text"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &CancelSaleDialog::confirm);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_confirm);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 18);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(cashLabel(QStringLiteral("Se cancelará la venta #") + QString::number(sale.id)
                                    + QStringLiteral(" por $") + formatFixed(sale.total) + QLatin1Char('.'),
                                QStringLiteral("cancelSaleSummary"), this, QStringLiteral("font-weight: bold;")));
    layout->addWidget(cashLabel(QStringLiteral("• Se generará un registro de anulación en caja.\n• Las unidades "
                                               "vendidas se reintegrarán automáticamente al stock de inventario."),
                                QStringLiteral("cancelSaleNotes"), this, QStringLiteral("color: grey;")));
    layout->addWidget(new QLabel(QStringLiteral("Motivo de anulación"), this));
    layout->addWidget(m_reason);
    layout->addLayout(buttons);
    // Without a parent there is no window to measure, so the layout decides the width.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 450)));
}

void CancelSaleDialog::confirm()
{
    // A disabled button means that a request is already under way, so a second call must not ask
    // for another credit note.
    if (!m_confirm->isEnabled())
        return;
    m_confirm->setEnabled(false);
    whenDone(this, m_context.actions().createInternalCreditNote(m_sale.id),
             [this](const AnnulmentResult &result) {
                 // No annulment means failure. The button was disabled before the request, so it
                 // has to be enabled again here for the user to retry in the dialog, which stays
                 // open.
                 if (!result.annulment) {
                     m_confirm->setEnabled(true);
                     showSnackBar(this, QStringLiteral("Error: ") + result.error, SnackKind::Error);
                     return;
                 }
                 // Order matters: accept() ends the exec() in annulSaleFromCashRegister(), which
                 // dereferences the stored annulment straight away, so it must be filled first.
                 m_annulment = result.annulment;
                 refreshCashViews(m_context.treasury);
                 accept();
             });
}

void annulSaleFromCashRegister(QWidget *screen, const CashScreenContext &context, const Sale &sale)
{
    // The permission is checked before the dialog is built, so a user without it gets the notice
    // and no request can start.
    if (!context.hasPermission(QStringLiteral("pos.refund"))) {
        showNotice(screen, QStringLiteral("refundPermissionNotice"), IconKind::Lock, drawerpalette::kRed700,
                   QStringLiteral("Permiso requerido"),
                   QStringLiteral("Tu usuario no tiene el permiso \"Emitir devoluciones\".\n\nSolicitale a un "
                                  "administrador que te lo asigne para poder anular ventas."));
        return;
    }
    if (!screen)
        return;
    ModalDialog<CancelSaleDialog> dialog(context, sale, screen);
    // Closing the dialog by any way other than acceptance leaves nothing to report, so the screen
    // gets no message.
    if (!dialog.exec())
        return;
    // The optional holds a value here because confirm() stores it just before its accept(). Any
    // new path that accepts the dialog must fill it too.
    const CashAnnulment annulment = *dialog->annulment();
    showAnnulmentSuccess(screen,
                         QStringLiteral("✅ Venta #") + QString::number(sale.id)
                             + QStringLiteral(" anulada y stock reintegrado."),
                         SnackKind::Error, annulment.voucher, annulment.notice);
}
