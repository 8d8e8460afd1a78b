#include "AddCarrierSheet.h"

#include "CarrierKinds.h"
#include "CarrierSheetParts.h"

#include "ui/ThemeStyle.h"
#include "ui/DraggableSheet.h"
#include "ui/StyledTextField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

StyledTextField *field(const QString &label, IconKind icon, bool required, QWidget *parent,
                       StyledTextField::Keyboard keyboard = StyledTextField::Keyboard::Text,
                       bool secret = false)
{
    StyledTextField::Options options;
    options.label = label;
    options.icon = icon;
    options.required = required;
    options.keyboard = keyboard;
    options.secret = secret;
    return new StyledTextField(options, parent);
}

void styleChip(QPushButton *chip, const CarrierKind &kind, bool chosen)
{
    const QColor color = chosen ? kind.color : QColor(0x9E9E9E);
    chip->setIcon(coloredIcon(kind.icon, color));
    chip->setStyleSheet(
        chosen
            ? QStringLiteral(
                  "QPushButton { background: %1; border: 2px solid %2; border-radius: 16px;"
                  " padding: 6px 12px; font-weight: bold; color: %2; }")
                  .arg(cssColor(withOpacity(kind.color, 0.15)), kind.color.name())
            : QStringLiteral("QPushButton { background: rgba(158,158,158,0.12); border: 1px solid"
                             " rgba(158,158,158,0.4); border-radius: 16px; padding: 6px 12px;"
                             " color: #9E9E9E; }"));
}

} // namespace

AddCarrierSheet::AddCarrierSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addCarrierSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(IconKind::Add, 24, IconTone::Primary, this));
    auto *title = new QLabel(QStringLiteral("Agregar Carrier de Envío"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    heading->addWidget(title, 1);
    layout->addLayout(heading);

    layout->addWidget(carrierSectionLabel(QStringLiteral("Tipo de carrier"), this));
    auto *chips = new QHBoxLayout;
    for (const CarrierKind &kind : carrierProviderKinds()) {
        auto *chip = new QPushButton(kind.label, this);
        chip->setObjectName(QStringLiteral("kindChip_") + kind.kind);
        connect(chip, &QPushButton::clicked, this, [this, k = kind.kind] { chooseKind(k); });
        m_chips.insert(kind.kind, chip);
        chips->addWidget(chip);
    }
    chips->addStretch();
    layout->addLayout(chips);

    layout->addWidget(carrierSectionLabel(QStringLiteral("Nombre visible (opcional)"), this));
    m_displayName = field(QStringLiteral("Ej: Andreani Express"), IconKind::Badge, false, this);
    m_displayName->setObjectName(QStringLiteral("carrierDisplayName"));
    layout->addWidget(m_displayName);
    layout->addWidget(carrierSectionLabel(QStringLiteral("Tipo de servicio (opcional)"), this));
    m_serviceType = field(QStringLiteral("Ej: AND-ESTANDAR / EP"), IconKind::Truck, false, this);
    m_serviceType->setObjectName(QStringLiteral("carrierServiceType"));
    layout->addWidget(m_serviceType);

    // Every kind's block stays, hidden unless chosen, so each keeps what was typed in it.
    for (const CarrierKind &kind : carrierProviderKinds()) {
        QWidget *block = kindBlock(kind.kind);
        m_blocks.insert(kind.kind, block);
        layout->addWidget(block);
    }

    m_message = new CarrierMessageBox(true, this);
    layout->addWidget(m_message);
    m_save = new CarrierSaveButton(QStringLiteral("Guardar Carrier"),
                                   QStringLiteral("Guardando..."), true, this);
    m_save->setObjectName(QStringLiteral("saveCarrierButton"));
    connect(m_save, &QPushButton::clicked, this, [this] { saveNewCarrier(); });
    layout->addWidget(m_save);
    chooseKind(m_kind);
}

StyledTextField *AddCarrierSheet::addField(KindFields &block, const QString &key,
                                           StyledTextField *field)
{
    field->setObjectName(QStringLiteral("credential_") + key);
    block.fields.append({key, field});
    return field;
}

QWidget *AddCarrierSheet::kindBlock(const QString &kind)
{
    auto *block = new QWidget(this);
    block->setObjectName(QStringLiteral("kindBlock_") + kind);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    KindFields &fields = m_fields[kind];
    using Keyboard = StyledTextField::Keyboard;
    if (kind == QLatin1String("andreani")) {
        layout->addWidget(carrierSectionLabel(QStringLiteral("Credenciales Andreani"), block));
        layout->addWidget(new CarrierHintBox(
            CarrierHintBox::Kind::Warning,
            QStringLiteral("Obtené tus credenciales en developers.andreani.com"), block));
        layout->addWidget(
            addField(fields, QStringLiteral("usuario"),
                     field(QStringLiteral("Usuario Andreani"), IconKind::Person, true, block)));
        layout->addWidget(addField(fields, QStringLiteral("password"),
                                   field(QStringLiteral("Contraseña"), IconKind::Lock, true, block,
                                         Keyboard::Text, true)));
        layout->addWidget(
            addField(fields, QStringLiteral("contrato"),
                     field(QStringLiteral("N° de Contrato"), IconKind::Description, true, block)));
        StyledTextField *postcode = addField(fields, QStringLiteral("postal_origen"),
                                             field(QStringLiteral("Código Postal de Origen"),
                                                   IconKind::Pin, false, block, Keyboard::Number));
        postcode->setText(QStringLiteral("1706"));
        layout->addWidget(postcode);
    } else if (kind == QLatin1String("correo_argentino")) {
        layout->addWidget(
            carrierSectionLabel(QStringLiteral("Credenciales Correo Argentino"), block));
        layout->addWidget(new CarrierHintBox(
            CarrierHintBox::Kind::Warning,
            QStringLiteral("Obtené tus credenciales en api.correoargentino.com.ar"), block));
        layout->addWidget(
            addField(fields, QStringLiteral("username"),
                     field(QStringLiteral("Usuario"), IconKind::Person, true, block)));
        layout->addWidget(addField(fields, QStringLiteral("password"),
                                   field(QStringLiteral("Contraseña"), IconKind::Lock, true, block,
                                         Keyboard::Text, true)));
        layout->addWidget(
            addField(fields, QStringLiteral("account_number"),
                     field(QStringLiteral("N° de Cuenta"), IconKind::Description, true, block)));
    } else if (kind == QLatin1String("custom")) {
        layout->addWidget(
            carrierSectionLabel(QStringLiteral("Configuración Personalizada"), block));
        layout->addWidget(addField(fields, QStringLiteral("endpoint_url"),
                                   field(QStringLiteral("URL del Endpoint (https://...)"),
                                         IconKind::Globe, false, block, Keyboard::Url)));
        layout->addWidget(addField(fields, QStringLiteral("api_key"),
                                   field(QStringLiteral("API Key (opcional)"), IconKind::Lock,
                                         false, block, Keyboard::Text, true)));
    } else {
        layout->addWidget(new CarrierHintBox(
            CarrierHintBox::Kind::Information,
            QStringLiteral("El modo manual no requiere credenciales. Los envíos se "
                           "registran manualmente y el tracking se actualiza a mano."),
            block));
    }
    return block;
}

void AddCarrierSheet::chooseKind(const QString &kind)
{
    m_kind = carrierStyle(kind).kind;
    for (const CarrierKind &candidate : carrierProviderKinds())
        styleChip(m_chips.value(candidate.kind), candidate, candidate.kind == m_kind);
    for (auto block = m_blocks.cbegin(); block != m_blocks.cend(); ++block)
        block.value()->setVisible(block.key() == m_kind);
}

QCoro::Task<> AddCarrierSheet::saveNewCarrier()
{
    const QString kind = m_kind;
    const KindFields &block = m_fields[kind];
    bool valid = true;
    for (const auto &entry : block.fields)
        valid = !entry.second->validate() && valid;
    if (!valid)
        co_return;
    m_save->setSaving(true);
    m_message->show(false, QString());

    QString displayName = m_displayName->text().trimmed();
    if (displayName.isEmpty())
        displayName = carrierStyle(kind).label;
    const QString serviceType = m_serviceType->text().trimmed();
    CarrierCredentials credentials;
    for (const auto &entry : block.fields) {
        // Passwords go as typed: a space may be part of one.
        const QString text = entry.first == QLatin1String("password")
                                 ? entry.second->text()
                                 : entry.second->text().trimmed();
        credentials.append({entry.first, text});
    }

    QPointer<AddCarrierSheet> self(this);
    const CarrierResult result = co_await ShippingApiService().addCarrier(kind, displayName,
                                                                          serviceType, credentials);
    const std::chrono::milliseconds closeAfter(1200);
    finishCarrierSave(self, self ? m_save : nullptr, self ? m_message : nullptr, result, closeAfter,
                      [self] { Q_EMIT self->finished(); });
}

AddCarrierSheet *openAddCarrierSheet(QWidget *context)
{
    auto *sheet = new DraggableSheet(context, 0.85);
    auto *body = new AddCarrierSheet(sheet);
    sheet->setContent(body);
    QObject::connect(body, &AddCarrierSheet::finished, sheet, &DraggableSheet::dismiss);
    return body;
}
