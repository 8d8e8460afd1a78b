#include "CarrierSheetParts.h"

#include "logistics/CarriersState.h"
#include "logistics/ShippingCarrier.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

QLabel *carrierSectionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: #808080;"));
    return label;
}

CarrierHintBox::CarrierHintBox(Kind kind, const QString &text, QWidget *parent) : QFrame(parent)
{
    const bool warning = kind == Kind::Warning;
    const QColor color = warning ? QColor(0xFFA000) : QColor(0x1E88E5);
    setObjectName(warning ? QStringLiteral("carrierWarning")
                          : QStringLiteral("carrierInformation"));
    setStyleSheet(QStringLiteral(
                      "#%1 { background: rgba(%2,%3,%4,0.12); border: 1px solid rgba(%2,%3,%4,0.5);"
                      " border-radius: 8px; }")
                      .arg(objectName())
                      .arg(color.red())
                      .arg(color.green())
                      .arg(color.blue()));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    auto *icon = new IconView(warning ? IconKind::HelpOutline : IconKind::Info, 20);
    icon->setColor(color);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
}

CarrierMessageBox::CarrierMessageBox(bool withIcon, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("carrierMessage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    if (withIcon) {
        m_icon = new QLabel(this);
        layout->addWidget(m_icon, 0, Qt::AlignTop);
    }
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("carrierMessageText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text, 1);
    hide();
}

void CarrierMessageBox::show(bool success, const QString &message)
{
    m_success = success;
    m_text->setText(message);
    const QColor color = success ? QColor(0x2E7D32) : QColor(0xC62828);
    setStyleSheet(
        QStringLiteral("#carrierMessage { background: rgba(%1,%2,%3,0.12); border-radius: 8px; }"
                       " #carrierMessageText { color: %4; font-weight: bold; }")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.name()));
    if (m_icon)
        m_icon->setPixmap(
            coloredIcon(success ? IconKind::Check : IconKind::Close, color).pixmap(18, 18));
    setVisible(!message.isEmpty());
}

QString CarrierMessageBox::text() const
{
    return m_text->text();
}

CarrierSaveButton::CarrierSaveButton(const QString &label, const QString &busyLabel, bool withIcon,
                                     QWidget *parent)
    : QPushButton(label, parent), m_label(label), m_busyLabel(busyLabel), m_withIcon(withIcon)
{
    setProperty("variant", QStringLiteral("filled"));
    setMinimumHeight(44);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    m_spinner = new ProgressSpinner(this, 18);
    if (busyLabel.isEmpty())
        layout->addStretch();
    layout->addWidget(m_spinner, 0, Qt::AlignVCenter);
    layout->addStretch();
    setSaving(false);
}

void CarrierSaveButton::setSaving(bool saving)
{
    setEnabled(!saving);
    setText(saving ? m_busyLabel : m_label);
    setIcon(m_withIcon && !saving ? themedIcon(IconKind::Save, IconTone::OnPrimary) : QIcon());
    m_spinner->setVisible(saving);
}

void finishCarrierSave(QWidget *sheet, CarrierSaveButton *save, CarrierMessageBox *message,
                       const CarrierResult &result, std::chrono::milliseconds closeAfter,
                       std::function<void()> close)
{
    if (result.success)
        CarriersState::instance().invalidate();
    if (!sheet)
        return;
    save->setSaving(false);
    message->show(result.success, result.message);
    if (result.success)
        QTimer::singleShot(closeAfter, sheet, std::move(close));
}
