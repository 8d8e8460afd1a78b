/*
 * Builds the row of one cart line and fills it from a CartLine. The constructor lays out the
 * widgets once without line data; setLine then writes the texts, the amount and what is visible,
 * so one row can show one line after another. cartLineDetail makes the muted second line of text,
 * and a local helper makes the three alike icon buttons. Clicks leave as signals that carry no
 * line or index, so the receiver must know which line the row shows.
 */
#include "CartLineRow.h"

#include "pos/cart/PosTexts.h"
#include "ui/ElidedLabel.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *iconButton(IconKind icon, IconTone tone, const QString &name, const QString &hint,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, tone));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QString cartLineDetail(const CartLine &line)
{
    const QString amount = cartQuantityText(line.quantity) + QLatin1Char(' ')
                           + line.product.unitOfMeasure;
    // A gift returns here, before the price and the SKU are added, so the text of a free variant
    // holds no SKU. Without a promotion name the brackets hold "Promo": an amount of "1 u" gives
    // "1 u • Bonificación (Promo)".
    if (line.isBonus)
        return amount
               + QStringLiteral(" • Bonificación (%1)")
                     .arg(line.promotionName.value_or(QStringLiteral("Promo")));
    QString detail = amount + QStringLiteral(" x $") + shortestDecimalText(line.unitPrice);
    if (line.variant)
        detail += QStringLiteral(" • SKU: ") + line.variant->sku;
    return detail;
}

// Members are created in the order the header declares them, which m_badgeIcon needs because
// m_badge is its parent. The badge, the "GRATIS" label and the amount get their colours in
// setLine, so a new row needs one setLine call before it is complete.
CartLineRow::CartLineRow(QWidget *parent)
    : QFrame(parent),
      m_badge(new QFrame(this)),
      m_badgeIcon(new IconView(IconKind::Gift, 18, IconTone::Success, m_badge)),
      m_title(new QLabel(this)),
      m_free(new QLabel(QStringLiteral("GRATIS"), this)),
      m_detail(new ElidedLabel(QString(), this)),
      m_amount(new QLabel(this)),
      m_editQuantity(iconButton(IconKind::Scale, IconTone::Primary,
                                QStringLiteral("editQuantityButton"),
                                QStringLiteral("Editar Cantidad / Peso"), this)),
      m_editPrice(iconButton(IconKind::Edit, IconTone::Primary, QStringLiteral("editPriceButton"),
                             QStringLiteral("Editar Precio"), this)),
      m_remove(iconButton(IconKind::DeleteForever, IconTone::Error,
                          QStringLiteral("removeLineButton"), QStringLiteral("Quitar"), this))
{
    setProperty("card", true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 6, 6);
    row->setSpacing(8);

    m_badge->setFixedSize(32, 32);
    auto *badgeLayout = new QHBoxLayout(m_badge);
    badgeLayout->setContentsMargins(7, 7, 7, 7);
    badgeLayout->addWidget(m_badgeIcon);
    row->addWidget(m_badge);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    m_title->setObjectName(QStringLiteral("lineTitle"));
    m_title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // A long name wraps, so the variant at its end stays in sight.
    m_title->setWordWrap(true);
    // As plain text, a product name that holds "<b>" shows those characters; QLabel's automatic
    // detection could take it for markup.
    m_title->setTextFormat(Qt::PlainText);
    titleRow->addWidget(m_title, 1);
    m_free->setObjectName(QStringLiteral("lineFree"));
    titleRow->addWidget(m_free);
    texts->addLayout(titleRow);
    m_detail->setObjectName(QStringLiteral("lineDetail"));
    m_detail->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);

    m_amount->setObjectName(QStringLiteral("lineAmount"));
    row->addWidget(m_amount);
    row->addWidget(m_editQuantity);
    row->addWidget(m_editPrice);
    row->addWidget(m_remove);

    connect(m_editQuantity, &QToolButton::clicked, this, &CartLineRow::editQuantityRequested);
    connect(m_editPrice, &QToolButton::clicked, this, &CartLineRow::editPriceRequested);
    connect(m_remove, &QToolButton::clicked, this, &CartLineRow::removeRequested);
}

void CartLineRow::setLine(const CartLine &line, bool canEditPrice)
{
    // Style sheets are built again only when the row turns from sale to gift or back. m_isBonus
    // starts empty, and an empty optional differs from both true and false, so the first call sets
    // the colours whatever the line is.
    if (m_isBonus != line.isBonus) {
        m_isBonus = line.isBonus;
        const Theme &theme = appliedTheme();
        const QColor badgeColor = line.isBonus ? theme.success : theme.primary;
        m_badgeIcon->setKind(line.isBonus ? IconKind::Gift : IconKind::Variants);
        m_badgeIcon->setTone(line.isBonus ? IconTone::Success : IconTone::Primary);
        m_badge->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 16px; }")
                                   .arg(cssColor(withOpacity(badgeColor, 0.14))));
        m_free->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11px;")
                                  .arg(cssColor(theme.success)));
        m_amount->setStyleSheet(
            line.isBonus
                ? QStringLiteral("font-weight: bold; color: %1;").arg(cssColor(theme.success))
                : QStringLiteral("font-weight: bold;"));
    }
    // A plain sale line hides the badge, although the block above gave it the variant icon. A gift
    // of a variant shows the gift icon, because isBonus alone picks the kind.
    m_badge->setVisible(line.isBonus || line.variant);
    m_title->setText(cartLineName(line));
    m_free->setVisible(line.isBonus);
    m_detail->setFullText(cartLineDetail(line));
    m_amount->setText(moneyText(lineSubtotal(line)));
    m_editQuantity->setVisible(!line.isBonus);
    m_editPrice->setVisible(!line.isBonus && canEditPrice);
}
