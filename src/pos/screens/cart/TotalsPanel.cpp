/*
 * Draws the foot of the cart from what showCart is given: the cart lines, the applied promotions
 * and the discount. The constructor builds the fixed widgets once and leaves the figures blank, so
 * showCart has to run before the panel has amounts to show. Each showCart call throws the
 * promotion rows away and builds them anew, while the other labels only get new text and
 * visibility. The panel keeps no copy of the cart. A click on a gift button leaves as
 * giveBonusRequested, and the row changes only when showCart runs again.
 */
#include "TotalsPanel.h"

#include "ui/ElidedLabel.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Puts the minus sign in front itself, so the discount is passed as a positive amount. A discount
// of 0 would still get the sign; showCart hides the labels in that case.
QString discountText(double discount)
{
    return QStringLiteral("-") + moneyText(discount);
}

// The colour is written into the text when this is called, so a label keeps the success colour of
// that moment until its style sheet is set again.
QString greenBold()
{
    return QStringLiteral("color: %1; font-weight: bold;").arg(cssColor(appliedTheme().success));
}

// A row of a caption and its amount, right-aligned.
QWidget *figureRow(const QString &caption, QLabel *value, const QString &name, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, row));
    layout->addStretch();
    // Adding the label to the layout makes the row its parent, even though it was created on the
    // panel. Hiding the row therefore hides caption and amount together.
    layout->addWidget(value);
    return row;
}

// Looks for a line marked as a bonus, not just for the product: a cart with product 7 as an
// ordinary sale gives false, and true once a bonus line of product 7 is added. The quantity on the
// line plays no part.
bool cartHoldsGiftOf(const QList<CartLine> &lines, qint64 productId)
{
    return std::any_of(lines.begin(), lines.end(), [productId](const CartLine &line) {
        return line.isBonus && line.product.id == productId;
    });
}

} // namespace

// The promotion labels take m_promotions as their parent, so it must stay declared before them.
// m_promotionRows starts without a parent and gets one when it is added to the box. The two row
// widgets are set in the body, once their value labels exist.
TotalsPanel::TotalsPanel(QWidget *parent)
    : QFrame(parent),
      m_promotions(new QFrame(this)),
      m_promotionsTitle(new QLabel(m_promotions)),
      m_promotionsDiscount(new QLabel(m_promotions)),
      m_promotionRows(new QVBoxLayout),
      m_subtotal(new QLabel(this)),
      m_discount(new QLabel(this)),
      m_total(new QLabel(this)),
      m_cancel(new QPushButton(QStringLiteral("Cancelar"), this)),
      m_quote(new QPushButton(QStringLiteral("Presupuesto"), this)),
      m_checkout(new QPushButton(QStringLiteral("COBRAR"), this))
{
    setObjectName(QStringLiteral("totalsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(8);

    m_promotions->setObjectName(QStringLiteral("promotionsBox"));
    // The rule names the box by its object name because QLabel is a QFrame too: a plain QFrame
    // selector would draw the border around each label inside. The object name must match the
    // selector.
    m_promotions->setStyleSheet(
        QStringLiteral("QFrame#promotionsBox { border: 1px solid %1; border-radius: 10px; }")
            .arg(cssColor(withOpacity(appliedTheme().success, 0.5))));
    auto *box = new QVBoxLayout(m_promotions);
    box->setContentsMargins(12, 8, 12, 8);
    box->setSpacing(4);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new IconView(IconKind::PriceTag, 18, IconTone::Success, m_promotions));
    m_promotionsTitle->setObjectName(QStringLiteral("promotionsTitle"));
    m_promotionsTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    heading->addWidget(m_promotionsTitle);
    heading->addStretch();
    m_promotionsDiscount->setObjectName(QStringLiteral("promotionsDiscount"));
    m_promotionsDiscount->setStyleSheet(greenBold());
    heading->addWidget(m_promotionsDiscount);
    box->addLayout(heading);
    m_promotionRows->setSpacing(2);
    box->addLayout(m_promotionRows);
    layout->addWidget(m_promotions);

    m_subtotal->setObjectName(QStringLiteral("subtotalValue"));
    m_subtotal->setProperty("textRole", QStringLiteral("muted"));
    m_subtotalRow = figureRow(QStringLiteral("Subtotal:"), m_subtotal,
                              QStringLiteral("subtotalRow"), this);
    layout->addWidget(m_subtotalRow);
    m_discount->setObjectName(QStringLiteral("discountValue"));
    m_discount->setStyleSheet(greenBold());
    m_discountRow = figureRow(QStringLiteral("Descuento Promos:"), m_discount,
                              QStringLiteral("discountRow"), this);
    layout->addWidget(m_discountRow);

    auto *totalRow = new QHBoxLayout;
    auto *totalCaption = new QLabel(QStringLiteral("TOTAL:"), this);
    totalCaption->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    totalRow->addWidget(totalCaption);
    totalRow->addStretch();
    m_total->setObjectName(QStringLiteral("totalValue"));
    m_total->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 26px;"));
    totalRow->addWidget(m_total);
    layout->addLayout(totalRow);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_cancel->setObjectName(QStringLiteral("cancelCartButton"));
    m_cancel->setProperty("variant", QStringLiteral("text"));
    m_quote->setObjectName(QStringLiteral("quoteButton"));
    m_quote->setProperty("variant", QStringLiteral("tonal"));
    m_checkout->setObjectName(QStringLiteral("checkoutButton"));
    m_checkout->setProperty("variant", QStringLiteral("filled"));
    m_checkout->setStyleSheet(QStringLiteral("font-weight: bold;"));
    for (QPushButton *button : {m_cancel, m_quote, m_checkout})
        button->setMinimumHeight(44);
    // The stretch factors share the width 1:1:2, so the checkout button gets about half of the row
    // as long as the captions fit.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_quote, 1);
    buttons->addWidget(m_checkout, 2);
    layout->addLayout(buttons);
}

void TotalsPanel::showCart(const QList<CartLine> &lines, const QList<AppliedPromotion> &applied,
                           double discount)
{
    // A row may hold the button being clicked: it leaves the panel now and goes later.
    while (QLayoutItem *item = m_promotionRows->takeAt(0)) {
        // takeAt gives up the layout item but leaves its widget a child of the box, so both need
        // removing. Deleting the widget at once could destroy a button whose clicked signal is
        // still running, if giveBonusRequested leads back here; deleteLater waits for the event
        // loop. Only widgets are added to this layout, so widget() is not null.
        item->widget()->setParent(nullptr);
        item->widget()->deleteLater();
        delete item;
    }
    // The box depends on the list and the amount on the discount, so a promotion that brings a
    // gift and a discount of 0 shows its row without an amount in the heading.
    m_promotions->setVisible(!applied.isEmpty());
    m_promotionsTitle->setText(QStringLiteral("Promociones Aplicadas (%1)").arg(applied.size()));
    m_promotionsDiscount->setVisible(discount > 0);
    m_promotionsDiscount->setText(discountText(discount));
    for (int i = 0; i < applied.size(); ++i)
        m_promotionRows->addWidget(promotionRow(applied.at(i), i, lines));

    m_subtotalRow->setVisible(discount > 0);
    m_discountRow->setVisible(discount > 0);
    m_subtotal->setText(moneyText(cartSubtotal(lines)));
    m_discount->setText(discountText(discount));
    m_total->setText(moneyText(cartTotal(lines, discount)));
}

// Builds one of three rows: the label alone without a bonus, the label with a "Bonificado" tag
// when the gift is in the cart, or the label with a button that asks for it. The index only serves
// to name the widget.
QWidget *TotalsPanel::promotionRow(const AppliedPromotion &applied, int index,
                                   const QList<CartLine> &lines)
{
    auto *row = new QWidget(m_promotions);
    row->setObjectName(QStringLiteral("promotion_%1").arg(index));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *label = new ElidedLabel(QString(), row);
    label->setObjectName(QStringLiteral("promotionLabel"));
    label->setFullText(QStringLiteral("• ") + applied.label);
    layout->addWidget(label, 1);
    if (!applied.bonus)
        return row;
    // The answer comes from the cart lines and not from an earlier click, so taking the gift out
    // of the cart brings the button back at the next showCart.
    if (cartHoldsGiftOf(lines, applied.bonus->productId)) {
        auto *given = new QLabel(QStringLiteral("Bonificado"), row);
        given->setObjectName(QStringLiteral("bonusGiven"));
        given->setStyleSheet(greenBold());
        layout->addWidget(given);
        return row;
    }
    auto *give = new QPushButton(themedIcon(IconKind::Gift, IconTone::OnPrimary),
                                 QStringLiteral("Agregar Gratis"), row);
    give->setObjectName(QStringLiteral("giveBonusButton"));
    give->setProperty("variant", QStringLiteral("filled"));
    give->setStyleSheet(QStringLiteral("padding: 2px 10px; font-size: 12px;"));
    // The promotion is captured by copy, because the reference points into the list given to
    // showCart, which may be gone by the time of the click.
    connect(give, &QPushButton::clicked, this,
            [this, applied] { Q_EMIT giveBonusRequested(applied); });
    layout->addWidget(give);
    return row;
}
