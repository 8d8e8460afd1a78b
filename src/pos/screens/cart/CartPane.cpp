/*
 * Keeps the ticket pane in step with the shared cart, promotions and products. User actions change
 * the cart or leave as signals; the rows are redrawn when the cart reports a change, not by the
 * handlers themselves. A cart change runs showPriceLists and showLines, a promotion change redraws
 * the totals, and a product change redraws the price lists. Rows are reused by position, with
 * m_shown remembering what each one displays. Hooks and permissions have no signal connected here,
 * so a change in them shows at the next cart change or refresh call.
 */
#include "CartPane.h"

#include "CartLineRow.h"
#include "ClientPicker.h"
#include "CounterDialogs.h"
#include "TotalsPanel.h"
#include "pos/cart/CounterProducts.h"
#include "pos/cart/PosState.h"

#include "app/ShellState.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What a row shows of its line.
bool sameShownLine(const CartLine &a, const CartLine &b)
{
    // The comparison must cover whatever CartLineRow::setLine displays: a field added to the row
    // but not here would leave old text on screen. A line without a variant counts as having an
    // empty SKU and an empty variant name.
    const auto sku = [](const CartLine &line) {
        return line.variant ? line.variant->sku : QString();
    };
    return a.product.id == b.product.id && a.product.name == b.product.name
           && a.product.unitOfMeasure == b.product.unitOfMeasure && sku(a) == sku(b)
           && (a.variant ? a.variant->name : QString()) == (b.variant ? b.variant->name : QString())
           && a.quantity == b.quantity && a.unitPrice == b.unitPrice && a.isBonus == b.isBonus
           && a.promotionName == b.promotionName;
}

} // namespace

CartPane::CartPane(PosState &pos, CounterProducts &products, QWidget *parent)
    : QWidget(parent),
      m_pos(pos),
      m_products(products),
      m_priceLists(new QComboBox(this)),
      m_clientPicker(new ClientPicker(pos.allClients(), this, this)),
      m_lines(new QStackedWidget(this)),
      m_rows(new QVBoxLayout),
      m_totals(new TotalsPanel(this))
{
    setObjectName(QStringLiteral("cartPane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *top = new QVBoxLayout;
    top->setContentsMargins(16, 16, 16, 8);
    top->setSpacing(10);
    top->addWidget(header());
    top->addWidget(m_clientPicker);
    layout->addLayout(top);

    auto *empty = new QLabel(QStringLiteral("El carrito está vacío"), this);
    empty->setObjectName(QStringLiteral("emptyCart"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setProperty("textRole", QStringLiteral("muted"));
    // The empty note must be added first and the scroll area second, since showLines picks page 0
    // or 1 by number.
    m_lines->addWidget(empty);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("cartLines"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget(scroll);
    m_rows->setParent(nullptr);
    rows->setLayout(m_rows);
    m_rows->setContentsMargins(16, 4, 16, 4);
    m_rows->setSpacing(6);
    // This stretch stays the last item of m_rows and pushes the rows to the top. rowAt and
    // showLines count on it: the number of rows is m_rows->count() - 1.
    m_rows->addStretch();
    scroll->setWidget(rows);
    m_lines->addWidget(scroll);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_totals);

    connect(m_totals, &TotalsPanel::giveBonusRequested, this, &CartPane::giveBonus);
    connect(m_totals->cancelButton(), &QPushButton::clicked, this, &CartPane::cancelRequested);
    // The cart's price list changes only with its lines (a re-pricing, an emptied cart).
    connect(&pos.cart(), &StateHolderBase::changed, this, [this] {
        showPriceLists();
        showLines();
    });
    // Here only the totals are drawn again, as the rows show nothing from the applied promotions.
    // The cart handler above leaves the totals to this one.
    connect(&pos.appliedPromotions(), &StateHolderBase::changed, this, [this] {
        m_totals->showCart(m_pos.cart().lines(), m_pos.appliedPromotions().value(),
                           m_pos.promotionDiscount().value());
    });
    connect(&products, &StateHolderBase::changed, this, &CartPane::showPriceLists);
    // The signals report later changes only, so the first state has to be drawn by hand, after all
    // the widgets exist.
    refresh();
}

QWidget *CartPane::header()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("Ticket"), row);
    title->setProperty("textRole", QStringLiteral("title"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(title);
    layout->addStretch();
    m_priceLists->setObjectName(QStringLiteral("priceListSelector"));
    m_priceLists->setMinimumWidth(150);
    // QComboBox sends activated for a choice by the user, not for setCurrentText, so
    // showPriceLists can select an entry without writing it back to the cart.
    connect(m_priceLists, &QComboBox::activated, this, [this](int index) {
        m_pos.cart().setPriceList(m_priceLists->itemText(index));
        Q_EMIT focusSearchRequested();
    });
    layout->addWidget(m_priceLists);
    return row;
}

void CartPane::refresh()
{
    showPriceLists();
    showLines();
    m_totals->showCart(m_pos.cart().lines(), m_pos.appliedPromotions().value(),
                       m_pos.promotionDiscount().value());
}

// Selects the cart's price list, or the first name when the products no longer offer that list.
// The fallback changes just the selector: the cart keeps its own value. The list of names must not
// be empty, because first() needs an element.
void CartPane::showPriceLists()
{
    const QStringList names = m_products.value()->priceListNames();
    const QString current = names.contains(m_pos.cart().priceList()) ? m_pos.cart().priceList()
                                                                     : names.first();
    QStringList shown;
    for (int i = 0; i < m_priceLists->count(); ++i)
        shown << m_priceLists->itemText(i);
    // The entries are replaced only when the names or their order differ, so an ordinary cart
    // change leaves the combo box's items alone.
    if (shown != names) {
        m_priceLists->clear();
        m_priceLists->addItems(names);
    }
    m_priceLists->setCurrentText(current);
}

// Returns the row at the index, creating it when the index is one past the last row. With three
// rows and the stretch, count() is 4: indexes 0 to 2 are found, and 3 makes a new row before the
// stretch. Callers must go up one by one, as showLines does, so that position and captured index
// agree.
CartLineRow *CartPane::rowAt(int index)
{
    if (index < m_rows->count() - 1)
        return static_cast<CartLineRow *>(m_rows->itemAt(index)->widget());
    auto *row = new CartLineRow(this);
    row->setObjectName(QStringLiteral("cartLine_%1").arg(index));
    // Captures the position, not the line, because the row will show other lines later. The lambda
    // returns a copy, so the dialog's line stays valid even if the cart's list changes while it is
    // open.
    const auto lineAt = [this, index] { return m_pos.cart().lines().at(index); };
    connect(row, &CartLineRow::editQuantityRequested, this, [this, lineAt] {
        if (editLineQuantity(this, m_pos.cart(), lineAt()))
            Q_EMIT focusSearchRequested();
    });
    connect(row, &CartLineRow::editPriceRequested, this, [this, lineAt] {
        if (editLinePrice(this, m_pos.cart(), lineAt()))
            Q_EMIT focusSearchRequested();
    });
    connect(row, &CartLineRow::removeRequested, this, [this, index] {
        m_pos.cart().removeCartLine(index);
        Q_EMIT focusSearchRequested();
    });
    m_rows->insertWidget(index, row);
    row->show();
    return row;
}

void CartPane::showLines()
{
    const QList<CartLine> &lines = m_pos.cart().lines();
    const bool canEditPrice = hasPermission(QStringLiteral("pos.discount"));
    // The right to edit prices affects every row, so a change in it forces all of them to be
    // written, even where the lines are equal.
    const bool rightsChanged = canEditPrice != m_shownCanEditPrice;
    for (int i = 0; i < lines.size(); ++i) {
        CartLineRow *row = rowAt(i);
        // Only the rows whose line changed are written again: a scan touches one row.
        if (rightsChanged || i >= m_shown.size() || !sameShownLine(m_shown.at(i), lines.at(i)))
            row->setLine(lines.at(i), canEditPrice);
        // isHidden tells whether this row itself was hidden; isVisible would also be false while
        // the whole pane is not on screen.
        if (row->isHidden())
            row->show();
    }
    // m_shown shrinks with the cart, so a hidden row that is used again lies past its end and is
    // written anew. Going from 3 lines to 2 and back to 3, row 2 fails i < m_shown.size() and gets
    // setLine.
    m_shown = lines;
    m_shownCanEditPrice = canEditPrice;
    // Rows past the last line wait hidden for the next lines (one may hold the button being
    // clicked, so none is deleted here).
    for (int i = int(lines.size()); i < m_rows->count() - 1; ++i)
        m_rows->itemAt(i)->widget()->hide();
    m_lines->setCurrentIndex(lines.isEmpty() ? 0 : 1);
    updateActions();
}

// An action needs its hook to be set, and some need more: the quote needs lines, the checkout
// needs lines and "pos.sale", and the new-client button needs "clients.manage" but no lines.
void CartPane::updateActions()
{
    const bool hasLines = !m_pos.cart().lines().isEmpty();
    const PosHooks &hooks = m_pos.hooks();
    m_totals->quoteButton()->setEnabled(hasLines && bool(hooks.saveQuote));
    m_totals->checkoutButton()->setEnabled(hasLines && bool(hooks.openCheckout)
                                           && hasPermission(QStringLiteral("pos.sale")));
    m_clientPicker->setNewClientVisible(bool(hooks.openNewClient)
                                        && hasPermission(QStringLiteral("clients.manage")));
}

// The promotion must carry a bonus, since it is dereferenced without a test. When the gift's
// product is no longer listed, nothing is added and the focus stays where it is.
void CartPane::giveBonus(const AppliedPromotion &applied)
{
    const PromotionBonus &bonus = *applied.bonus;
    // Holding the shared pointer keeps this product list alive until the end of the method;
    // `product` points into it and is still used in addToCart, even if the products are replaced
    // meanwhile.
    const std::shared_ptr<const PreparedProducts> prepared = m_products.value();
    const QList<Product> &products = prepared->products();
    const auto product = std::find_if(products.begin(), products.end(), [&bonus](const Product &p) {
        return p.id == bonus.productId;
    });
    if (product == products.end())
        return;
    std::optional<ProductVariant> variant;
    // The variant stays empty unless the bonus names a SKU and the product has a variant with
    // exactly that SKU.
    if (bonus.variantSku && product->hasVariants && product->variants) {
        const QList<ProductVariant> &variants = *product->variants;
        const auto found =
            std::find_if(variants.begin(), variants.end(),
                         [&bonus](const ProductVariant &v) { return v.sku == *bonus.variantSku; });
        if (found != variants.end())
            variant = *found;
    }
    m_pos.cart().addToCart(*product, variant, true, bonus.quantity, applied.promotion.name);
    Q_EMIT focusSearchRequested();
}
