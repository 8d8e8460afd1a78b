/*
 * Shows the Mercado Libre publications as cards and runs the actions on them through coroutines.
 * Loading replaces the kept list and rebuilds the whole content, header included, while smaller
 * changes of state just update flags on the widgets already built. Two flags steer this: one for a
 * running load, one for a running action, which stays set through the reload that follows a
 * success. After an await the coroutines look at a guarded pointer before touching the tab again,
 * as it may have been destroyed meanwhile.
 */
#include "MeliPublicationsTab.h"

#include "marketplace/MeliActions.h"
#include "marketplace/MeliBridge.h"
#include "MeliClampedLabel.h"
#include "MeliPublishDialog.h"
#include "MeliScreenParts.h"
#include "marketplace/MeliScreenSession.h"

#include "data/Money.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A missing key or a value that is not a string gives an empty string, which callers take as "not
// there".
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QString status(const QJsonObject &publication)
{
    // A publication without a status string counts as ACTIVE, so its card gets the green chip and
    // the pause button.
    const QJsonValue value = publication.value(QStringLiteral("ml_status"));
    return value.isString() ? value.toString() : QStringLiteral("ACTIVE");
}

QColor statusColor(const QString &status)
{
    if (status == QLatin1String("ACTIVE"))
        return MeliColors::green;
    if (status == QLatin1String("PAUSED"))
        return MeliColors::orange;
    if (status == QLatin1String("CLOSED"))
        return MeliColors::blueGrey;
    if (status == QLatin1String("UNDER_REVIEW"))
        return MeliColors::purple;
    // Any other status, including one not known here, is shown in red.
    return MeliColors::red;
}

QString title(const QJsonObject &publication)
{
    // The local name wins over the title that was sent; the fixed word is the last resort, so a
    // card has a heading in any case.
    for (const char *key : {"name", "title_sent"}) {
        const QString value = text(publication, key);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("Producto");
}

// A line of the card, bold and dark orange when what was sent differs from the local value.
QLabel *comparedLine(const QString &name, const QString &line, bool differs, QWidget *parent)
{
    QLabel *label = differs ? meliColoredLabel(line, MeliColors::darkOrange, parent, true)
                            : meliLabel(line, parent);
    label->setObjectName(name);
    // The result of the comparison is also kept as a property, readable without looking at the
    // colour.
    label->setProperty("differs", differs);
    return label;
}

} // namespace

MeliPublicationsTab::MeliPublicationsTab(MeliScreenSession &session, QWidget *parent)
    : MeliTabPage(session, QStringLiteral("meliPublicationsTab"), parent)
{
    // The right to manage decides whether cards have buttons at all, so a change of it needs a
    // rebuild and not just new flags.
    connect(&session, &MeliScreenSession::manageChanged, this, &MeliPublicationsTab::rebuild);
    rebuild();
}

// Fetches the items map and rebuilds the tab from it. On failure the list and m_loaded stay as
// they were, so cards loaded earlier remain on screen beneath the error message.
QCoro::Task<> MeliPublicationsTab::loadMeliPublications()
{
    // Set before the first await, the flag keeps a second click, or the reload after an action,
    // from starting an overlapping load.
    if (m_loading)
        co_return;
    m_loading = true;
    showFlags();
    // Turns null when the tab is destroyed, which can happen during either await; members must not
    // be touched after that.
    const QPointer<MeliPublicationsTab> self(this);
    try {
        co_await session().ensureClient();
        if (!self)
            co_return;
        // A copy of the client is held in the coroutine's frame, so it stays valid for as long as
        // the request is awaited.
        const CloudApiClient client = *session().client();
        const QJsonObject reply = co_await fetchMeliItemsMap(client);
        if (!self)
            co_return;
        // Raises an error for a reply that reports failure, before the old list is replaced, so
        // that case ends in the handler below like a network error.
        requireBridgeSuccess(reply, QStringLiteral("No se pudo cargar el mapa de publicaciones"));
        m_publications = bridgeList(reply, QStringLiteral("items"));
        m_loaded = true;
        // Cleared before rebuild(), which ends in showFlags(); otherwise the new header would
        // still show the spinner and a disabled refresh button.
        m_loading = false;
        rebuild();
        co_return;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    m_loading = false;
    showFlags();
}

// Needs the header's widgets to exist, so it is called after rebuild() has run at least once.
void MeliPublicationsTab::showFlags()
{
    // The page's progress is for the first load; later loads keep the cards in view and show just
    // the small spinner in the header.
    showProgress(m_loading && !m_loaded);
    m_publish->setEnabled(session().manage() && !m_busy);
    m_refresh->setEnabled(!m_loading);
    m_loadingSpinner->setVisible(m_loading);
    enableCardActions(!m_busy);
}

// Builds everything anew from m_publications and the flags. Pointers to widgets of the previous
// content must not be kept across this call.
void MeliPublicationsTab::rebuild()
{
    QVBoxLayout *content = newContent();
    QWidget *parent = content->parentWidget();
    content->addWidget(headerRow(parent));
    // Tells "not asked yet" from "asked and there are none", which an empty list alone could not.
    if (!m_loaded)
        content->addWidget(meliNotice(
            IconKind::Storefront,
            QStringLiteral("Tocá \"Actualizar\" para cargar tus publicaciones en Mercado Libre."), parent,
            QStringLiteral("meliPublicationsHint")));
    else if (m_publications.isEmpty())
        content->addWidget(meliNotice(
            IconKind::Storefront,
            QStringLiteral("Todavía no publicaste productos. Tocá \"Publicar\" para crear tu primer "
                           "anuncio desde el catálogo del ERP."),
            parent, QStringLiteral("meliPublicationsEmpty")));
    for (const QJsonObject &publication : m_publications)
        content->addWidget(publicationCard(publication, parent));
    // New widgets come up in their default state, so the flags are applied again; an action still
    // running keeps the new buttons disabled this way.
    showFlags();
}

// Besides building the row it points m_publish, m_loadingSpinner and m_refresh at the new widgets,
// which showFlags() then uses.
QWidget *MeliPublicationsTab::headerRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *publish = meliButton(QStringLiteral("meliPublicationsPublish"), QStringLiteral("Publicar"), row,
                                      QStringLiteral("filled"));
    publish->setIcon(themedIcon(IconKind::Upload, IconTone::OnPrimary));
    publish->setProperty("guideKey", GuideKeys::meliPublish);
    publish->setProperty("guideText",
                         QStringLiteral("Publicá un producto de tu catálogo en Mercado Libre: elegís el "
                                        "producto, revisás precio y stock y sale el anuncio."));
    m_publish = publish;
    // The task object is dropped on purpose: QCoro starts a coroutine at the call and lets it run
    // on without its task.
    connect(publish, &QPushButton::clicked, this, [this] { static_cast<void>(openPublishDialog()); });
    layout->addWidget(publish);
    layout->addStretch();
    m_loadingSpinner = new ProgressSpinner(row, 18);
    layout->addWidget(m_loadingSpinner);
    QPushButton *refresh =
        meliButton(QStringLiteral("meliPublicationsRefresh"), QStringLiteral("Actualizar"), row);
    refresh->setIcon(themedIcon(IconKind::Sync, IconTone::Primary));
    m_refresh = refresh;
    connect(refresh, &QPushButton::clicked, this,
            [this] { static_cast<void>(loadMeliPublications()); });
    layout->addWidget(refresh);
    return row;
}

QWidget *MeliPublicationsTab::publicationCard(const QJsonObject &publication, QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliPublicationCard"));
    const QString state = status(publication);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(meliChip(state, statusColor(state), card), 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    auto *name = new MeliClampedLabel(title(publication), 2, card);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    names->addWidget(name);
    const QString itemId = text(publication, "ml_item_id");
    names->addWidget(meliMonospace(itemId.isEmpty() ? QStringLiteral("—") : itemId, card));
    header->addLayout(names, 1);
    layout->addLayout(header);

    // An amount that is absent stays an empty optional, so it can be shown as a dash and left out
    // of the comparison instead of counting as zero.
    const std::optional<double> price = bridgeAmount(publication.value(QStringLiteral("sale_price")));
    const std::optional<double> priceSent =
        bridgeAmount(publication.value(QStringLiteral("last_price_sent")));
    QString priceLine = QStringLiteral("Precio local: ") + (price ? moneyText(*price) : QStringLiteral("—"));
    if (priceSent)
        priceLine += QStringLiteral(" · enviado: ") + moneyText(*priceSent);
    // Marked when both prices are known and more than a cent apart: 100.00 against 100.05 is
    // marked, 100.00 against 100.005 is not, which also absorbs floating-point noise.
    layout->addWidget(
        comparedLine(QStringLiteral("meliPublicationPrice"), priceLine, price && priceSent && std::abs(*price - *priceSent) > 0.01, card));

    const std::optional<double> stock = bridgeAmount(publication.value(QStringLiteral("stock_quantity")));
    std::optional<qint64> stockSent;
    if (const std::optional<double> sent = bridgeAmount(publication.value(QStringLiteral("last_stock_sent"))))
        stockSent = qint64(*sent);
    QString stockLine = QStringLiteral("Stock local: ")
                        + (stock ? QString::number(std::round(*stock), 'f', 0) : QStringLiteral("—"));
    if (stockSent)
        stockLine += QStringLiteral(" · enviado: ") + QString::number(*stockSent);
    // Without a sent value there is nothing to compare and the line stays plain; a local stock of
    // 5 against 3 sent is marked.
    layout->addWidget(comparedLine(QStringLiteral("meliPublicationStock"), stockLine, stock && stockSent && qint64(*stock) != *stockSent, card));

    const QString nickname = text(publication, "nickname");
    if (!nickname.isEmpty())
        layout->addWidget(meliLabel(QStringLiteral("Cuenta: ") + nickname, card, QStringLiteral("muted")));
    const QString error = text(publication, "last_error");
    if (!error.isEmpty())
        layout->addWidget(meliTintedBox(IconKind::Info, error, MeliColors::red, MeliColors::darkRed,
                                        0.07, 0.35, card));

    // Users who may not manage get the card without its button row.
    if (!session().manage())
        return card;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Marks each button as a card action, which is how enableCardActions() in showFlags() finds it
    // to switch it off while an action runs.
    const auto addButton = [&](const QString &name, const QString &label, std::function<void()> run) {
        QPushButton *button = meliButton(name, label, card, QStringLiteral("text"));
        markCardAction(button);
        connect(button, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(button);
    };
    // The publication is captured by value, because a reload replaces m_publications while cards
    // and their handlers may still exist.
    addButton(QStringLiteral("meliPublicationPush"), QStringLiteral("Actualizar"),
              [this, publication] { pushPublicationPriceStock(publication); });
    // A closed publication keeps just the button that sends price and stock.
    if (state != QLatin1String("CLOSED")) {
        const bool paused = state == QLatin1String("PAUSED");
        addButton(QStringLiteral("meliPublicationPause"),
                  paused ? QStringLiteral("Activar") : QStringLiteral("Pausar"),
                  [this, publication] { togglePublicationPause(publication); });
        addButton(QStringLiteral("meliPublicationUnpublish"), QStringLiteral("Despublicar"),
                  [this, publication] { confirmUnpublish(publication); });
    }
    layout->addLayout(buttons);
    return card;
}

// The common course of an action: set the busy flag, run the bridge call, report, reload. The
// action is taken by value so that the function object and what it captured live in the
// coroutine's frame until the call has ended.
QCoro::Task<> MeliPublicationsTab::runPublicationAction(QString successText, Action action)
{
    // One action at a time for the whole tab, not per card.
    if (m_busy)
        co_return;
    m_busy = true;
    showFlags();
    const QPointer<MeliPublicationsTab> self(this);
    try {
        // Held in the frame, because the action receives it by reference and may use it until its
        // task is done.
        MeliActions actions = session().actions();
        co_await action(actions);
        if (!self)
            co_return;
        showSnackBar(this, successText, SnackKind::Success);
        // Still busy here, so the cards rebuilt by the reload come up with disabled buttons until
        // the flag is cleared below. A failing reload reports its own error and does not throw
        // into this handler.
        co_await loadMeliPublications();
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    if (!self)
        co_return;
    m_busy = false;
    showFlags();
}

void MeliPublicationsTab::togglePublicationPause(const QJsonObject &publication)
{
    // Must match the test that picks the button's label: PAUSED sends false and activates, while
    // another status such as ACTIVE sends true and pauses.
    const bool pause = status(publication) != QLatin1String("PAUSED");
    const QString itemId = text(publication, "ml_item_id");
    // The id and the direction are copied into the action, since the card that started it is
    // replaced by the reload.
    static_cast<void>(runPublicationAction(
        pause ? QStringLiteral("Anuncio pausado.") : QStringLiteral("Anuncio activado."),
        [itemId, pause](MeliActions &actions) { return actions.setItemPaused(itemId, pause); }));
}

void MeliPublicationsTab::confirmUnpublish(const QJsonObject &publication)
{
    // The name shown falls back to the item id, so the question still says which publication is
    // meant.
    QString name = text(publication, "name");
    if (name.isEmpty())
        name = text(publication, "ml_item_id");
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Despublicar anuncio"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Despublicar"));
    dialog->setObjectName(QStringLiteral("meliUnpublishDialog"));
    dialog->addText(QStringLiteral("Se archivará en Mercado Libre el anuncio de \"%1\". Podés volver a "
                                   "publicarlo más adelante desde el ERP.")
                        .arg(name));
    // exec() waits for the answer, so nothing has been sent or marked busy if the user cancels.
    if (!dialog.exec())
        return;
    const QString itemId = text(publication, "ml_item_id");
    static_cast<void>(runPublicationAction(
        QStringLiteral("Anuncio archivado (CLOSED)."),
        [itemId](MeliActions &actions) { return actions.unpublishItem(itemId); }));
}

void MeliPublicationsTab::pushPublicationPriceStock(const QJsonObject &publication)
{
    // Checked up front: when no price and stock can be had for the publication, no action starts,
    // so there is neither a busy state nor a message.
    if (!publicationPriceStock(session().database(), publication))
        return;
    static_cast<void>(runPublicationAction(
        QStringLiteral("Precio/stock enviados a MELI."), [this, publication](MeliActions &actions) {
            return actions.pushPublicationPriceStock(session().database(), publication);
        }));
}

// Collects what the dialog needs, waits until it is closed and reloads the list after a
// publication. The busy flag is not set meanwhile.
QCoro::Task<> MeliPublicationsTab::openPublishDialog()
{
    const QPointer<MeliPublicationsTab> self(this);
    co_await session().ensureClient();
    if (!self)
        co_return;
    const CloudApiClient client = *session().client();
    QSet<QString> published;
    // Sync ids of products that already have a publication, which the picker leaves out;
    // publications without one add nothing.
    for (const QJsonObject &publication : m_publications)
        if (const QString syncId = text(publication, "product_sync_id"); !syncId.isEmpty())
            published.insert(syncId);
    // Lives in this coroutine's frame for as long as the dialog is awaited, which the dialog
    // relies on, as it keeps just a reference.
    MeliActions actions = session().actions();
    const std::optional<QJsonObject> reply =
        co_await openMeliPublishDialog(this, actions, std::nullopt, published);
    // No reply means the dialog ended without publishing, so the list needs no reload.
    if (!self || !reply || !bridgeSucceeded(*reply))
        co_return;
    showSnackBar(this,
                 QStringLiteral("¡Publicado en MELI! ")
                     + reply->value(QStringLiteral("item")).toObject().value(QStringLiteral("ml_item_id")).toString(),
                 SnackKind::Success);
    co_await loadMeliPublications();
}
