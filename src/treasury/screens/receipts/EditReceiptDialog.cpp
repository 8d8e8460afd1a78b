/*
 * Lets the user correct the receiver data and the payment method of a stored sale.
 * openEditReceiptDialog() runs the dialog and, after acceptance, refreshes the cash views and
 * shows a notice. Inside, save() sends the values through the context's actions and accepts only
 * when the result carries a sale; otherwise the error appears and the dialog stays open. The
 * sale's isFiscal flag steers both halves: the constructor locks the receiver fields, and save()
 * takes the stored receiver instead of the widgets' text.
 */
#include "EditReceiptDialog.h"

#include "KeptChoiceBox.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fills in for a missing client name and a missing VAT condition, and is also the fallback handed
// to the VAT choice box.
const QString kFinalConsumer = QStringLiteral("Consumidor Final");

// Both halves of each pair are the same text, so a choice's key and its label are identical.
QList<QPair<QString, QString>> paymentMethods()
{
    QList<QPair<QString, QString>> methods;
    for (const QString &method : {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Débito"),
                                  QStringLiteral("Tarjeta Crédito"), QStringLiteral("Transferencia"),
                                  QStringLiteral("Cheques"), QStringLiteral("Cuenta Corriente")})
        methods.append({method, method});
    return methods;
}

} // namespace

EditReceiptDialog::EditReceiptDialog(const CashScreenContext &context, const Sale &sale, QWidget *parent)
    : QDialog(parent), m_context(context), m_sale(sale), m_name(new QLineEdit(this)), m_document(new QLineEdit(this)),
      m_vatCondition(new KeptChoiceBox(receiverVatConditions(), sale.clientVatCondition.value_or(kFinalConsumer),
                                       kFinalConsumer, this)),
      m_paymentMethod(new KeptChoiceBox(paymentMethods(), sale.paymentMethod, QStringLiteral("Efectivo"), this)),
      m_error(cashLabel(QString(), QStringLiteral("editReceiptError"), this,
                        QStringLiteral("color: %1; font-weight: bold;").arg(drawerpalette::kRed700.name())))
{
    setObjectName(QStringLiteral("editReceiptDialog"));
    const QString title = QStringLiteral("Modificar Comprobante #") + QString::number(sale.id);
    setWindowTitle(title);
    setModal(true);
    auto *icon = new IconView(IconKind::Edit, 24, IconTone::Primary, this);
    icon->setColor(drawerpalette::kBlue700);
    auto *header = new QHBoxLayout;
    header->addWidget(icon);
    QLabel *heading = cashLabel(title, QStringLiteral("editReceiptTitle"), this);
    heading->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(heading, 1);

    m_name->setObjectName(QStringLiteral("editReceiptName"));
    // A sale without a name shows the default here. On a non-fiscal receipt it is ordinary text,
    // so saving it untouched sends "Consumidor Final" as the name.
    m_name->setText(sale.clientName.value_or(kFinalConsumer));
    m_document->setObjectName(QStringLiteral("editReceiptDocument"));
    m_document->setText(sale.clientDocument.value_or(QString()));
    m_vatCondition->setObjectName(QStringLiteral("editReceiptVatCondition"));
    m_paymentMethod->setObjectName(QStringLiteral("editReceiptPaymentMethod"));
    // An authorised invoice keeps the receiver ARCA saw.
    m_name->setReadOnly(sale.isFiscal);
    // Read-only rather than disabled, so the text can still be selected and copied.
    m_document->setReadOnly(sale.isFiscal);
    // m_paymentMethod is not locked along with these, so the payment method can be changed on a
    // fiscal receipt too.
    m_vatCondition->setEnabled(!sale.isFiscal);

    auto *receiver = new QGridLayout;
    receiver->addWidget(new QLabel(QStringLiteral("DNI / CUIT"), this), 0, 0);
    receiver->addWidget(new QLabel(QStringLiteral("Condición IVA"), this), 0, 1);
    receiver->addWidget(m_document, 1, 0);
    receiver->addWidget(m_vatCondition, 1, 1);

    QPushButton *cancel = cashButton(QStringLiteral("Cancelar"), QStringLiteral("editReceiptCancel"),
                                     QStringLiteral("text"), this);
    QPushButton *save = cashButton(QStringLiteral("Guardar Cambios"), QStringLiteral("editReceiptSave"),
                                   QStringLiteral("filled"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &EditReceiptDialog::save);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(new QLabel(QStringLiteral("Nombre / Razón Social del Cliente"), this));
    layout->addWidget(m_name);
    layout->addLayout(receiver);
    layout->addWidget(new QLabel(QStringLiteral("Medio de Pago Registrado"), this));
    layout->addWidget(m_paymentMethod);
    layout->addWidget(cashLabel(QStringLiteral("Al cambiar el medio de pago se ajusta el arqueo de caja"),
                                QStringLiteral("editReceiptHint"), this, QStringLiteral("color: grey; font-size: 11px;")));
    m_error->hide();
    layout->addWidget(m_error);
    layout->addLayout(buttons);
    // Without a parent the width is left to the layout.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 480)));
}

void EditReceiptDialog::save()
{
    m_error->hide();
    const bool fiscal = m_sale.isFiscal;
    // For a fiscal receipt the values come from m_sale because the widgets may hold display
    // defaults: a missing name shows as "Consumidor Final" but goes out as an empty string.
    // Otherwise the edits are trimmed, so a name of blanks also goes out empty.
    const QString document = fiscal ? m_sale.clientDocument.value_or(QString()) : m_document->text().trimmed();
    const QString name = fiscal ? m_sale.clientName.value_or(QString()) : m_name->text().trimmed();
    const QString vatCondition = fiscal ? m_sale.clientVatCondition.value_or(QString()) : m_vatCondition->value();
    // The payment method is read from its box in both cases. The outcome arrives in the callback,
    // so accept() belongs there and not after this call.
    whenDone(this, m_context.actions().updateReceiptClientData(document, name, vatCondition,
                                                                      m_paymentMethod->value(), m_sale.id), [this](const SaleResult &result) {
                       // The presence of a sale decides success; without one, result.error
                       // supplies the reason shown to the user.
                       if (!result.sale) {
                           m_error->setText(QStringLiteral("No se pudo guardar el comprobante: ") + result.error);
                           m_error->show();
                           return;
                       }
                       accept();
                   });
}

void openEditReceiptDialog(QWidget *screen, const CashScreenContext &context, const Sale &sale)
{
    // The screen is both the dialog's parent and the place for the notice, so without one nothing
    // opens.
    if (!screen)
        return;
    ModalDialog<EditReceiptDialog> dialog(context, sale, screen);
    // Cancelling gives 0, which skips both the refresh and the notice.
    if (!dialog.exec())
        return;
    refreshCashViews(context.treasury);
    showSnackBar(screen, QStringLiteral("✅ Comprobante modificado correctamente."), SnackKind::Info);
}
