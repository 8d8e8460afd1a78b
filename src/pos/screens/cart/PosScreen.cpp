/*
 * Joins a product search pane and a cart pane into one sale screen and moves the same two widgets
 * between a side-by-side row and two tabs as the window size changes. The panes report through
 * signals, and the screen answers by changing the cart, the chosen client or the focus. Dialogs
 * and flows such as checkout and quotes are reached through the hooks held by PosState. The client
 * is kept here and mirrored into the cart pane's picker, so changes to it go through
 * setSelectedClient().
 */
#include "PosScreen.h"

#include "CartPane.h"
#include "ClientPicker.h"
#include "ProductSearchPane.h"
#include "TotalsPanel.h"
#include "pos/cart/PosState.h"

#include "app/ShellState.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kProductsTab = 0;
constexpr int kCartTab = 1;

// The cart icon of the tab, carrying the number of lines while there are any.
QIcon cartTabIcon(qsizetype lines)
{
    if (lines == 0)
        return themedIcon(IconKind::Cart, IconTone::Text);
    // The 24 pixel cart sits at the lower left and the badge begins at x 18, overlapping its upper
    // right corner. The 40 × 32 canvas has the same proportions as the tabs' 30 × 24 icon size, so
    // it scales evenly by 0.75.
    QPixmap pixmap(40, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintIcon(painter, QRectF(0, 6, 24, 24), IconKind::Cart, toneColor(IconTone::Text));
    const QRectF badge(18, 0, 20, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(appliedTheme().error);
    painter.drawRoundedRect(badge, 8, 8);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(lines));
    return QIcon(pixmap);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(cssColor(appliedTheme().outline)));
    return line;
}

} // namespace

// The shared product list is initialised before the two panes because both receive it; the member
// order in the class must keep it that way. The shell, the state and the live products are held or
// connected by reference and have to outlive the screen.
PosScreen::PosScreen(ShellState &shell, PosState &pos, LiveProducts &live, QWidget *parent)
    : QWidget(parent),
      m_pos(pos),
      m_counterProducts(sharedCounterProducts(live)),
      m_products(new ProductSearchPane(m_counterProducts, pos.cart(), this)),
      m_cart(new CartPane(pos, m_counterProducts, this)),
      m_layouts(new QStackedWidget(this)),
      m_wide(new QWidget(this)),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("posScreen"));
    setProperty("page", true);
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());

    auto *wide = new QHBoxLayout(m_wide);
    wide->setContentsMargins(0, 0, 0, 0);
    wide->setSpacing(0);
    m_wide->setObjectName(QStringLiteral("posWideLayout"));
    m_tabs->setObjectName(QStringLiteral("posTabs"));
    m_tabs->setIconSize(QSize(30, 24));
    m_layouts->addWidget(m_wide);
    m_layouts->addWidget(m_tabs);
    layout->addWidget(m_layouts, 1);
    // The panes are still direct children of the screen here; this first call places them, before
    // the signals below are connected.
    applyLayout();

    connect(m_cart, &CartPane::focusSearchRequested, this, &PosScreen::focusSearch);
    connect(m_cart, &CartPane::cancelRequested, this, &PosScreen::cancelSale);
    ClientPicker *picker = m_cart->clientPicker();
    connect(picker, &ClientPicker::clientChosen, this,
            [this](const Client &client) { setSelectedClient(client); });
    connect(picker, &ClientPicker::clientCleared, this,
            [this] { setSelectedClient(std::nullopt); });
    connect(&pos.cart(), &StateHolderBase::changed, this, &PosScreen::updateCartTab);
    // The screen itself keeps no permission state; a change of permissions only makes the cart
    // pane refresh.
    connect(&shell.permissions(), &StateHolderBase::changed, m_cart, &CartPane::refresh);
    connectHooks();
    markTourAnchors();
    scheduleScreenGuide(this, QStringLiteral("pos"), GuideTours::pos);
}

// Marking once is enough, because a change of layout reparents the panes and their widgets rather
// than creating them again.
void PosScreen::markTourAnchors()
{
    markGuideAnchor(
        m_products->searchField(), GuideKeys::posSearch,
        QStringLiteral("Buscá productos por nombre, código de barras o SKU para agregarlos al "
                       "carrito."));
    markGuideAnchor(
        m_products->newProductButton(), GuideKeys::posNewProduct,
        QStringLiteral("Tocá acá para cargar un producto nuevo al catálogo sin salir del POS."));
    markGuideAnchor(
        m_cart->clientPicker(), GuideKeys::posClient,
        QStringLiteral("Acá asignás el cliente de la venta. También podés registrar un cliente "
                       "nuevo con el ícono de la persona \"+\" para venta a fiado o cuenta "
                       "corriente."));
    markGuideAnchor(
        m_cart->lines(), GuideKeys::posCart,
        QStringLiteral("Aquí verás los productos agregados. Podés cambiar cantidades, descuentos "
                       "y seleccionar un cliente."));
    markGuideAnchor(
        m_cart->totals(), GuideKeys::posPromotions,
        QStringLiteral("Acá se aplican solas las promociones del catálogo (2x1, descuentos por "
                       "volumen, bonificaciones). El detalle y el descuento total se ven en este "
                       "panel."));
    markGuideAnchor(
        m_cart->totals()->checkoutButton(), GuideKeys::posCharge,
        QStringLiteral("Cuando estés listo, presioná aquí para cobrar. Podrás elegir el método de "
                       "pago."));
}

QWidget *PosScreen::titleBar()
{
    auto *bar = new TopBar(QStringLiteral("Punto de Venta"), this);
    bar->addActionWidget(new ScreenGuideButton(GuideTours::pos, bar));
    // Without a badge hook an empty widget takes the place, so the name and the position in the
    // bar exist either way.
    QWidget *badge = m_pos.hooks().createDrawerBadge ? m_pos.hooks().createDrawerBadge(bar)
                                                     : new QWidget(bar);
    badge->setObjectName(QStringLiteral("drawerBadge"));
    bar->addActionWidget(badge);
    auto *quotes = new QToolButton(bar);
    quotes->setObjectName(QStringLiteral("quotesButton"));
    quotes->setIcon(themedIcon(IconKind::Description, IconTone::BarIcons));
    quotes->setIconSize(QSize(24, 24));
    quotes->setToolTip(QStringLiteral("Ver Presupuestos"));
    quotes->setAutoRaise(true);
    // A disabled button emits no click, which keeps the handler below from calling an empty hook.
    // The state is read once, while the bar is built.
    quotes->setEnabled(bool(m_pos.hooks().openQuotes));
    connect(quotes, &QToolButton::clicked, this, [this] { m_pos.hooks().openQuotes(*this); });
    bar->addActionWidget(quotes);
    auto *gap = new QWidget(bar);
    gap->setFixedWidth(8);
    bar->addActionWidget(gap);
    return bar;
}

void PosScreen::connectHooks()
{
    const PosHooks &hooks = m_pos.hooks();
    // The refocus callback is handed to outside flows that may finish after the screen is gone;
    // the guarded pointer then turns it into a no-op. The handlers fetch the hooks again at each
    // click.
    const QPointer<PosScreen> self(this);
    const auto refocus = [self] {
        if (self)
            self->focusSearch();
    };
    // The search pane creates this button hidden, so it appears only when there is a hook to serve
    // it.
    m_products->newProductButton()->setVisible(bool(hooks.openNewProduct));
    connect(m_products->newProductButton(), &QToolButton::clicked, this,
            [this, refocus] { m_pos.hooks().openNewProduct(*this, refocus); });
    connect(m_cart->clientPicker(), &ClientPicker::newClientRequested, this,
            [this, refocus] { m_pos.hooks().openNewClient(*this, refocus); });
    connect(m_cart->totals()->checkoutButton(), &QPushButton::clicked, this,
            [this] { m_pos.hooks().openCheckout(*this); });
    connect(m_cart->totals()->quoteButton(), &QPushButton::clicked, this,
            [this] { m_pos.hooks().saveQuote(*this); });
}

// Stores the client before the picker is updated, so selectedClient() is already current if
// updating the picker triggers other code. An empty optional means a sale without a client.
void PosScreen::setSelectedClient(const std::optional<Client> &client)
{
    m_client = client;
    m_cart->clientPicker()->setClient(client);
    focusSearch();
}

void PosScreen::focusSearch()
{
    m_products->focusSearch();
}

void PosScreen::clearSale()
{
    m_pos.cart().clearCart();
    setSelectedClient(std::nullopt);
}

// An empty cart skips the question but still goes through clearSale(), which drops a chosen
// client. One line gets the singular wording and 3 lines get "3 productos". Declining leaves both
// cart and client as they were.
void PosScreen::cancelSale()
{
    const qsizetype lines = m_pos.cart().lines().size();
    if (lines > 0) {
        ModalDialog<ConfirmDialog> question(
            this, QStringLiteral("Cancelar venta"), QStringLiteral("Volver"),
            QStringLiteral("Vaciar carrito"), IconKind::Cart, IconTone::Error);
        question->addText(lines == 1 ? QStringLiteral("¿Vaciás el carrito? Se quitará el producto "
                                                      "cargado.")
                                     : QStringLiteral("¿Vaciás el carrito? Se quitarán los %1 "
                                                      "productos cargados.")
                                           .arg(lines));
        if (!question.exec()) {
            focusSearch();
            return;
        }
    }
    clearSale();
}

// Measures the window, not this widget, and needs both limits: 900 × 550 is wide, while 1200 × 500
// and 899 × 700 give tabs.
bool PosScreen::isWideLayout() const
{
    const QSize window = windowSizeOf(this);
    return window.width() >= 900 && window.height() >= 550;
}

void PosScreen::applyLayout()
{
    const bool wide = isWideLayout();
    // Resizes that stay on the same side of the limits end here. The parent test is for the first
    // call: the wide page was added first and is already current, so comparing pages alone would
    // leave the panes unplaced in a wide window.
    if (wide == (m_layouts->currentWidget() == m_wide) && m_products->parentWidget() != this)
        return;
    if (wide) {
        // clear() takes the pages out without deleting them; adding them to the row then gives
        // them their new parent.
        m_tabs->clear();
        auto *row = static_cast<QHBoxLayout *>(m_wide->layout());
        row->addWidget(m_products, 6);
        row->addWidget(divider(m_wide));
        row->addWidget(m_cart, 4);
        // Leaving the tabs, the panes come back hidden.
        m_products->show();
        m_cart->show();
        m_layouts->setCurrentWidget(m_wide);
    } else {
        QLayout *row = m_wide->layout();
        // Empties the row before the panes move to the tabs. Layout items belong to whoever takes
        // them and are deleted, and so is the divider, which is made anew for each wide layout;
        // the panes must survive.
        while (QLayoutItem *item = row->takeAt(0)) {
            if (item->widget() != m_products && item->widget() != m_cart)
                delete item->widget();
            delete item;
        }
        m_tabs->addTab(m_products, themedIcon(IconKind::Search, IconTone::Text),
                       QStringLiteral("Productos"));
        m_tabs->addTab(m_cart, QIcon(), QStringLiteral("Ticket / Cobrar"));
        m_layouts->setCurrentWidget(m_tabs);
        // The tab has just been added with an empty icon, and cart changes made during the wide
        // layout never reached it.
        updateCartTab();
    }
}

void PosScreen::updateCartTab()
{
    // In the wide layout the tab widget has no pages, so a cart change has nothing to update.
    if (m_tabs->count() <= kCartTab)
        return;
    const qsizetype lines = m_pos.cart().lines().size();
    m_tabs->setTabIcon(kCartTab, cartTabIcon(lines));
    m_tabs->tabBar()->setTabData(kCartTab, lines > 0 ? QVariant(lines) : QVariant());
}

void PosScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void PosScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing moves the focus; coming back to the screen later leaves it where it
    // was.
    if (m_shown)
        return;
    m_shown = true;
    // Waits for the event loop so that the focus is set after the showing has finished. With the
    // screen as context, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] { focusSearch(); });
}
