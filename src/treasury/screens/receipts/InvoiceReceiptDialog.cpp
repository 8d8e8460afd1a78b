/*
 * Carries an internal receipt through to an authorised invoice. The opening function checks the
 * permission and the business profile, loads the clients and runs the dialog modally. Inside it,
 * the chosen letter steers the VAT condition, the document label and the note, and authorize()
 * sends the form and waits for the result in a callback. A success fills m_invoiced before the
 * dialog is accepted, so the opener can rely on invoiced() after an accepted exec(). The opener
 * then refreshes the cash views and shows the new invoice.
 */
#include "InvoiceReceiptDialog.h"

#include "KeptChoiceBox.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "data/BusinessProfileQueries.h"
#include "data/ClientQueries.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using namespace drawerpalette;

// Both texts must match stored values in receiverVatConditions(), since KeptChoiceBox looks them
// up by value. kFinalConsumer also serves as the box's fallback and as the default receiver name.
const QString kFinalConsumer = QStringLiteral("Consumidor Final");
const QString kRegistered = QStringLiteral("Responsable Inscripto");

} // namespace

// The business's own VAT condition picks the starting letter: "Monotributo" starts at C, anything
// else at B. The sale and the clients are copied into members because the button and picker
// handlers run long after the constructor's references were passed. The context is held by
// reference and must outlive the dialog.
InvoiceReceiptDialog::InvoiceReceiptDialog(const CashScreenContext &context, const Sale &sale,
                                           const BusinessProfile &profile, const QList<Client> &clients,
                                           QWidget *parent)
    : QDialog(parent), m_context(context), m_sale(sale), m_clients(clients),
      m_letter(profile.vatCondition == QStringLiteral("Monotributo") ? QStringLiteral("C") : QStringLiteral("B")),
      m_letters(new QButtonGroup(this)), m_document(new QLineEdit(this)), m_documentLabel(new QLabel(this)),
      m_vatCondition(new KeptChoiceBox(receiverVatConditions(), sale.clientVatCondition.value_or(kFinalConsumer),
                                       kFinalConsumer, this)),
      m_name(new QLineEdit(this)),
      m_letterANote(noticeLabel(QStringLiteral("AFIP/ARCA exige CUIT válido de 11 dígitos para emitir Factura A."),
                              QStringLiteral("invoiceLetterANote"), this,
                              QStringLiteral("background: %1; color: %2; border-radius: 8px;")
                                  .arg(kAmber50.name(), kOrange900.name()))),
      m_error(noticeLabel(QString(), QStringLiteral("invoiceError"), this,
                        QStringLiteral("background: %1; color: %2; font-weight: bold; font-size: 12px; "
                                       "border-radius: 8px;")
                            .arg(kRed50.name(), kRed700.name()))),
      m_busy(new QWidget(this)),
      m_cancel(cashButton(QStringLiteral("Cancelar"), QStringLiteral("invoiceCancel"), QStringLiteral("text"), this)),
      m_authorize(coloredButton(QStringLiteral("AUTORIZAR EN ARCA"), QStringLiteral("invoiceAuthorize"), kGreen800,
                                this))
{
    setObjectName(QStringLiteral("invoiceReceiptDialog"));
    setWindowTitle(QStringLiteral("Facturar Comprobante X en ARCA"));
    setModal(true);
    // Created without a parent; the scroll area takes ownership in setWidget() below.
    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setSpacing(10);

    auto *header = new QHBoxLayout;
    auto *bolt = new IconView(IconKind::Sparkles, 24, IconTone::Primary, this);
    bolt->setColor(kGreen800);
    header->addWidget(bolt);
    header->addWidget(cashLabel(QStringLiteral("Facturar Comprobante X en ARCA"), QStringLiteral("invoiceTitle"), this,
                                QStringLiteral("font-weight: bold; font-size: 18px;")),
                      1);
    body->addWidget(noticeLabel(QStringLiteral("Comprobante original: #") + QString::number(sale.id)
                                  + QStringLiteral(" | Total a facturar: $") + formatFixed(sale.total),
                              QStringLiteral("invoiceOriginal"), content,
                              QStringLiteral("background: %1; border-radius: 8px;")
                                  .arg(cssColor(withOpacity(kBlue700, 0.1)))));

    body->addWidget(cashLabel(QStringLiteral("Seleccioná el Tipo de Factura:"),
                              QStringLiteral("invoiceLetterHeading"), content,
                              QStringLiteral("font-weight: bold; font-size: 13px;")));
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    for (const QString &letter : {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("M")}) {
        QPushButton *segment = cashButton(QStringLiteral("Factura ") + letter, QStringLiteral("invoiceLetter") + letter,
                                          QStringLiteral("tonal"), content);
        segment->setCheckable(true);
        // setChecked() does not emit clicked, so marking the starting segment does not run
        // chooseLetter(); the call near the end of the constructor does that.
        segment->setChecked(letter == m_letter);
        segment->setStyleSheet(QStringLiteral("QPushButton { padding: 8px 12px; border: 1px solid %1; }"
                                              "QPushButton:checked { background: %2; color: %3; font-weight: bold; }")
                                   .arg(kGrey700.name(), kGreen50.name(), kGreen800.name()));
        m_letters->addButton(segment);
        connect(segment, &QPushButton::clicked, this, [this, letter] { chooseLetter(letter); });
        segments->addWidget(segment, 1);
    }
    m_letters->setExclusive(true);
    body->addLayout(segments);

    // With no clients the heading and the picker are left out, and the receiver is typed by hand.
    if (!clients.isEmpty()) {
        body->addWidget(cashLabel(QStringLiteral("Cargar datos de cliente existente:"),
                                  QStringLiteral("invoiceClientHeading"), content));
        auto *picker = new QComboBox(content);
        picker->setObjectName(QStringLiteral("invoiceClientPicker"));
        picker->setPlaceholderText(QStringLiteral("Seleccionar cliente registrado (opcional)"));
        picker->addItem(QStringLiteral("Ninguno (ingreso manual)"));
        for (const Client &client : clients)
            picker->addItem(client.name + QStringLiteral(" (") + client.documentNumber + QLatin1Char(')'));
        // Index -1 selects no entry, so the placeholder text is shown until the user picks one.
        picker->setCurrentIndex(-1);
        // Entry 0 is "Ninguno", which leaves the fields as they are. Clients follow from entry 1,
        // hence the shift by one: entry 3 reads m_clients.at(2). The picker must keep the order of
        // m_clients for this to hold.
        connect(picker, &QComboBox::activated, this, [this](int index) {
            if (index < 1)
                return;
            const Client &client = m_clients.at(index - 1);
            m_name->setText(client.name);
            m_document->setText(client.documentNumber);
            // An account type outside the list is still kept as the value to send, while the box
            // displays "Consumidor Final".
            m_vatCondition->choose(client.accountType);
        });
        body->addWidget(picker);
    }

    m_document->setObjectName(QStringLiteral("invoiceDocument"));
    m_document->setText(sale.clientDocument.value_or(QString()));
    // The hint only suggests a numeric on-screen keyboard; it does not filter what is typed, so
    // authorize() still has to strip hyphens.
    m_document->setInputMethodHints(Qt::ImhDigitsOnly);
    m_vatCondition->setObjectName(QStringLiteral("invoiceVatCondition"));
    auto *receiver = new QGridLayout;
    receiver->addWidget(m_documentLabel, 0, 0);
    receiver->addWidget(new QLabel(QStringLiteral("Condición de IVA"), content), 0, 1);
    receiver->addWidget(m_document, 1, 0);
    receiver->addWidget(m_vatCondition, 1, 1);
    body->addLayout(receiver);
    const QString name = sale.clientName.value_or(QString());
    m_name->setObjectName(QStringLiteral("invoiceName"));
    // A missing name and an empty one are treated alike: both start as "Consumidor Final".
    m_name->setText(name.isEmpty() ? kFinalConsumer : name);
    body->addWidget(new QLabel(QStringLiteral("Nombre / Razón Social del Cliente"), content));
    body->addWidget(m_name);
    body->addWidget(m_letterANote);
    m_error->hide();
    body->addWidget(m_error);
    auto *busyLayout = new QVBoxLayout(m_busy);
    busyLayout->addWidget(new ProgressSpinner(m_busy, 28), 0, Qt::AlignHCenter);
    busyLayout->addWidget(cashLabel(QStringLiteral("Conectando con ARCA y autorizando factura fiscal..."),
                                    QStringLiteral("invoiceBusyText"), m_busy),
                          0, Qt::AlignHCenter);
    m_busy->hide();
    body->addWidget(m_busy);
    body->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_authorize, &QPushButton::clicked, this, &InvoiceReceiptDialog::authorize);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_authorize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->addLayout(header);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // Brings label, placeholder, note and VAT condition in line with the starting letter; without
    // it the document label would be blank and the letter A note visible. As the starting letter
    // is B or C, a sale stored as "Responsable Inscripto" opens with "Consumidor Final".
    chooseLetter(m_letter);
    // The size is worked out from the parent, so without one the dialog keeps the size its layout
    // gives it. The width is fixed first, and resize() then reuses it while setting the height.
    if (parent) {
        setFixedWidth(int(dialogWidth(parent, 550)));
        resize(width(), 560);
    }
}

// Applies a letter to the rest of the form. It does not check the matching segment itself: a click
// has already done that, and the constructor checks the starting one.
void InvoiceReceiptDialog::chooseLetter(const QString &letter)
{
    m_letter = letter;
    // A forces "Responsable Inscripto". B and C undo that value but keep other conditions: going
    // from A to B gives "Consumidor Final", whereas "Exento" under B survives a change to C. M
    // leaves the condition untouched.
    if (letter == QLatin1String("A"))
        m_vatCondition->choose(kRegistered);
    else if (letter != QLatin1String("M") && m_vatCondition->value() == kRegistered)
        m_vatCondition->choose(kFinalConsumer);
    const bool a = letter == QLatin1String("A");
    m_documentLabel->setText(a ? QStringLiteral("CUIT (Obligatorio 11 dígitos)") : QStringLiteral("DNI / CUIT (Opcional)"));
    m_document->setPlaceholderText(a ? QStringLiteral("20334455667") : QStringLiteral("0 para Consumidor Final"));
    m_letterANote->setVisible(a);
}

// Validates the form, then hands it to the invoicing action together with the id of the existing
// sale. The dialog stays open until the result arrives.
void InvoiceReceiptDialog::authorize()
{
    // Hyphens go before the length is measured: "20-33445566-7" has 13 characters as typed and 11
    // afterwards.
    const QString document = m_document->text().remove(QLatin1Char('-')).trimmed();
    QString name = m_name->text().trimmed();
    const bool a = m_letter == QLatin1String("A");
    // The action gets a non-empty name in either case; the substitute depends on the letter.
    if (name.isEmpty())
        name = a ? QStringLiteral("Cliente Factura A") : kFinalConsumer;
    // Only letter A requires a document length. For B, C and M an empty document is passed on as
    // it is.
    if (a && document.size() != 11) {
        showError(
            QStringLiteral("Para Factura A debés ingresar un CUIT fiscal válido de 11 dígitos."));
        return;
    }
    // Disabling the buttons before the request starts keeps a second click from sending the same
    // sale again while the first is pending.
    setBusy(true);
    m_error->hide();
    whenDone(this, m_context.actions().invoiceExistingSale(document, name, m_vatCondition->value(), m_letter,
                                                                  m_sale.id), [this](const SaleResult &result) {
                       // Runs for success and failure alike, so that after an error the user can
                       // correct the data and try again.
                       setBusy(false);
                       if (!result.sale) {
                           showError(result.error);
                           return;
                       }
                       // Must be set by the time exec() returns, because
                       // openInvoiceReceiptDialog() dereferences it without a check.
                       m_invoiced = result.sale;
                       accept();
                   });
}

// The spinner panel and the two buttons change together, so the panel is visible exactly while
// both buttons are disabled.
void InvoiceReceiptDialog::setBusy(bool busy)
{
    m_busy->setVisible(busy);
    m_cancel->setEnabled(!busy);
    m_authorize->setEnabled(!busy);
}

// The message stays until the next attempt passes validation and hides it; changing the letter
// does not clear it.
void InvoiceReceiptDialog::showError(const QString &text)
{
    m_error->setText(text);
    m_error->show();
}

void openInvoiceReceiptDialog(QWidget *screen, const CashScreenContext &context, const Sale &sale)
{
    // Checked before the database is read, so a user without the permission gets the notice
    // whatever the profile holds.
    if (!context.hasPermission(QStringLiteral("billing.arca"))) {
        showNotice(screen, QStringLiteral("billingPermissionNotice"), IconKind::Lock, kRed700,
                   QStringLiteral("Permiso requerido"),
                   QStringLiteral("Tu usuario no tiene el permiso \"Facturación en ARCA\".\n\nSolicitale a un "
                                  "administrador que te lo asigne para poder emitir facturas fiscales."));
        return;
    }
    Database &db = context.treasury.database();
    const QList<Client> clients = clientCollection(db).query().all();
    const std::optional<BusinessProfile> profile = businessProfileCollection(db).get(kBusinessProfileId);
    // A profile that was never stored counts as billing not enabled. Past this point the optional
    // is known to be filled, which the later uses of *profile depend on.
    if (!profile || !profile->enableArcaBilling) {
        showNotice(
            screen, QStringLiteral("arcaNotEnabledNotice"), IconKind::Info, kAmber800,
            QStringLiteral("ARCA No Activado"),
            QStringLiteral(
                "Para emitir Facturas Fiscales en línea debés activar y configurar la Facturación "
                "Electrónica ARCA (AFIP) en el módulo de Ajustes."));
        return;
    }
    if (!screen)
        return;
    ModalDialog<InvoiceReceiptDialog> dialog(context, sale, *profile, clients, screen);
    // Cancelling ends here, with no refresh and no message.
    if (!dialog.exec())
        return;
    // Copied out of the dialog, since the callback and the later calls work with the invoiced sale
    // rather than the one passed in.
    const Sale invoiced = *dialog->invoiced();
    refreshCashViews(context.treasury);
    showSnackBar(screen,
                 QStringLiteral("✅ ¡Factura ") + invoiced.invoiceLetter.value_or(QString()) + QStringLiteral(" Nº ")
                     + QString::number(invoiced.invoiceNumber.value_or(0))
                     + QStringLiteral(" autorizada con éxito! CAE: ") + invoiced.cae.value_or(QString()),
                 SnackKind::Success);
    // The empty last argument passes no annulment callback, unlike ReceiptDetailDialog::print().
    // An empty error text means success, so only a non-empty one is shown.
    whenDone(screen, context.actions().showReceiptDialog(screen, *profile, invoiced, {}),
                   [screen](const QString &error) {
                       if (!error.isEmpty())
                           showSnackBar(screen, QStringLiteral("Error: ") + error, SnackKind::Error);
                   });
}
