#include "CarrierCard.h"

#include "CarrierKinds.h"
#include "EditCarrierSheet.h"
#include "logistics/CarriersState.h"
#include "logistics/ShippingApiService.h"

#include "ui/ConfirmDialog.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A small rounded text in the colour on a light tint of it.
QLabel *carrierTag(const QString &text, const QColor &color, QWidget *parent)
{
    auto *tag = new QLabel(text, parent);
    tag->setTextFormat(Qt::PlainText);
    tag->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 2px 8px;"
                       " font-size: 11px; }")
            .arg(color.name(), cssColor(withOpacity(color, 0.12))));
    return tag;
}

} // namespace

CarrierStatusChip::CarrierStatusChip(bool active, QWidget *parent)
    : QPushButton(active ? QStringLiteral("● Activo") : QStringLiteral("○ En Pausa"), parent)
{
    setObjectName(QStringLiteral("carrierStatusChip"));
    const QColor color = active ? QColor(0x4CAF50) : QColor(0xF44336);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 12px;"
                       " padding: 4px 12px; font-weight: bold; }")
            .arg(color.name(), cssColor(withOpacity(color, 0.14))));
}

CarrierCard::CarrierCard(ShippingCarrier carrier, bool mayManage, QWidget *parent)
    : QFrame(parent), m_carrier(std::move(carrier))
{
    setObjectName(QStringLiteral("carrierCard_%1").arg(m_carrier.id));
    setProperty("card", true);
    setAttribute(Qt::WA_StyledBackground);
    const CarrierKind &style = carrierStyle(m_carrier.providerName);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 12, 14);
    layout->setSpacing(14);

    auto *badge = new QFrame(this);
    badge->setFixedSize(48, 48);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                             .arg(cssColor(withOpacity(style.color, 0.14))));
    auto *badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new IconView(style.icon, 26, IconTone::Text, badge);
    icon->setColor(style.color);
    badgeLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(badge);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *name = new QLabel(m_carrier.displayName, this);
    name->setObjectName(QStringLiteral("carrierName"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    texts->addWidget(name);
    auto *tags = new QHBoxLayout;
    tags->addWidget(carrierTag(m_carrier.providerName, style.color, this));
    if (!m_carrier.defaultServiceType.isEmpty())
        tags->addWidget(carrierTag(m_carrier.defaultServiceType, QColor(0x757575), this));
    tags->addStretch();
    texts->addLayout(tags);
    layout->addLayout(texts, 1);

    auto *chip = new CarrierStatusChip(m_carrier.isActive, this);
    chip->setEnabled(mayManage);
    connect(chip, &QPushButton::clicked, this, [this] { toggleCarrierFromCard(); });
    layout->addWidget(chip);

    if (!mayManage)
        return;
    m_menu = new QToolButton(this);
    m_menu->setObjectName(QStringLiteral("carrierMenu"));
    m_menu->setText(QStringLiteral("⋮"));
    m_menu->setAutoRaise(true);
    m_menu->setPopupMode(QToolButton::InstantPopup);
    m_menu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto *menu = new QMenu(m_menu);
    QAction *edit = menu->addAction(themedIcon(IconKind::Edit),
                                    QStringLiteral("Editar Configuración"));
    edit->setObjectName(QStringLiteral("edit"));
    connect(edit, &QAction::triggered, this, [this] { openEditCarrierSheet(this, m_carrier); });
    QAction *toggle = m_carrier.isActive
                          ? menu->addAction(coloredIcon(IconKind::Lock, QColor(0xFB8C00)),
                                            QStringLiteral("Pausar Carrier"))
                          : menu->addAction(coloredIcon(IconKind::ArrowForward, QColor(0x43A047)),
                                            QStringLiteral("Activar Carrier"));
    toggle->setObjectName(QStringLiteral("toggle"));
    connect(toggle, &QAction::triggered, this, [this] { toggleCarrierFromCard(); });
    menu->addSeparator();
    QAction *remove = menu->addAction(coloredIcon(IconKind::DeleteForever, QColor(0xE53935)),
                                      QStringLiteral("Eliminar"));
    remove->setObjectName(QStringLiteral("delete"));
    connect(remove, &QAction::triggered, this, [this] { confirmDeleteCarrier(); });
    m_menu->setMenu(menu);
    layout->addWidget(m_menu);
}

void CarrierCard::showResult(const CarrierResult &result)
{
    showSnackBar(this, result.message, result.success ? SnackKind::Success : SnackKind::Error);
}

QCoro::Task<> CarrierCard::toggleCarrierFromCard()
{
    QPointer<CarrierCard> self(this);
    const qint64 id = m_carrier.id;
    const bool target = !m_carrier.isActive;
    const CarrierResult result = co_await ShippingApiService().toggleCarrier(id, target);
    if (self)
        showResult(result);
    if (result.success)
        CarriersState::instance().invalidate();
}

QCoro::Task<> CarrierCard::confirmDeleteCarrier()
{
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Eliminar Carrier"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Eliminar"),
                                      IconKind::DeleteForever, IconTone::Error);
    dialog->setObjectName(QStringLiteral("deleteCarrierDialog"));
    dialog->addText(QStringLiteral("¿Estás seguro de que deseás eliminar \"")
                    + m_carrier.displayName
                    + QStringLiteral("\"?\n\nEsta acción no se puede deshacer."));
    dialog->confirmButton()->setObjectName(QStringLiteral("confirmDelete"));
    dialog->confirmButton()->setStyleSheet(
        QStringLiteral("QPushButton { background: #E53935; color: white; }"));
    if (!dialog.exec())
        co_return;
    QPointer<CarrierCard> self(this);
    const qint64 id = m_carrier.id;
    const CarrierResult result = co_await ShippingApiService().deleteCarrier(id);
    if (self)
        showResult(result);
    if (result.success)
        CarriersState::instance().invalidate();
}
