/*
 * Builds the form for creating or editing a client and writes the result through PartnersState.
 * The constructor fills the fields from the given client or from defaults. saveClientForm()
 * validates, copies the fields onto a working copy and stores it; once that succeeds it
 * invalidates the list, emits saved() and closes. Errors in storing become a snack bar and leave
 * the form open. openClientForm() is the way to show it as a separate window that deletes itself
 * on closing.
 */
#include "ClientFormScreen.h"

#include "partners/clients/PartnersState.h"
#include "partners/screens/AddressField.h"
#include "partners/screens/PartnerTextField.h"

#include "data/storage/DatabaseError.h"
#include "pos/cart/AllClients.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A drop-down of the fixed choices that shows a stored value outside them as one more entry,
// so that it is written back unless another is chosen.
QComboBox *choiceBox(const QStringList &choices, const QString &current, const QString &objectName,
                     QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(choices);
    if (!choices.contains(current))
        box->addItem(current);
    // The entry has to exist before this call: on a box that is not editable, setCurrentText()
    // selects a matching entry and otherwise changes nothing. A stored value outside the four
    // choices thus becomes a fifth entry and is selected.
    box->setCurrentText(current);
    return box;
}

QWidget *labelled(const QString &label, QWidget *field, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *title = new QLabel(label, box);
    title->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(title);
    // Adding the field to this layout makes the new box its parent, whatever parent it was created
    // with.
    layout->addWidget(field);
    return box;
}

} // namespace

const QStringList &ClientFormScreen::accountTypes()
{
    // The constructor takes a new client's default from the first place of this list, so
    // reordering it changes that default.
    static const QStringList types = {QStringLiteral("Consumidor Final"),
                                      QStringLiteral("Responsable Inscripto"),
                                      QStringLiteral("Monotributista"), QStringLiteral("Exento")};
    return types;
}

const QStringList &ClientFormScreen::invoiceTypes()
{
    // Here the default is the last entry, so a type appended at the end would become the default
    // for new clients.
    static const QStringList types = {QStringLiteral("Factura A"), QStringLiteral("Factura B"),
                                      QStringLiteral("Factura C"), QStringLiteral("Ticket")};
    return types;
}

// An empty optional means a new client. The state is held by reference and has to outlive the
// form.
ClientFormScreen::ClientFormScreen(PartnersState &state, std::optional<Client> client,
                                   QWidget *parent)
    : QWidget(parent), m_state(state), m_client(std::move(client))
{
    setObjectName(QStringLiteral("clientFormScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    // For a new client this is a default Client, used just to fill the fields; saveClientForm()
    // starts from initClient() instead.
    const Client shown = m_client.value_or(Client{});
    const QString title = m_client ? QStringLiteral("Editar Cliente")
                                   : QStringLiteral("Nuevo Cliente");
    setWindowTitle(title);

    auto *bar = new TopBar(title, this);
    connect(bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")), &QToolButton::clicked,
            this, &QWidget::close);

    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);
    // The true after the text marks the field as required. The name and the document are the two
    // fields that can stop a save.
    m_name = new PartnerTextField(QStringLiteral("Nombre o Razón Social"),
                                  QStringLiteral("clientName"), shown.name, true, body);
    m_document = new PartnerTextField(QStringLiteral("DNI o CUIT"),
                                      QStringLiteral("clientDocument"), shown.documentNumber, true,
                                      body);
    column->addWidget(m_name);
    column->addWidget(m_document);

    // An existing client keeps its stored value even if it is empty, while a new one starts from
    // the list and not from the default Client.
    m_accountType = choiceBox(accountTypes(), m_client ? shown.accountType : accountTypes().first(),
                              QStringLiteral("clientAccountType"), body);
    m_invoiceType = choiceBox(invoiceTypes(),
                              m_client ? shown.defaultInvoiceType : invoiceTypes().last(),
                              QStringLiteral("clientInvoiceType"), body);
    auto *choices = new QHBoxLayout;
    choices->setSpacing(16);
    choices->addWidget(labelled(QStringLiteral("Condición Fiscal"), m_accountType, body), 1);
    choices->addWidget(labelled(QStringLiteral("Tipo de Comprobante Default"), m_invoiceType, body),
                       1);
    column->addLayout(choices);

    m_phone = new PartnerTextField(QStringLiteral("Teléfono"), QStringLiteral("clientPhone"),
                                   shown.phone.value_or(QString()), false, body);
    m_email = new PartnerTextField(QStringLiteral("Correo Electrónico"),
                                   QStringLiteral("clientEmail"), shown.email.value_or(QString()),
                                   false, body);
    column->addWidget(m_phone);
    column->addWidget(m_email);
    m_address = new AddressField(state.addressSearch(), shown.address.value_or(QString()), body);
    column->addWidget(m_address);
    m_zone = new PartnerTextField(QStringLiteral("Zona de Reparto (Opcional)"),
                                  QStringLiteral("clientZone"), shown.zone.value_or(QString()),
                                  false, body);
    column->addWidget(m_zone);

    auto *save = new QPushButton(themedIcon(IconKind::Save, IconTone::OnPrimary),
                                 QStringLiteral("GUARDAR CLIENTE"), body);
    save->setObjectName(QStringLiteral("saveClient"));
    save->setProperty("variant", QStringLiteral("filled"));
    save->setMinimumHeight(48);
    connect(save, &QPushButton::clicked, this, &ClientFormScreen::saveClientForm);
    column->addWidget(save);
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the body and, being resizable, stretches it to its own
    // width.
    scroll->setWidget(body);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll, 1);
}

void ClientFormScreen::saveClientForm()
{
    // The name is validated into a variable first and the document on the left of the ||, so both
    // checks run and both messages can show in one attempt.
    const bool nameGiven = m_name->validate();
    if (!m_document->validate() || !nameGiven)
        return;
    // What the form does not show, such as the balance, is carried over from the client being
    // edited. The argument of value_or() is evaluated either way, so initClient() runs on an edit
    // too and its result is dropped.
    Client client = m_client.value_or(initClient());
    client.name = m_name->text().trimmed();
    client.documentNumber = m_document->text().trimmed();
    // A field left blank is stored as a present but empty string, not as an absent value, also
    // when the client had none before.
    client.address = m_address->address().trimmed();
    client.zone = m_zone->text().trimmed();
    client.phone = m_phone->text().trimmed();
    client.email = m_email->text().trimmed();
    client.accountType = m_accountType->currentText();
    client.defaultInvoiceType = m_invoiceType->currentText();
    // Nothing in the form or the list has changed up to here, so each handler just reports and
    // returns, and the user can correct the values and save again.
    try {
        m_state.clients().saveClient(client);
    } catch (const UniqueViolation &error) {
        // The index that was violated tells a repeated document number, which the user can
        // correct, from other conflicts, which show the database's message.
        showSnackBar(this,
                     error.index() == kClientDocumentIndex
                         ? QStringLiteral("Error: Verificá que el DNI/CUIT no esté repetido.")
                         : QStringLiteral("No se pudo guardar el cliente: ") + error.message(),
                     SnackKind::Error);
        return;
    } catch (const DatabaseError &error) {
        showSnackBar(this, QStringLiteral("No se pudo guardar el cliente: ") + error.message(),
                     SnackKind::Error);
        return;
    } catch (const MessageError &refusal) {
        showSnackBar(this, refusal.message(), SnackKind::Error);
        return;
    }
    // This runs after a successful save. Keeping the stored client in m_client makes a further
    // save from this form start from it.
    m_state.clientList().invalidate();
    m_client = client;
    Q_EMIT saved(client);
    // The message stays on the window the form came from.
    showSnackBar(parentWidget() ? parentWidget() : this,
                 QStringLiteral("¡Cliente guardado exitosamente!"), SnackKind::Success);
    // Closing comes last because openClientForm() sets WA_DeleteOnClose, which has the form
    // deleted after it closes.
    close();
}

ClientFormScreen *openClientForm(PartnersState &state, std::optional<Client> client, QWidget *over,
                                 std::function<void(const Client &)> saved,
                                 std::function<void()> closed)
{
    // The parent is the top-level window of the given widget, so the form is destroyed with it.
    // Without such a widget the form has no parent, and closing it is what frees it.
    auto *form = new ClientFormScreen(state, std::move(client), over ? over->window() : nullptr);
    // A widget with a parent would otherwise be embedded in it; the flag makes it a window while
    // the parent keeps owning it.
    form->setWindowFlag(Qt::Window);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The form is as large as the window behind it, up to 720 by 900: a window of 1280 by 700
    // gives 720 by 700.
    if (over)
        form->resize(over->window()->size().boundedTo(QSize(720, 900)));
    if (saved)
        QObject::connect(form, &ClientFormScreen::saved, form, saved);
    // destroyed comes from the QObject destructor, so it follows a save, a cancel and the parent's
    // deletion alike. By then the form's own members are gone. The lambda holds its own copy of
    // the callback, and whatever that refers to must still exist at that moment.
    if (closed)
        QObject::connect(form, &QObject::destroyed, [closed] { closed(); });
    form->show();
    // The form deletes itself after closing, so a caller that keeps this pointer needs a guard
    // such as QPointer.
    return form;
}
