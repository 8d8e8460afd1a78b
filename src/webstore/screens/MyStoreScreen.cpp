/*
 * Draws the store page: a loading page first, then a column of cards about the site, its
 * publication, domains, catalogue, orders and design. The cards are not updated in place: a
 * changed() from the panel makes rebuild() discard them and build new ones from
 * MyStorePanel::state(). Clicks call the panel, whose state change comes back as the next rebuild.
 * What must outlast a rebuild therefore lives outside the cards, such as the typed domain in
 * m_domainText and the account form, which the constructor creates once. Creating a store and
 * changing the subdomain first ask in a dialog.
 */
#include "MyStoreScreen.h"

#include "CloudAccountScreen.h"
#include "MyStorePanel.h"
#include "StoreDialogs.h"
#include "webstore/StoreTexts.h"
#include "StoreWidgets.h"

#include "app/ShellState.h"
#include "cloud/BuilderAccount.h"
#include "shell/SettingsAssist.h"
#include "shell/ShellPages.h"
#include "ui/ElidedLabel.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/ToggleSwitch.h"
#include "ui/TopBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A card with its title row; the layout for its content.
QVBoxLayout *newCard(const QString &name, IconKind icon, const QString &title, QWidget *parent,
                     QFrame **card)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setProperty("card", true);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    // The header row is added first and so is item 0 of the layout; siteCard() and ordersCard()
    // rely on that, and on its type, to append a spinner or a chip to it.
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new IconView(icon, 24, IconTone::Primary, frame));
    auto *heading = new QLabel(title, frame);
    heading->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    header->addWidget(heading, 1);
    layout->addLayout(header);
    *card = frame;
    return layout;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent, bool filled = false)
{
    auto *push = new QPushButton(text, parent);
    push->setObjectName(name);
    push->setMinimumHeight(38);
    push->setCursor(Qt::PointingHandCursor);
    if (filled)
        push->setProperty("variant", QStringLiteral("filled"));
    return push;
}

// An icon beside a text, in one row.
QHBoxLayout *iconLine(IconKind icon, IconTone tone, QLabel *text, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new IconView(icon, 20, tone, parent), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return row;
}

QToolButton *iconButton(const QString &name, IconKind icon, const QString &tip, QWidget *parent)
{
    auto *tool = new QToolButton(parent);
    tool->setObjectName(name);
    tool->setIcon(themedIcon(icon, IconTone::Primary));
    tool->setIconSize(QSize(20, 20));
    tool->setToolTip(tip);
    tool->setCursor(Qt::PointingHandCursor);
    return tool;
}

} // namespace

// The panel gets this widget both as parent and as view: it is deleted with the screen, and shows
// its messages only while the screen is visible.
MyStoreScreen::MyStoreScreen(ShellState &shell, QWidget *parent)
    : QWidget(parent), m_panel(new MyStorePanel(shell, this)), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("myStoreScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    auto *topBar = new TopBar(QStringLiteral("Mi Tienda"), this);
    topBar->addActionWidget(new ScreenGuideButton(GuideTours::store, topBar));
    m_refresh = new QToolButton(topBar);
    m_refresh->setObjectName(QStringLiteral("storeRefresh"));
    m_refresh->setIcon(themedIcon(IconKind::Sync, IconTone::BarIcons));
    m_refresh->setIconSize(QSize(24, 24));
    m_refresh->setToolTip(QStringLiteral("Actualizar estado"));
    // The task is started and let go: a QCoro task runs on without being awaited, and the cast
    // marks the dropped result as intended. False asks for the status message to be shown.
    connect(m_refresh, &QToolButton::clicked, this,
            [this] { static_cast<void>(m_panel->refreshSiteStatus(false)); });
    topBar->addActionWidget(m_refresh);

    // Page 0 of the stack; rebuild() selects it by this index while the first load runs.
    auto *loading = new QWidget(m_pages);
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_pages->addWidget(loading);

    auto *scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("storeContent"));
    content->setProperty("page", true);
    content->setAttribute(Qt::WA_StyledBackground);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(24, 20, 24, 24);
    m_column->setSpacing(16);
    // Item 0 of the column. rebuild() inserts the cards at index 1, between this line and the
    // account card.
    m_column->addWidget(storeLabel(QStringLiteral("Tu sitio web, sincronizado con el POS"), content,
                                   QStringLiteral("muted")));
    auto *accountCard = new QFrame(content);
    accountCard->setObjectName(QStringLiteral("storeAccountCard"));
    accountCard->setProperty("card", true);
    auto *accountLayout = new QVBoxLayout(accountCard);
    accountLayout->setContentsMargins(18, 16, 18, 16);
    // Unframed, since the card around it draws the box. It stands outside m_cards, so a rebuild
    // leaves a typed e-mail and password alone.
    m_account = new CloudAccountScreen(false, accountCard);
    accountLayout->addWidget(m_account);
    connect(m_account, &CloudAccountScreen::linked, m_panel, &MyStorePanel::enableAutoSyncIfOff);
    m_column->addWidget(accountCard);
    m_column->addStretch();
    scroll->setWidget(content);
    m_pages->addWidget(scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_pages, 1);
    connect(m_panel, &MyStorePanel::changed, this, &MyStoreScreen::rebuild);
    // The first draw is called by hand, as no change has been announced yet; it selects the
    // loading page.
    rebuild();
}

void MyStoreScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event also comes each time the user returns to the page, while the guide and the
    // first load belong to the first one only.
    if (m_started)
        return;
    m_started = true;
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("mitienda"), GuideTours::store);
    static_cast<void>(m_panel->loadMyStorePanel());
}

void MyStoreScreen::rebuild()
{
    const MyStoreState &state = m_panel->state();
    // Placed before the loading test, so the refresh button follows the busy flag on both pages.
    m_refresh->setEnabled(!state.busy);
    m_pages->setCurrentIndex(state.loading ? 0 : 1);
    // No cards during loading: the initial product count of 0 would pass for a real one.
    if (state.loading)
        return;
    QWidget *parent = m_column->parentWidget();
    // The old cards may hold the button whose click is being handled: they leave the screen
    // now and go once the event loop is back.
    if (m_cards) {
        m_cards->hide();
        // Taking the parent away also removes the old cards from m_column, so the new ones land at
        // index 1 again.
        m_cards->setParent(nullptr);
        m_cards->deleteLater();
    }
    m_cards = new QWidget(parent);
    auto *cards = new QVBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(16);
    cards->addWidget(siteCard(m_cards));
    // Both cards dereference siteStatus without a check, so they may be built for a linked site
    // only.
    if (state.linked()) {
        cards->addWidget(publicationCard(m_cards));
        cards->addWidget(domainCard(m_cards));
    }
    cards->addWidget(catalogCard(m_cards));
    cards->addWidget(ordersCard(m_cards));
    cards->addWidget(designCard(m_cards));
    m_column->insertWidget(1, m_cards);
}

// Shows one of four bodies, tested in this order: no status yet, a failed request, a good answer
// without a linked site, and a linked site. The order matters, as each test relies on the ones
// before it: ok is read only once a status exists, and the last branch reads the slug.
QWidget *MyStoreScreen::siteCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storeSiteCard"), IconKind::Globe,
                                  QStringLiteral("Sitio web"), parent, &card);
    markGuideAnchor(
        card, GuideKeys::storeSiteCard,
        QStringLiteral(
            "Esta tarjeta te muestra el estado de tu tienda: si está activa, tu subdominio y si ya "
            "está publicada online."));
    if (state.busy) {
        auto *header = static_cast<QHBoxLayout *>(layout->itemAt(0)->layout());
        auto *spinner = new ProgressSpinner(card, 18);
        spinner->setObjectName(QStringLiteral("storeBusy"));
        header->addWidget(spinner);
    }
    const bool manage = canManageWebStore();
    // Offers the published site even when the status failed or no site is linked here, provided
    // that the last refresh found an address. For a linked site addSiteLines() shows the public
    // address with its own buttons instead.
    auto addPublishedButton = [&] {
        if (state.publishedUrlFallback.value_or(QString()).isEmpty())
            return;
        QPushButton *open = button(QStringLiteral("storeOpenPublished"),
                                   QStringLiteral("Ver mi sitio publicado"), card);
        open->setEnabled(!state.busy);
        connect(open, &QPushButton::clicked, m_panel, &MyStorePanel::openPublishedSite);
        layout->addWidget(open, 0, Qt::AlignLeft);
    };
    if (!state.siteStatus) {
        layout->addWidget(storeLabel(
            QStringLiteral("Presioná \"Actualizar\" para ver el estado del sitio."), card));
    } else if (!state.siteStatus->ok) {
        QLabel *error = storeLabel(state.siteStatus->message, card, QStringLiteral("error"));
        error->setObjectName(QStringLiteral("storeSiteError"));
        layout->addLayout(iconLine(IconKind::Info, IconTone::Error, error, card));
        addPublishedButton();
    } else if (!state.linked()) {
        layout->addWidget(storeLabel(state.siteStatus->message, card));
        QPushButton *create = button(QStringLiteral("storeCreate"),
                                     QStringLiteral("Crear mi tienda"), card, true);
        create->setIcon(themedIcon(IconKind::Storefront, IconTone::OnPrimary));
        markGuideAnchor(
            create, GuideKeys::storeCreate,
            QStringLiteral(
                "Creá tu tienda en un minuto: nombre, subdominio y plantilla. Queda vinculada al POS "
                "automáticamente."));
        create->setEnabled(!state.busy && manage);
        // The screen handles this one itself, since a dialog has to come before the panel's
        // action.
        connect(create, &QPushButton::clicked, this,
                [this] { static_cast<void>(promptCreateStore()); });
        layout->addWidget(create, 0, Qt::AlignLeft);
        addPublishedButton();
        // A refresh asks for this list only when the status is good and no site is linked; when it
        // is empty, creating a store is the one way to a linked site offered here.
        if (!state.builderSites.isEmpty())
            addSiteChoice(layout, card);
    } else {
        addSiteLines(layout, card);
    }
    return card;
}

// Runs only for a linked site: the status and its slug are dereferenced without a check. For the
// slug "kiosco" the second line reads "/sitios/kiosco".
void MyStoreScreen::addSiteLines(QVBoxLayout *layout, QWidget *card)
{
    const MyStoreState &state = m_panel->state();
    const SiteStatus &status = *state.siteStatus;
    QLabel *name = storeLabel(status.name.isEmpty() ? QStringLiteral("(sin nombre)") : status.name,
                              card);
    name->setObjectName(QStringLiteral("storeSiteName"));
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addLayout(iconLine(IconKind::Storefront, IconTone::Muted, name, card));
    layout->addLayout(iconLine(IconKind::Globe, IconTone::Muted,
                               storeLabel(QStringLiteral("/sitios/") + *status.slug, card), card));
    // The version is dereferenced only when published() is true: version 3 reads "Publicado
    // (versión 3)", and otherwise the line says draft.
    QLabel *published = storeLabel(
        status.published() ? QStringLiteral("Publicado (versión %1)").arg(*status.publishedVersion)
                           : QStringLiteral("Borrador (todavía no publicado)"),
        card);
    published->setObjectName(QStringLiteral("storeSiteState"));
    layout->addLayout(iconLine(status.published() ? IconKind::Check : IconKind::Edit,
                               status.published() ? IconTone::Success : IconTone::Warning,
                               published, card));
    // The public address can be empty even here; then there is nothing to copy or open and the row
    // is left out.
    if (!status.publicUrl.isEmpty()) {
        auto *row = new QHBoxLayout;
        QLabel *url = storeLabel(status.publicUrl, card);
        url->setObjectName(QStringLiteral("storePublicUrl"));
        url->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(url, 1);
        QToolButton *copy = iconButton(QStringLiteral("storeCopyLink"), IconKind::Description,
                                       QStringLiteral("Copiar link"), card);
        connect(copy, &QToolButton::clicked, m_panel, &MyStorePanel::copySiteLink);
        row->addWidget(copy);
        QToolButton *open = iconButton(QStringLiteral("storeOpenSite"), IconKind::ArrowForward,
                                       QStringLiteral("Ver sitio publicado"), card);
        connect(open, &QToolButton::clicked, m_panel, &MyStorePanel::openPublishedSite);
        row->addWidget(open);
        layout->addLayout(row);
    }
    QPushButton *subdomain = button(QStringLiteral("storeChangeSubdomain"),
                                    QStringLiteral("Cambiar subdominio"), card);
    subdomain->setEnabled(!state.busy && canManageWebStore());
    connect(subdomain, &QPushButton::clicked, this, &MyStoreScreen::promptChangeSubdomain);
    layout->addWidget(subdomain, 0, Qt::AlignLeft);
}

// The radio buttons show the selection rather than hold it: a click stores the id in the panel,
// whose changed() builds the list again with that id checked.
void MyStoreScreen::addSiteChoice(QVBoxLayout *layout, QWidget *card)
{
    const MyStoreState &state = m_panel->state();
    layout->addWidget(storeLabel(
        QStringLiteral("Sitios creados en el Builder para esta instalación: elegí cuál vincular."),
        card, QStringLiteral("muted")));
    auto *group = new QButtonGroup(card);
    for (const QJsonObject &site : state.builderSites) {
        // Through QVariant an id becomes text whether the JSON holds it as a string or as a
        // number: 12 gives "12", where toString() on the JSON value would give an empty string.
        const QString id = site.value(QStringLiteral("id")).toVariant().toString();
        const QString slug = site.value(QStringLiteral("slug")).toString();
        const QString name = site.value(QStringLiteral("name")).toString();
        // A site without a name shows its slug in both lines: "kiosco" above "/sitios/kiosco".
        auto *choice = new QRadioButton(
            QStringLiteral("%1\n/sitios/%2").arg(name.isEmpty() ? slug : name, slug), card);
        choice->setObjectName(QStringLiteral("storeSite_") + id);
        // An absent selection equals no id, so after a refresh, which clears it, nothing is
        // checked.
        choice->setChecked(state.selectedSiteId == id);
        choice->setEnabled(!state.busy);
        group->addButton(choice);
        // clicked is used because toggled would also fire for the button that loses the choice.
        // The id is captured by value, as the loop variable is gone by the time of the click.
        connect(choice, &QRadioButton::clicked, m_panel, [this, id] { m_panel->selectSite(id); });
        layout->addWidget(choice);
    }
    QPushButton *link = button(QStringLiteral("storeLinkSite"),
                               QStringLiteral("Vincular sitio elegido"), card);
    link->setEnabled(!state.busy && state.selectedSiteId.has_value() && canManageWebStore());
    connect(link, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->linkChosenSite()); });
    layout->addWidget(link, 0, Qt::AlignLeft);
}

// Called for a linked site only, as the status is dereferenced at once. One button both publishes
// and republishes; only its text depends on whether a version is online.
QWidget *MyStoreScreen::publicationCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    const SiteStatus &status = *state.siteStatus;
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storePublicationCard"), IconKind::Upload,
                                  QStringLiteral("Publicación"), parent, &card);
    const bool manage = canManageWebStore();
    layout->addWidget(storeLabel(
        status.published()
            ? QStringLiteral(
                  "El sitio está online (versión %1). Republicar vuelve a subir los últimos cambios "
                  "del diseño.")
                  .arg(*status.publishedVersion)
            : QStringLiteral(
                "El sitio todavía no está publicado. Publicar deja online la última versión del diseño."),
        card, QStringLiteral("muted")));
    auto *row = new QHBoxLayout;
    QPushButton *publish = button(QStringLiteral("storePublish"),
                                  status.published() ? QStringLiteral("Republicar sitio")
                                                     : QStringLiteral("Publicar sitio"),
                                  card, true);
    publish->setIcon(themedIcon(IconKind::Upload, IconTone::OnPrimary));
    publish->setEnabled(!state.busy && manage);
    // publishSite is passed as the operation itself and is called by the panel once the busy flag
    // is set. linksOnSuccess stays false: the site is already linked.
    connect(publish, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->runPanelAction(publishSite)); });
    row->addWidget(publish);
    QPushButton *unpublish = button(QStringLiteral("storeUnpublish"), QStringLiteral("Despublicar"),
                                    card);
    // No version counts as 0, so the button is off for a site without one and can be on from
    // version 1.
    unpublish->setEnabled(!state.busy && status.publishedVersion.value_or(0) > 0 && manage);
    connect(unpublish, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->runPanelAction(unpublishSite)); });
    row->addWidget(unpublish);
    row->addStretch();
    layout->addLayout(row);
    return card;
}

// Lists the site's domains, each with its actions, above the field for a new one. Row numbers only
// serve the object names; the actions carry the domain's name, which stays right when the list
// changes order.
QWidget *MyStoreScreen::domainCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    const SiteStatus &status = *state.siteStatus;
    const bool enabled = !state.busy && canManageWebStore();
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storeDomainCard"), IconKind::Globe,
                                  QStringLiteral("Dominio propio"), parent, &card);
    layout->addWidget(storeLabel(
        QStringLiteral(
            "Vinculá tu dominio (por ejemplo, www.mialmacen.com.ar) para publicar la tienda con tu "
            "marca. La verificación es por DNS y puede tardar en propagarse."),
        card, QStringLiteral("muted")));
    int row = 0;
    for (const QJsonValue &entry : status.domains) {
        const QJsonObject domain = entry.toObject();
        const QString name = domain.value(QStringLiteral("domain")).toString();
        // A missing or non-boolean value reads as false, so the domain is shown as pending, with a
        // button to verify it.
        const bool verified = domain.value(QStringLiteral("verified")).toBool();
        auto *line = new QHBoxLayout;
        line->addWidget(new IconView(verified ? IconKind::Check : IconKind::Info, 20,
                                     verified ? IconTone::Success : IconTone::Warning, card));
        auto *label = new ElidedLabel(name, card);
        label->setObjectName(QStringLiteral("storeDomain_%1").arg(row));
        // The name comes from the site status and is shown as plain text, so that characters such
        // as < are not read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        line->addWidget(label, 1);
        if (!verified) {
            QPushButton *verify = button(QStringLiteral("storeVerifyDomain_%1").arg(row),
                                         QStringLiteral("Verificar"), card);
            verify->setProperty("variant", QStringLiteral("text"));
            verify->setEnabled(enabled);
            // The name is copied twice, for the handler and for the operation, which runs on after
            // the click has rebuilt the cards and this button is gone.
            connect(verify, &QPushButton::clicked, m_panel, [this, name] {
                const MyStorePanel::Operation verifyIt = [name] { return verifySiteDomain(name); };
                static_cast<void>(m_panel->runPanelAction(verifyIt));
            });
            line->addWidget(verify);
        }
        QToolButton *remove = iconButton(QStringLiteral("storeRemoveDomain_%1").arg(row),
                                         IconKind::DeleteForever, QStringLiteral("Quitar dominio"),
                                         card);
        remove->setEnabled(enabled);
        connect(remove, &QToolButton::clicked, m_panel, [this, name] {
            const MyStorePanel::Operation removeIt = [name] { return removeSiteDomain(name); };
            static_cast<void>(m_panel->runPanelAction(removeIt));
        });
        line->addWidget(remove);
        layout->addLayout(line);
        ++row;
    }
    auto *add = new QHBoxLayout;
    // Refilled from m_domainText, so that a rebuild during typing, for example at the end of a
    // refresh, does not lose the text.
    auto *field = new QLineEdit(m_domainText, card);
    field->setObjectName(QStringLiteral("storeDomainField"));
    field->setPlaceholderText(QStringLiteral("Dominio (ej: www.mialmacen.com.ar)"));
    // Unlike the buttons, the field stays usable while the panel is busy, since typing sends
    // nothing.
    field->setEnabled(canManageWebStore());
    connect(field, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_domainText = text; });
    add->addWidget(field, 1);
    QPushButton *link = button(QStringLiteral("storeAddDomain"), QStringLiteral("Vincular"), card,
                               true);
    link->setEnabled(enabled);
    // Shared by the button and the Enter key. While busy it returns with the text still in place;
    // the button is disabled then, but Enter still arrives here.
    const auto submit = [this] {
        const QString domain = m_domainText;
        if (domain.trimmed().isEmpty() || m_panel->state().busy)
            return;
        // Cleared before the call, because submitDomain() sets the busy flag at once and the
        // rebuild this causes creates the new field from m_domainText. The local copy still holds
        // what is sent.
        m_domainText.clear();
        static_cast<void>(m_panel->submitDomain(domain));
    };
    connect(link, &QPushButton::clicked, this, submit);
    connect(field, &QLineEdit::returnPressed, this, submit);
    add->addWidget(link);
    layout->addLayout(add);
    QLabel *dns = storeLabel(dnsHintText(status.siteIp, status.baseDomain), card,
                             QStringLiteral("muted"));
    dns->setObjectName(QStringLiteral("storeDnsHint"));
    auto *dnsLine = new QHBoxLayout;
    auto *dnsIcon = new IconView(IconKind::Settings, 18, IconTone::Text, card);
    dnsIcon->setColor(QColor(0x60, 0x7D, 0x8B));
    dnsLine->addWidget(dnsIcon, 0, Qt::AlignTop);
    dnsLine->addWidget(dns, 1);
    layout->addLayout(dnsLine);
    return card;
}

QWidget *MyStoreScreen::catalogCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storeCatalogCard"), IconKind::Inventory,
                                  QStringLiteral("Catálogo"), parent, &card);
    QLabel *count = storeLabel(
        QStringLiteral(
            "%1 producto(s) en el POS. El catálogo (productos, fotos y categorías) se sube al sitio y "
            "los cambios se propagan solos.")
            .arg(state.productCount),
        card, QStringLiteral("muted"));
    count->setObjectName(QStringLiteral("storeProductCount"));
    layout->addWidget(count);
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->addWidget(storeLabel(QStringLiteral("Sincronización automática"), card));
    texts->addWidget(storeLabel(QStringLiteral("Sube el catálogo y trae pedidos cada 30 segundos"),
                                card, QStringLiteral("muted")));
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(card);
    toggle->setObjectName(QStringLiteral("storeAutoSync"));
    // Set before the signal is connected, so that drawing the stored value is not taken for a
    // change by the user; setAutoSyncEnabled() would save and call for another rebuild.
    toggle->setChecked(state.autoSyncEnabled);
    connect(toggle, &ToggleSwitch::toggled, m_panel, &MyStorePanel::setAutoSyncEnabled);
    row->addWidget(toggle);
    layout->addLayout(row);
    QPushButton *sync = button(QStringLiteral("storeCatalogSync"),
                               QStringLiteral("Sincronizar catálogo ahora"), card);
    sync->setIcon(themedIcon(IconKind::Sync, IconTone::Primary));
    markGuideAnchor(
        sync, GuideKeys::storeCatalog,
        QStringLiteral(
            "Subí el catálogo (productos, fotos y stock) al sitio cuando quieras, sin esperar a la "
            "sincronización automática."));
    // Needs an idle panel, the right to manage the store and an installed catalogue channel.
    // Without a channel runCatalogSyncNow() would do nothing.
    sync->setEnabled(!state.busy && canManageWebStore() && MyStorePanel::canRunCatalogSync());
    connect(sync, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->runCatalogSyncNow()); });
    layout->addWidget(sync, 0, Qt::AlignLeft);
    return card;
}

QWidget *MyStoreScreen::ordersCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storeOrdersCard"), IconKind::ShoppingBag,
                                  QStringLiteral("Pedidos web"), parent, &card);
    // Without a status there is no count and 0 stands in, which hides the chip; 3 new orders show
    // "3 nuevos" at the end of the title row.
    const int newOrders = state.siteStatus ? state.siteStatus->newOrders : 0;
    if (newOrders > 0) {
        auto *chip = new QLabel(QStringLiteral("%1 nuevos").arg(newOrders), card);
        chip->setObjectName(QStringLiteral("storeNewOrders"));
        chip->setStyleSheet(QStringLiteral(
            "background: #EF6C00; color: white; border-radius: 10px; padding: 2px 10px;"
            " font-weight: bold;"));
        static_cast<QHBoxLayout *>(layout->itemAt(0)->layout())->addWidget(chip);
    }
    layout->addWidget(storeLabel(
        QStringLiteral(
            "Los pedidos del sitio ingresan al POS como ventas pendientes de pago y descuentan stock "
            "una sola vez."),
        card, QStringLiteral("muted")));
    QPushButton *import = button(QStringLiteral("storeImportOrders"),
                                 QStringLiteral("Traer pedidos ahora"), card);
    import->setEnabled(!state.busy && canManageWebStore() && MyStorePanel::canImportOrders());
    // importOrdersNow() refreshes the status afterwards through runPanelAction(), which brings the
    // chip's number up to date.
    connect(import, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->importOrdersNow()); });
    layout->addWidget(import, 0, Qt::AlignLeft);
    return card;
}

QWidget *MyStoreScreen::designCard(QWidget *parent)
{
    const MyStoreState &state = m_panel->state();
    QFrame *card;
    QVBoxLayout *layout = newCard(QStringLiteral("storeDesignCard"), IconKind::Palette,
                                  QStringLiteral("Diseño del sitio"), parent, &card);
    layout->addWidget(storeLabel(
        QStringLiteral(
            "Abrí el editor visual del Website Builder para cambiar colores, textos, páginas y "
            "publicar."),
        card, QStringLiteral("muted")));
    QPushButton *editor = button(QStringLiteral("storeOpenEditor"),
                                 QStringLiteral("Abrir editor del sitio"), card, true);
    editor->setIcon(themedIcon(IconKind::Edit, IconTone::OnPrimary));
    markGuideAnchor(
        editor, GuideKeys::storeEditor,
        QStringLiteral(
            "Abrí el editor visual del Website Builder para cambiar colores, textos, páginas y "
            "publicar tu tienda."));
    // The editor belongs to a linked site: linked() is false without a status, so the button stays
    // off until a refresh has found one.
    editor->setEnabled(!state.busy && state.linked() && canManageWebStore());
    connect(editor, &QPushButton::clicked, m_panel,
            [this] { static_cast<void>(m_panel->openSiteEditor()); });
    layout->addWidget(editor, 0, Qt::AlignLeft);
    if (!state.linked()) {
        // A failed request shows its own message, because linking a site would not help then; with
        // no status yet, or a good one without a site, the hint asks for linking.
        const bool failed = state.siteStatus && !state.siteStatus->ok;
        QLabel *hint =
            storeLabel(failed ? state.siteStatus->message
                              : QStringLiteral("Vinculá un sitio para habilitar el editor."),
                       card, QStringLiteral("warning"));
        hint->setObjectName(QStringLiteral("storeEditorHint"));
        layout->addWidget(hint);
    }
    return card;
}

// Loads the templates, asks for name, slug and template, then creates the store. The busy flag is
// on during the load and off while the dialog is open; createStore() sets it again.
QCoro::Task<> MyStoreScreen::promptCreateStore()
{
    if (m_panel->state().busy)
        co_return;
    const QPointer<MyStoreScreen> alive(this);
    const QList<QJsonObject> templates = co_await m_panel->loadTemplates();
    // The screen can be closed while the templates load; the dialog would then get a dangling
    // parent.
    if (!alive)
        co_return;
    const std::optional<SiteStatus> &status = m_panel->state().siteStatus;
    ModalDialog<StoreCreationDialog> dialog(templates, status ? status->baseDomain : QString(),
                                            this);
    if (!dialog.exec())
        co_return;
    const QString name = dialog->name();
    const QString slug = dialog->slug();
    const QString templateKey = dialog->templateKey();
    co_await m_panel->createStore(name, slug, templateKey);
}

void MyStoreScreen::promptChangeSubdomain()
{
    const MyStoreState &state = m_panel->state();
    // linked() is false while there is no status, so siteStatus may be dereferenced below.
    if (state.busy || !state.linked())
        return;
    ModalDialog<SubdomainDialog> dialog(*state.siteStatus->slug,
                                        storeBaseDomain(state.siteStatus->baseDomain), this);
    if (!dialog.exec())
        return;
    const QString slug = dialog->slug();
    // An empty slug is not sent. The operation captures the text by value, since it runs on after
    // this method and its dialog have ended.
    if (!slug.isEmpty())
        static_cast<void>(m_panel->runPanelAction([slug] { return changeSubdomain(slug); }));
}

void registerMyStorePage()
{
    ShellPageRegistry::instance().add(
        {MyStoreModule, QStringLiteral("Mi Tienda"), IconKind::Globe,
         QStringLiteral("webstore.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             // Building the screen asks the cloud for nothing yet; the store data is loaded when
             // the screen is first shown.
             return new MyStoreScreen(context.state, parent);
         }});
}
