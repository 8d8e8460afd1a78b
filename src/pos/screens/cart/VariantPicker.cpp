/*
 * Lets the user choose one variant of a product in a modal dialog and returns it as an optional.
 * pickVariant runs the dialog, whose constructor lays out a clickable card for each variant. A
 * click stores the variant in m_chosen and then accepts the dialog; cancelling leaves m_chosen
 * empty. The product is read only while the dialog is being built, since each card carries its own
 * copy of its variant.
 */
#include "VariantPicker.h"

#include "pos/cart/PosTexts.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A card that chooses its variant when clicked.
class VariantCard final : public QFrame
{
public:
    // The callback must not be empty: it is called without a check, and an empty std::function
    // throws when called.
    VariantCard(std::function<void()> chosen, QWidget *parent)
        : QFrame(parent), m_chosen(std::move(chosen))
    {
        setProperty("card", true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release and only inside the card, as a button does, so a press can be taken back by
    // dragging away. Qt sends the release to the widget that was pressed: on a card 300 wide,
    // letting go at x = 310 chooses nothing.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_chosen();
    }

private:
    std::function<void()> m_chosen;
};

// Anything above 0 counts as in stock, so 0.5 is green, while 0 and -2 are both red. The badge
// only informs and does not block the choice.
QLabel *stockBadge(double stock, QWidget *parent)
{
    const Theme &theme = appliedTheme();
    const bool inStock = stock > 0;
    const QColor color = inStock ? theme.success : theme.error;
    auto *badge = new QLabel(QStringLiteral("Stock: %1").arg(stockText(stock)), parent);
    badge->setObjectName(QStringLiteral("stockBadge"));
    badge->setProperty("inStock", inStock);
    // Text and background share one colour, the background at 0.12 opacity. The border is the
    // neutral outline when there is stock and the error colour when there is none.
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                                        " border-radius: 8px; padding: 2px 8px; font-size: 12px; }")
                             .arg(cssColor(color), cssColor(withOpacity(color, 0.12)),
                                  cssColor(inStock ? theme.outline : theme.error)));
    return badge;
}

} // namespace

VariantPicker::VariantPicker(QWidget *parent, const Product &product) : QDialog(parent)
{
    setObjectName(QStringLiteral("variantPicker"));
    setWindowTitle(QStringLiteral("Seleccionar Variante"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(14);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new IconView(IconKind::Variants, 26, IconTone::Primary, this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(QStringLiteral("Seleccionar Variante"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    titles->addWidget(title);
    auto *name = new QLabel(product.name, this);
    name->setObjectName(QStringLiteral("variantProductName"));
    // Without this QLabel guesses the format, and a product name that looks like markup would be
    // rendered instead of shown as written.
    name->setTextFormat(Qt::PlainText);
    name->setProperty("textRole", QStringLiteral("muted"));
    titles->addWidget(name);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    // A product without a variant list and one with an empty list end up the same here, and both
    // show the message below.
    const QList<ProductVariant> variants = product.variants.value_or(QList<ProductVariant>{});
    if (variants.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("No hay variantes disponibles para este producto."),
                                this);
        none->setObjectName(QStringLiteral("noVariants"));
        layout->addWidget(none);
    } else {
        auto *cards = new QWidget(this);
        auto *cardsLayout = new QVBoxLayout(cards);
        cardsLayout->setContentsMargins(0, 0, 0, 0);
        cardsLayout->setSpacing(8);
        for (int i = 0; i < variants.size(); ++i)
            cardsLayout->addWidget(variantCard(product, variants.at(i), i));
        // Takes up the spare height, so that a few cards stay together at the top and are not
        // stretched apart.
        cardsLayout->addStretch();
        auto *scroll = new QScrollArea(this);
        scroll->setWidget(cards);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Reserves 72 pixels per card for up to four cards: 1 variant gives 72, 3 give 216, and 4
        // or more give 288, after which the list scrolls. The size is cast because std::min needs
        // both arguments to have the same type.
        scroll->setMinimumHeight(std::min(int(variants.size()), 4) * 72);
        layout->addWidget(scroll, 1);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The width is worked out from the parent, so without one the dialog keeps the size its layout
    // asks for.
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 480)));
}

QWidget *VariantPicker::variantCard(const Product &product, const ProductVariant &variant,
                                    int index)
{
    // The variant is captured by copy because the constructor's list is gone before a click can
    // arrive. m_chosen is set before accept, which ends exec and lets pickVariant read it.
    auto *card = new VariantCard(
        [this, variant] {
            m_chosen = variant;
            accept();
        },
        this);
    card->setObjectName(QStringLiteral("variantCard_%1").arg(index));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 8, 14, 8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(variant.name, card);
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(name);
    auto *sku = new QLabel(QStringLiteral("SKU: %1").arg(variant.sku), card);
    sku->setTextFormat(Qt::PlainText);
    sku->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(sku);
    row->addLayout(texts, 1);
    // Only a missing price falls back to the product's. With a product price of 100, a variant
    // without a price shows 100, but a variant priced at 0 shows 0.
    auto *price = new QLabel(moneyText(variant.price.value_or(product.price)), card);
    price->setObjectName(QStringLiteral("variantPrice"));
    price->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(price);
    row->addWidget(stockBadge(variant.stock, card));
    // Lets clicks on the text go straight to the card. This has to come after the last label is
    // added, as findChildren sees only those that exist by then.
    for (QLabel *label : card->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return card;
}

std::optional<ProductVariant> pickVariant(QWidget *parent, const Product &product)
{
    ModalDialog<VariantPicker> dialog(parent, product);
    // Rejecting makes exec return 0, which becomes an empty result. Otherwise the variant is
    // copied out before the dialog is destroyed at the end of the function.
    if (!dialog.exec())
        return std::nullopt;
    return dialog->chosen();
}
