// The product editor's "Canales de venta y Sincronización": the channel switches, each
// channel's status and its actions (sync the shop, push to WooCommerce, publish or update on
// Mercado Libre).

#include "ProductEditorScreen.h"

#include "MarketplaceChannel.h"
#include "ProductEditorFormParts.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductRepository.h"
#include "catalog/editor/WebStoreChannel.h"

#include "app/PermissionSet.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "ui/SnackBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace productform;

// Lays out the switches and one line for each channel. Status texts are left blank and the
// description warning is not yet decided: refreshChannels fills these in from m_state, and has to
// run after this method because it uses the labels made here.
QWidget *ProductEditorScreen::buildChannelsCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Canales de venta y Sincronización"), body);
    frame->setObjectName(QStringLiteral("productChannels"));
    auto *intro = new QLabel(QStringLiteral(
        "Elegí en qué tiendas querés publicar o sincronizar este producto al guardarlo. "
        "Si todavía está incompleto (por ejemplo, sin descripción), desmarcá la casilla "
        "para no subirlo incompleto."));
    intro->setWordWrap(true);
    body->addWidget(intro);
    auto addSwitch = [&](const QString &title, bool &flag, const char *name) {
        auto *box = new QCheckBox(title);
        box->setObjectName(QString::fromLatin1(name));
        // Set before connecting, so the initial state does not emit toggled into refreshChannels
        // while the labels it uses are still to be made.
        box->setChecked(flag);
        // The reference reaches past this lambda's parameter to the bool that was passed in, so
        // addSwitch must be given members of m_state; a local variable would be gone by the time
        // the box is toggled.
        connect(box, &QCheckBox::toggled, this, [this, &flag](bool on) {
            flag = on;
            refreshChannels();
        });
        body->addWidget(box);
    };
    addSwitch(QStringLiteral("Sincronizar con Tienda Nativa (Vendrix)"),
              m_state.syncWithNativeStore, "channelNative");
    addSwitch(QStringLiteral("Sincronizar con WooCommerce"), m_state.syncWithWooCommerce,
              "channelWoo");
    m_descriptionWarning = new QLabel(
        QStringLiteral("Este producto aún no tiene descripción. Si no querés publicarlo "
                       "incompleto en la web, generá la descripción con IA o desmarcá las "
                       "casillas de arriba hasta completarlo."));
    m_descriptionWarning->setObjectName(QStringLiteral("channelWarning"));
    m_descriptionWarning->setWordWrap(true);
    m_descriptionWarning->setStyleSheet(QStringLiteral(
        "background: rgba(255,193,7,0.2); color: #8D6E00; padding: 8px; border-radius: 6px;"));
    body->addWidget(m_descriptionWarning);
    // Makes one channel's line and hands the status label back through its reference parameter.
    // run is a pointer to a coroutine method of this screen, so all the actions passed must share
    // that form.
    auto line = [&](const QString &title, QLabel *&status, const QString &action,
                    const QString &name, auto run) {
        auto *h = new QHBoxLayout;
        auto *channel = new QLabel(title);
        channel->setFixedWidth(120);
        status = new QLabel;
        auto *button = new QPushButton(action);
        button->setObjectName(name);
        // The returned task is dropped on purpose: the coroutine goes on by itself, and each
        // action reports its own outcome in a snack bar.
        connect(button, &QPushButton::clicked, this,
                [this, run] { static_cast<void>((this->*run)()); });
        h->addWidget(channel);
        h->addWidget(status, 1);
        h->addWidget(button);
        body->addLayout(h);
        return button;
    };
    QLabel *native = nullptr;
    m_channelButtons.append(
        line(QStringLiteral("Tienda Nativa"), native, QStringLiteral("Sincronizar ahora"),
             QStringLiteral("nativeAction"), &ProductEditorScreen::syncNativeStoreFromEditor));
    native->setObjectName(QStringLiteral("nativeStatus"));
    m_nativeStatus = native;
    m_channelButtons.append(line(QStringLiteral("WooCommerce"), m_wooStatus,
                                 QStringLiteral("Publicar"), QStringLiteral("wooAction"),
                                 &ProductEditorScreen::syncWooFromEditor));
    // The right to view decides whether the line exists; the right to manage decides, in
    // refreshChannels, whether its buttons work. refreshChannels tests m_meliStatus before
    // touching anything of this line.
    if (m_catalog.products().permissions().hasPermission(QStringLiteral("marketplace.view"))) {
        // "Actualizar" once published, else "Publicar"; "Publicar otro…" only once published.
        m_meliButtons.append(line(QStringLiteral("Mercado Libre"), m_meliStatus,
                                  QStringLiteral("Publicar"), QStringLiteral("meliAction"),
                                  &ProductEditorScreen::runMeliAction));
        m_meliStatus->setObjectName(QStringLiteral("meliStatus"));
        m_meliPublishOther = new QPushButton(QStringLiteral("Publicar otro…"));
        m_meliPublishOther->setObjectName(QStringLiteral("meliPublishOther"));
        m_meliPublishOther->setFlat(true);
        connect(m_meliPublishOther, &QPushButton::clicked, this,
                [this] { static_cast<void>(publishToMeliFromEditor()); });
        body->addWidget(m_meliPublishOther, 0, Qt::AlignRight);
        // Appended second: refreshChannels renames the first button of this list, which has to be
        // the main action.
        m_meliButtons.append(m_meliPublishOther);
    }
    return frame;
}

// Brings the whole card in line with m_state, the installed channels and the permissions. It only
// reads the state, so it can be called after any change, and the actions below call it both when
// they take channelBusy and when they release it.
void ProductEditorScreen::refreshChannels()
{
    // One of the two descriptions is enough; text made only of spaces counts as missing.
    const bool noDescription = m_state.shortDescription.trimmed().isEmpty()
                               && m_state.description.trimmed().isEmpty();
    m_descriptionWarning->setVisible(
        noDescription && (m_state.syncWithNativeStore || m_state.syncWithWooCommerce));
    // The edited product comes first, then the one the editor was opened with. A new product has
    // neither, and a default Product then shows it as unlinked.
    const Product shown = m_state.editedProduct.value_or(m_state.givenProduct.value_or(Product()));
    m_nativeStatus->setText(m_state.syncWithNativeStore ? QStringLiteral("Sincronización activa")
                                                        : QStringLiteral("Omitido"));
    const QString wooId = shown.wooCommerceId.value_or(QString());
    // An existing link wins over the switch: a product with id 1532 reads "Vinculado (#1532)" even
    // when the channel is switched off. Only without an id does the switch choose between "No
    // vinculado" and "Omitido".
    m_wooStatus->setText(!wooId.isEmpty()
                             ? QStringLiteral("Vinculado (#") + wooId + QLatin1Char(')')
                         : m_state.syncWithWooCommerce ? QStringLiteral("No vinculado")
                                                       : QStringLiteral("Omitido"));
    // These two actions both go through the web store channel, so without one installed they are
    // disabled, as they are while another channel action runs.
    for (QPushButton *button : std::as_const(m_channelButtons))
        button->setEnabled(!m_state.channelBusy && WebStoreChannel::installed());
    if (m_meliStatus) {
        const bool published = isMeliPublished();
        const QString status =
            published ? m_state.meliPublication->value(QStringLiteral("ml_status")).toString()
                      : QString();
        // Text and colour are chosen apart. PAUSED is orange and ACTIVE green with the text
        // "Publicado"; UNDER_REVIEW is purple with its own text, while a status not listed here
        // reads "Publicado" in purple.
        const QString text = !published                          ? QStringLiteral("No publicado")
                             : status == QLatin1String("PAUSED") ? QStringLiteral("Pausado")
                             : status == QLatin1String("UNDER_REVIEW")
                                 ? QStringLiteral("En revisión")
                                 : QStringLiteral("Publicado");
        const QString colour = !published                          ? QStringLiteral("#607D8B")
                               : status == QLatin1String("PAUSED") ? QStringLiteral("#EF6C00")
                               : status == QLatin1String("ACTIVE") ? QStringLiteral("#2E7D32")
                                                                   : QStringLiteral("#7B1FA2");
        m_meliStatus->setText(text);
        m_meliStatus->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        m_meliButtons.first()->setText(published ? QStringLiteral("Actualizar")
                                                 : QStringLiteral("Publicar"));
        m_meliPublishOther->setVisible(published);
        for (QPushButton *button : std::as_const(m_meliButtons)) {
            // All three are needed: no action running, a channel installed and the right to
            // manage.
            button->setEnabled(!m_state.channelBusy && MarketplaceChannel::installed()
                               && m_catalog.products().permissions().hasPermission(
                                   QStringLiteral("marketplace.manage")));
        }
    }
}

// Saves the form, then runs the store's catalogue sync. channelBusy is shared by all the channel
// actions and taken before the first suspension, so a second click meanwhile returns at once.
QCoro::Task<> ProductEditorScreen::syncNativeStoreFromEditor()
{
    WebStoreChannel *store = WebStoreChannel::installed();
    if (m_state.channelBusy || !store)
        co_return;
    // The screen can be closed during the await. Every resumption checks this pointer before
    // touching a member.
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // When saving fails nothing is sent, and control falls through to the end, where channelBusy
    // is released.
    if (saveForChannel()) {
        const ChannelResult result = co_await store->runCatalogSync();
        if (!self)
            co_return;
        // A warning takes precedence: a result with both warning and success set is shown as a
        // warning.
        showSnackBar(this, result.message,
                     result.warning   ? SnackKind::Warning
                     : result.success ? SnackKind::Success
                                      : SnackKind::Error);
    }
    m_state.channelBusy = false;
    refreshChannels();
}

QCoro::Task<> ProductEditorScreen::syncWooFromEditor()
{
    WebStoreChannel *store = WebStoreChannel::installed();
    if (m_state.channelBusy || !store)
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    // Set before saving, so that what is saved already has the channel switched on: asking for a
    // push implies wanting the sync.
    m_state.syncWithWooCommerce = true;
    refreshChannels();
    if (saveForChannel()) {
        // The error is kept as text and shown after the try block, so one check of self covers
        // both the normal and the failed return before the screen is used.
        QString failure;
        try {
            co_await store->pushProductToWoo(*m_state.editedProduct, true);
        } catch (const std::exception &error) {
            failure = withoutExceptionPrefix(QString::fromUtf8(error.what()));
        }
        if (!self)
            co_return;
        if (!failure.isEmpty()) {
            showSnackBar(this, QStringLiteral("No se pudo sincronizar con WooCommerce: ") + failure,
                         SnackKind::Error, std::chrono::seconds(5));
        } else {
            // The push hands back no id here, so the product is read again from the database to
            // learn the one stored there.
            const std::optional<Product> stored =
                productCollection(m_catalog.database()).get(m_state.editedProduct->id);
            const QString id = stored ? stored->wooCommerceId.value_or(QString()) : QString();
            if (stored)
                m_state.editedProduct->wooCommerceId = stored->wooCommerceId;
            // The original product takes only a real id; the edited one above takes the stored
            // value even if it is unset.
            if (!id.isEmpty() && m_state.givenProduct)
                m_state.givenProduct->wooCommerceId = id;
            m_catalog.liveProducts().invalidate();
            // With id 1532 the message ends in "(ID #1532)."; without an id it ends right after
            // the channel's name.
            showSnackBar(
                this,
                QStringLiteral("✅ Producto sincronizado con WooCommerce")
                    + (id.isEmpty() ? QString() : QStringLiteral(" (ID #") + id + QLatin1Char(')'))
                    + QLatin1Char('.'),
                SnackKind::Success);
        }
    }
    m_state.channelBusy = false;
    refreshChannels();
}

// Sends price and stock of an already published product. Unlike the two syncs above it does not
// save the form first: the figures come from m_state.editedProduct. The sync id identifies the
// product to the marketplace, so a product without one is turned away here, which also lets the
// code below dereference it.
QCoro::Task<> ProductEditorScreen::pushMeliFromEditor()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    if (m_state.channelBusy || !market || !m_state.editedProduct
        || m_state.editedProduct->syncId.value_or(QString()).isEmpty())
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // A copy, so the values sent do not depend on what happens to m_state during the await.
    const Product product = *m_state.editedProduct;
    QString failure;
    try {
        // The stock goes as a whole number and the cast cuts towards zero: 7.9 would be sent as 7.
        const QVariantMap reply = co_await market->updateMeliItem(product.price, *product.syncId,
                                                                  int(effectiveStock(product)));
        // A reply without "success" reads as false and counts as a failure; the default text is
        // used when it has no "error" entry.
        if (!reply.value(QStringLiteral("success")).toBool())
            failure = reply
                          .value(QStringLiteral("error"),
                                 QStringLiteral("No se pudo actualizar en MELI"))
                          .toString();
    } catch (const std::exception &error) {
        failure = withoutExceptionPrefix(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (failure.isEmpty()) {
        showSnackBar(this, QStringLiteral("Precio y stock enviados a Mercado Libre."),
                     SnackKind::Success);
        // Reloads the status while channelBusy is still held, so the buttons stay disabled until
        // it is known. The reload returns normally even if the screen went meanwhile, hence the
        // second check.
        co_await loadMeliPublication();
        if (!self)
            co_return;
    } else {
        showSnackBar(this, failure, SnackKind::Error);
    }
    m_state.channelBusy = false;
    refreshChannels();
}

// Tells whether the loaded publication is still open. CLOSED counts as not published, so the
// product can be published again; a missing "ml_status" differs from CLOSED and counts as
// published.
bool ProductEditorScreen::isMeliPublished() const
{
    return m_state.meliPublication
           && m_state.meliPublication->value(QStringLiteral("ml_status")).toString()
                  != QLatin1String("CLOSED");
}

// Uses the same test as the button's caption in refreshChannels, so "Actualizar" pushes and
// "Publicar" opens the publishing dialog. channelBusy is left to the two methods called; taking it
// here would make them return at once.
QCoro::Task<> ProductEditorScreen::runMeliAction()
{
    if (isMeliPublished())
        co_await pushMeliFromEditor();
    else
        co_await publishToMeliFromEditor();
}

// Publishes the product, or publishes it once more when reached from "Publicar otro…". It needs a
// saved product, because the marketplace knows it by its sync id.
QCoro::Task<> ProductEditorScreen::publishToMeliFromEditor()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    if (m_state.channelBusy || !market)
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // The form is saved only when the product has no sync id yet; with one, the short circuit
    // skips the save and the stored product is used. Past this condition editedProduct is
    // dereferenced, so saveForChannel must have set it when it returns true.
    if ((m_state.editedProduct && !m_state.editedProduct->syncId.value_or(QString()).isEmpty())
        || saveForChannel()) {
        // The product's own id comes first, possibly empty. The loaded publication was matched by
        // that same id, so the list can hold it twice.
        QStringList publishedIds{m_state.editedProduct->syncId.value_or(QString())};
        if (m_state.meliPublication)
            publishedIds.append(
                m_state.meliPublication->value(QStringLiteral("product_sync_id")).toString());
        try {
            const std::optional<QVariantMap> result =
                co_await market->publish(this, *m_state.editedProduct, publishedIds);
            if (!self)
                co_return;
            // A cancelled dialog gives no result and ends without a message.
            if (result && result->value(QStringLiteral("success")).toBool()) {
                showSnackBar(this,
                             QStringLiteral("¡Publicado en MELI! ")
                                 + result->value(QStringLiteral("item"))
                                       .toMap()
                                       .value(QStringLiteral("ml_item_id"))
                                       .toString(),
                             SnackKind::Success);
                co_await loadMeliPublication();
                if (!self)
                    co_return;
            }
        } catch (const std::exception &error) {
            // The screen may also be gone when the channel raises, so the check is repeated before
            // the error is shown over it.
            if (!self)
                co_return;
            showSnackBar(this, withoutExceptionPrefix(QString::fromUtf8(error.what())),
                         SnackKind::Error);
        }
    }
    m_state.channelBusy = false;
    refreshChannels();
}

// Looks up the publication of the current product by its sync id and stores it in m_state. It does
// not test channelBusy, since the push and the publishing await it while holding that flag; it has
// a loading flag of its own.
QCoro::Task<> ProductEditorScreen::loadMeliPublication()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    const Product product = m_state.editedProduct.value_or(Product());
    const QString syncId = product.syncId.value_or(QString());
    if (!market || syncId.isEmpty())
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.loadingMeliPublication = true;
    // Stays empty when the reply reports no success or no item matches. Storing it below then
    // clears any earlier publication, and the line reads "No publicado".
    std::optional<QVariantMap> found;
    try {
        const QVariantMap reply = co_await market->fetchMeliItemsMap();
        if (reply.value(QStringLiteral("success")).toBool())
            for (const QVariant &item : reply.value(QStringLiteral("items")).toList())
                if (item.toMap().value(QStringLiteral("product_sync_id")).toString() == syncId) {
                    // The first item with the sync id wins; later ones are not looked at.
                    found = item.toMap();
                    break;
                }
    } catch (const std::exception &) {
        // A failed lookup is not announced: it ends like a search without a match.
        found.reset();
    }
    if (!self)
        co_return;
    // Stored before the refresh, which takes the status, the caption and the extra button from it.
    m_state.meliPublication = found;
    m_state.loadingMeliPublication = false;
    refreshChannels();
}
