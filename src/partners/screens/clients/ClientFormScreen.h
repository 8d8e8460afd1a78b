#pragma once

#include "data/Client.h"

#include <QWidget>

#include <functional>
#include <optional>

class AddressField;
class PartnersState;
class QComboBox;
class PartnerTextField;

// "Nuevo Cliente" / "Editar Cliente": the client's data over a copy of the given client. A
// save stores the copy (blank name or document refused, "Campo obligatorio"), reloads
// clientList, hands the stored client to saved() and closes; a failure keeps the form open
// with the typed values and the caller's client untouched.
class ClientFormScreen final : public QWidget
{
    Q_OBJECT

public:
    // The fixed choices, in their order; the first client's defaults are "Consumidor Final"
    // and "Ticket".
    static const QStringList &accountTypes();
    static const QStringList &invoiceTypes();

    ClientFormScreen(PartnersState &state, std::optional<Client> client, QWidget *parent = nullptr);

    void saveClientForm();

Q_SIGNALS:
    void saved(const Client &client);

private:
    PartnersState &m_state;
    std::optional<Client> m_client;
    PartnerTextField *m_name;
    PartnerTextField *m_document;
    QComboBox *m_accountType;
    QComboBox *m_invoiceType;
    PartnerTextField *m_phone;
    PartnerTextField *m_email;
    AddressField *m_address;
    PartnerTextField *m_zone;
};

// Opens the form as a window of its own over the screen. saved() hears the stored client;
// closed() runs when the window has gone, however it was left.
ClientFormScreen *openClientForm(PartnersState &state, std::optional<Client> client, QWidget *over,
                                 std::function<void(const Client &)> saved = {},
                                 std::function<void()> closed = {});
