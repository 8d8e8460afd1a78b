/*
 * Turns typing, scanner input and clicks into additions to the cart. Edits by the user refresh the
 * floating results, while an event filter on the field decides whether a key moves the highlight,
 * closes the list, chooses a row or submits the text as a code. Choosing and scanning both end in
 * addProductToCart(), which may open dialogs before it adds. Whether the highlight was moved is
 * remembered between events, and typing or hiding the list resets it.
 */
#include "ProductSearchPane.h"

#include "ClickSound.h"
#include "CounterDialogs.h"
#include "FloatingList.h"
#include "ProductResultsModel.h"
#include "VariantPicker.h"
#include "pos/cart/CartState.h"
#include "pos/cart/CounterProducts.h"

#include "ui/Icons.h"
#include "ui/WindowMetrics.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kVisibleResults = 6;

// Tests the text as well as the key code, so a line end that arrives as a bare character under
// another key code also counts.
bool endsScan(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
           || key->text() == QStringLiteral("\r") || key->text() == QStringLiteral("\n");
}

QWidget *searchNotice(QWidget *parent)
{
    auto *notice = new QWidget(parent);
    notice->setObjectName(QStringLiteral("searchNotice"));
    auto *layout = new QVBoxLayout(notice);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::Scanner, 72, IconTone::Muted, notice), 0,
                      Qt::AlignHCenter);
    auto *title = new QLabel(QStringLiteral("Buscador de Productos Activo"), notice);
    title->setProperty("textRole", QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto *text = new QLabel(
        QStringLiteral("Escaneá un código de barras o escribí el nombre, SKU o categoría del "
                       "producto en el campo superior para agregarlo al ticket."),
        notice);
    text->setProperty("textRole", QStringLiteral("muted"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
    return notice;
}

} // namespace

ProductSearchPane::ProductSearchPane(CounterProducts &products, CartState &cart, QWidget *parent)
    : QWidget(parent),
      m_products(products),
      m_cart(cart),
      m_field(new QLineEdit(this)),
      m_newProduct(new QToolButton(this)),
      m_results(new FloatingList(this)),
      m_model(new ProductResultsModel(this))
{
    setObjectName(QStringLiteral("productsPane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_field->setObjectName(QStringLiteral("productSearchField"));
    m_field->setPlaceholderText(
        QStringLiteral("Buscar producto (Nombre, SKU, Variante, Categoría)..."));
    m_field->setAccessibleName(m_field->placeholderText());
    m_field->addAction(themedIcon(IconKind::Scanner, IconTone::Muted), QLineEdit::LeadingPosition);
    m_field->setMinimumHeight(44);
    // The filter sees keys before the field does; otherwise Tab would move the focus away instead
    // of ending a scan.
    m_field->installEventFilter(this);
    row->addWidget(m_field, 1);
    m_newProduct->setObjectName(QStringLiteral("newProductButton"));
    m_newProduct->setIcon(themedIcon(IconKind::Add, IconTone::Primary));
    m_newProduct->setIconSize(QSize(24, 24));
    m_newProduct->setToolTip(QStringLiteral("Nuevo producto"));
    m_newProduct->setProperty("variant", QStringLiteral("tonal"));
    m_newProduct->setMinimumSize(44, 44);
    m_newProduct->hide();
    row->addWidget(m_newProduct);
    layout->addLayout(row);
    layout->addWidget(searchNotice(this), 1);

    m_results->setObjectName(QStringLiteral("productResults"));
    m_results->setModel(m_model);
    connect(m_results, &QListView::clicked, this,
            [this](const QModelIndex &index) { chooseResult(index.row()); });
    // textEdited fires only for edits by the user, so the setText() and clear() calls in this
    // class do not start a search.
    connect(m_field, &QLineEdit::textEdited, this, &ProductSearchPane::updateResults);
    // The results name positions of the list as it was: search again, or forget them.
    connect(&m_products, &StateHolderBase::changed, this, [this] {
        if (m_results->isVisible())
            updateResults();
        else
            m_model->clear();
    });
}

void ProductSearchPane::focusSearch()
{
    m_field->setFocus(Qt::OtherFocusReason);
}

void ProductSearchPane::updateResults()
{
    // New text makes the old highlight meaningless, so Enter goes back to submitting the typed
    // text as a code.
    m_highlightMoved = false;
    if (m_field->text().isEmpty()) {
        hideResults();
        return;
    }
    m_model->search(m_products.value(), m_field->text());
    showResults();
}

void ProductSearchPane::showResults()
{
    m_results->showUnder(m_field, int(dialogWidth(this, 500)), kVisibleResults);
}

void ProductSearchPane::hideResults()
{
    m_highlightMoved = false;
    m_results->hide();
}

void ProductSearchPane::chooseResult(int row)
{
    // Copied because a product change while a dialog is open clears the model once the results are
    // hidden, which would leave a reference dangling.
    const Product product = m_model->productAt(row);
    hideResults();
    // Shows what was chosen while a dialog asks for details; it remains after a cancel and is
    // cleared after an addition.
    m_field->setText(product.name);
    addProductToCart(product);
}

void ProductSearchPane::scanCode(const QString &text)
{
    hideResults();
    // Holding the list keeps it alive and unchanged, so the positions in the match refer to the
    // same products it was found in.
    const std::shared_ptr<const PreparedProducts> products = m_products.value();
    const std::optional<PreparedProducts::ScanMatch> match = products->findCode(text);
    m_field->clear();
    focusSearch();
    // An unknown or empty code adds nothing, though the field has already been cleared and
    // focused.
    if (!match)
        return;
    // A copy: the list may change while a dialog asks for the variant or the amount.
    const Product product = products->products().at(match->product);
    if (match->variant)
        addProductToCart(product, product.variants->at(*match->variant));
    else
        addProductToCart(product);
}

void ProductSearchPane::addProductToCart(const Product &product,
                                         const std::optional<ProductVariant> &given)
{
    // The dialogs run their own event loop, in which this pane may be destroyed. The guarded
    // pointer is therefore tested after each one, before any member is touched. The product
    // reference must stay valid for as long, which is why the callers here pass local copies.
    const QPointer<ProductSearchPane> self(this);
    std::optional<ProductVariant> variant = given;
    // A product flagged as having variants but with a missing or empty list is added without the
    // question. A variant already given, as by a scan of its code, skips the question too.
    const bool asksVariant = product.hasVariants && product.variants
                             && !product.variants->isEmpty();
    if (asksVariant && !variant)
        variant = pickVariant(this, product);
    if (!self)
        return;
    if (asksVariant && !variant) {
        focusSearch();
        return;
    }
    // Products not sold in fractions are added one at a time. For a fractional one the answer
    // replaces the 1, so an entered 0.25 adds 0.25.
    double quantity = 1.0;
    if (product.isFractional) {
        const std::optional<double> amount = askAmount(this, product, variant);
        if (!self)
            return;
        if (!amount) {
            focusSearch();
            return;
        }
        quantity = *amount;
    }
    m_cart.addToCart(product, variant, false, quantity);
    ClickSound::instance().play();
    m_field->clear();
    focusSearch();
}

// Returning true consumes the key, so the field never sees it. Up and Down are consumed even when
// the list is hidden; Escape only while it is visible, and otherwise it passes on.
bool ProductSearchPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
        if (m_results->moveHighlight(key->key() == Qt::Key_Down ? 1 : -1))
            m_highlightMoved = true;
        return true;
    }
    if (key->key() == Qt::Key_Escape && m_results->isVisible()) {
        hideResults();
        return true;
    }
    if (key->key() == Qt::Key_Tab || endsScan(key)) {
        // Enter picks the highlighted row only if the arrow keys moved there. Tab submits the text
        // as a code even then, since a scanner may end its input with it.
        if (key->key() != Qt::Key_Tab && m_highlightMoved && m_results->isVisible()
            && m_results->currentIndex().isValid())
            chooseResult(m_results->currentIndex().row());
        else
            scanCode(m_field->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProductSearchPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The list is placed by hand and not by the layout, so an open one must be positioned and
    // sized again.
    if (m_results->isVisible())
        showResults();
}
