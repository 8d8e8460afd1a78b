/*
 * Builds the card of one promotion from its data at that moment and passes the user's clicks to
 * the given actions. The card keeps no promotion and has no way to refresh, so a changed promotion
 * needs a new card. The helpers above the constructor supply the status colour, the round badge
 * and the icon buttons.
 */
#include "PromotionCard.h"

#include "pos/promotions/PromotionTexts.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor statusColor(PromotionStatus status)
{
    const Theme &theme = appliedTheme();
    switch (status) {
    case PromotionStatus::Active:
        return theme.success;
    case PromotionStatus::Expired:
        return theme.warning;
    case PromotionStatus::Inactive:
        // Shares the muted colour below with any value the switch does not name.
        break;
    }
    return theme.mutedText;
}

QLabel *badgeAvatar(const Promotion &promotion, QWidget *parent)
{
    auto *badge = new QLabel(promotionBadge(promotion), parent);
    badge->setObjectName(QStringLiteral("promotionBadge"));
    badge->setAlignment(Qt::AlignCenter);
    // The 44 px square with a radius of 22 px makes a circle.
    badge->setFixedSize(44, 44);
    const Theme &theme = appliedTheme();
    badge->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 22px; font-weight: bold;")
            .arg(theme.primary.lighter(theme.dark ? 60 : 175).name(), theme.primary.name()));
    return badge;
}

QToolButton *iconButton(IconKind icon, IconTone tone, const QString &name, const QString &hint,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, tone));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

PromotionCard::PromotionCard(const Promotion &promotion, const QString &scope, Actions actions,
                             QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("promotionCard_%1").arg(promotion.id));
    setProperty("card", true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 12, 12);
    layout->setSpacing(14);
    layout->addWidget(badgeAvatar(promotion, this));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(promotion.name, this);
    // The name is free text; as plain text, something like "<b>" in it is shown and not taken as
    // markup.
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    auto *rule = new QLabel(promotionRuleText(promotion), this);
    rule->setObjectName(QStringLiteral("promotionRule"));
    rule->setTextFormat(Qt::PlainText);
    rule->setProperty("textRole", QStringLiteral("muted"));
    auto *applies = new QLabel(scope, this);
    applies->setObjectName(QStringLiteral("promotionScope"));
    applies->setTextFormat(Qt::PlainText);
    applies->setWordWrap(true);
    // Worked out once against the present time. A promotion that expires while the card is shown
    // keeps its old status until the card is built again.
    const PromotionStatus status = promotionStatus(promotion, DateTime::now());
    auto *statusLabel = new QLabel(promotionStatusText(status), this);
    statusLabel->setObjectName(QStringLiteral("promotionStatus"));
    statusLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(statusColor(status).name()));
    texts->addWidget(name);
    texts->addWidget(rule);
    texts->addWidget(applies);
    texts->addWidget(statusLabel);
    layout->addLayout(texts, 1);

    auto *active = new QCheckBox(this);
    active->setObjectName(QStringLiteral("activeSwitch"));
    active->setToolTip(QStringLiteral("Activar / desactivar"));
    // Set before the connection below, otherwise showing an active promotion would already call
    // setActive(true).
    active->setChecked(promotion.isActive);
    // Copies just the one function it needs. toggled reports changes made by code as well as
    // clicks, and the test covers a card built without this action.
    connect(active, &QCheckBox::toggled, this, [setActive = actions.setActive](bool on) {
        if (setActive)
            setActive(on);
    });
    layout->addWidget(active);
    if (actions.edit) {
        QToolButton *edit = iconButton(IconKind::Settings, IconTone::Primary,
                                       QStringLiteral("editPromotion"), QStringLiteral("Editar"),
                                       this);
        connect(edit, &QToolButton::clicked, this, actions.edit);
        layout->addWidget(edit);
    }
    if (actions.remove) {
        QToolButton *remove = iconButton(IconKind::Close, IconTone::Error,
                                         QStringLiteral("deletePromotion"),
                                         QStringLiteral("Eliminar"), this);
        connect(remove, &QToolButton::clicked, this, actions.remove);
        layout->addWidget(remove);
    }
}
