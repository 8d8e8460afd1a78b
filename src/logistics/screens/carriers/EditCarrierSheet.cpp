#include "EditCarrierSheet.h"

#include "CarrierSheetParts.h"
#include "logistics/ShippingApiService.h"

#include "ui/DraggableSheet.h"
#include "ui/Icons.h"
#include "ui/ToggleSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct CredentialField
{
    const char *key;
    QString label;
    bool secret;
    bool required;
};

// The credential fields of the edit sheet by kind; none for "manual" and unknown kinds.
QList<CredentialField> credentialFields(const QString &kind)
{
    if (kind == QLatin1String("andreani"))
        return {{"usuario", QStringLiteral("Usuario Andreani *"), false, true},
                {"password", QStringLiteral("Contraseña *"), true, true},
                {"contrato", QStringLiteral("Número de Contrato *"), false, true},
                {"postal_origen", QStringLiteral("Código Postal de Origen"), false, false}};
    if (kind == QLatin1String("correo_argentino"))
        return {{"username", QStringLiteral("Usuario MiCorreo *"), false, true},
                {"password", QStringLiteral("Contraseña MiCorreo *"), true, true},
                {"account_number", QStringLiteral("Número de Cuenta Cliente *"), false, true}};
    if (kind == QLatin1String("custom"))
        return {{"endpoint_url", QStringLiteral("URL Endpoint API *"), false, true},
                {"api_key", QStringLiteral("API Key / Token Secreto *"), true, true}};
    return {};
}

QLabel *secondaryLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("textRole", QStringLiteral("muted"));
    label->setWordWrap(true);
    return label;
}

} // namespace

EditCarrierSheet::EditCarrierSheet(ShippingCarrier carrier, QWidget *parent)
    : QWidget(parent), m_carrier(std::move(carrier))
{
    setObjectName(QStringLiteral("editCarrierSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(IconKind::Edit, 22, IconTone::Primary, this));
    auto *title = new QLabel(QStringLiteral("Editar ") + m_carrier.displayName, this);
    title->setObjectName(QStringLiteral("editCarrierTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setProperty("textRole", QStringLiteral("title"));
    heading->addWidget(title, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeEditCarrier"));
    close->setIcon(themedIcon(IconKind::Close));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &EditCarrierSheet::finished);
    heading->addWidget(close);
    layout->addLayout(heading);

    m_displayName = addField(layout, this, QStringLiteral("display_name"),
                             QStringLiteral("Nombre visible en POS / Tienda *"), false, true);
    m_displayName.edit->setText(m_carrier.displayName);
    m_serviceType = addField(layout, this, QStringLiteral("default_service_type"),
                             QStringLiteral("Tipo de servicio predeterminado"), false, false);
    m_serviceType.edit->setText(m_carrier.defaultServiceType);
    m_serviceType.edit->setPlaceholderText(QStringLiteral("Ej: Estándar Domicilio / Sucursal"));

    auto *activeRow = new QHBoxLayout;
    auto *activeTexts = new QVBoxLayout;
    activeTexts->addWidget(new QLabel(QStringLiteral("Carrier Activo para envíos"), this));
    activeTexts->addWidget(secondaryLine(
        QStringLiteral("Si está pausado, no se ofrecerá al despachar pedidos"), this));
    activeRow->addLayout(activeTexts, 1);
    m_active = new ToggleSwitch(this);
    m_active->setObjectName(QStringLiteral("carrierActiveSwitch"));
    m_active->setChecked(m_carrier.isActive);
    activeRow->addWidget(m_active);
    layout->addLayout(activeRow);

    auto *divider = new QFrame(this);
    divider->setProperty("divider", true);
    divider->setFixedHeight(1);
    layout->addWidget(divider);
    m_renewCredentials = new QCheckBox(QStringLiteral("Actualizar Credenciales de Conexión"), this);
    m_renewCredentials->setObjectName(QStringLiteral("renewCredentials"));
    layout->addWidget(m_renewCredentials);
    layout->addWidget(secondaryLine(
        QStringLiteral("Marcá esta casilla si cambiaste la API Key, usuario o contrato"), this));

    m_credentialsBlock = new QWidget(this);
    auto *credentials = new QVBoxLayout(m_credentialsBlock);
    credentials->setContentsMargins(0, 0, 0, 0);
    for (const CredentialField &field : credentialFields(m_carrier.providerName.toLower())) {
        m_credentials.append(addField(credentials, m_credentialsBlock,
                                      QString::fromLatin1(field.key), field.label, field.secret,
                                      field.required));
    }
    m_credentialsBlock->setVisible(false);
    connect(m_renewCredentials, &QCheckBox::toggled, m_credentialsBlock, &QWidget::setVisible);
    layout->addWidget(m_credentialsBlock);

    m_message = new CarrierMessageBox(false, this);
    layout->addWidget(m_message);
    m_save = new CarrierSaveButton(QStringLiteral("Guardar Cambios"), QString(), false, this);
    m_save->setObjectName(QStringLiteral("saveCarrierChanges"));
    connect(m_save, &QPushButton::clicked, this, [this] { saveCarrierChanges(); });
    layout->addWidget(m_save);
}

EditCarrierSheet::Field EditCarrierSheet::addField(QLayout *layout, QWidget *parent,
                                                   const QString &key, const QString &label,
                                                   bool secret, bool required)
{
    Field field{key, new QLabel(label, parent), new QLineEdit(parent),
                new QLabel(QStringLiteral("Requerido"), parent)};
    field.edit->setObjectName(QStringLiteral("edit_") + key);
    if (secret)
        field.edit->setEchoMode(QLineEdit::Password);
    field.error->setProperty("textRole", QStringLiteral("error"));
    field.error->setVisible(false);
    layout->addWidget(field.caption);
    layout->addWidget(field.edit);
    layout->addWidget(field.error);
    if (required)
        m_required.append(field);
    return field;
}

bool EditCarrierSheet::validate()
{
    bool valid = true;
    for (const Field &field : std::as_const(m_required)) {
        const bool checked = field.key == QLatin1String("display_name")
                             || m_renewCredentials->isChecked();
        const bool missing = checked && field.edit->text().trimmed().isEmpty();
        field.error->setVisible(missing);
        valid = valid && !missing;
    }
    return valid;
}

QCoro::Task<> EditCarrierSheet::saveCarrierChanges()
{
    if (!validate())
        co_return;
    m_save->setSaving(true);
    m_message->show(false, QString());

    std::optional<CarrierCredentials> credentials;
    if (m_renewCredentials->isChecked()) {
        credentials.emplace();
        for (const Field &field : std::as_const(m_credentials)) {
            // Passwords go as typed: a space may be part of one.
            const QString text = field.key == QLatin1String("password")
                                     ? field.edit->text()
                                     : field.edit->text().trimmed();
            credentials->append({field.key, text});
        }
    }
    const qint64 id = m_carrier.id;
    const QString displayName = m_displayName.edit->text().trimmed();
    const QString serviceType = m_serviceType.edit->text().trimmed();
    const bool active = m_active->isChecked();

    QPointer<EditCarrierSheet> self(this);
    const CarrierResult result = co_await ShippingApiService().updateCarrier(
        id, displayName, serviceType, active, credentials);
    const std::chrono::milliseconds closeAfter(1000);
    finishCarrierSave(self, self ? m_save : nullptr, self ? m_message : nullptr, result, closeAfter,
                      [self] { Q_EMIT self->finished(); });
}

EditCarrierSheet *openEditCarrierSheet(QWidget *context, const ShippingCarrier &carrier)
{
    auto *sheet = new DraggableSheet(context, 0.80);
    auto *body = new EditCarrierSheet(carrier, sheet);
    sheet->setContent(body);
    QObject::connect(body, &EditCarrierSheet::finished, sheet, &DraggableSheet::dismiss);
    return body;
}
