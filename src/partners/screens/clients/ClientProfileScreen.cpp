/*
 * Shows one client's profile: a panel beside or above two tabs, depending on the width. The screen
 * owns the client object that the rest works from; payments, the edit form and changes reported by
 * the receipts tab alter or replace it, and rebuild() then makes a new panel and reloads the
 * payments. Changed business settings or permissions lead to the same rebuild. Callbacks that may
 * run after the screen is gone hold a QPointer and test it first.
 */
#include "ClientProfileScreen.h"

#include "ClientFormScreen.h"
#include "ClientPanel.h"
#include "ClientPayments.h"
#include "ClientPaymentsTab.h"
#include "ClientReceiptsTab.h"
#include "partners/clients/PartnersState.h"

#include "app/NewBusiness.h"
#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/ClientQueries.h"
#include "data/storage/DatabaseError.h"
#include "ui/Icons.h"
#include "ui/TopBar.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

ClientProfileScreen::ClientProfileScreen(PartnersState &state, Client client, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_client(std::move(client)),
      m_bar(new TopBar(QString(), this)),
      m_edit(new QToolButton(m_bar)),
      m_panelHost(new QWidget(this)),
      m_divider(new QFrame(this)),
      m_tabArea(new QWidget(this)),
      m_tabs(new QTabBar(m_tabArea)),
      m_pages(new QStackedWidget(m_tabArea))
{
    setObjectName(QStringLiteral("clientProfileScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    connect(m_bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")),
            &QToolButton::clicked, this, &QWidget::close);
    m_edit->setObjectName(QStringLiteral("editClient"));
    m_edit->setIcon(themedIcon(IconKind::Edit, IconTone::BarIcons));
    m_edit->setIconSize(QSize(24, 24));
    m_edit->setToolTip(QStringLiteral("Editar Cliente"));
    m_edit->setAutoRaise(true);
    m_bar->addActionWidget(m_edit);
    connect(m_edit, &QToolButton::clicked, this, &ClientProfileScreen::editClientFromProfile);

    (new QVBoxLayout(m_panelHost))->setContentsMargins(0, 0, 0, 0);
    m_tabs->setObjectName(QStringLiteral("profileTabs"));
    m_tabs->addTab(themedIcon(IconKind::Receipt, IconTone::Primary),
                   QStringLiteral("Compras / Facturación"));
    m_tabs->addTab(themedIcon(IconKind::Wallet, IconTone::Primary),
                   QStringLiteral("Cuenta Corriente / Pagos"));
    m_tabs->setExpanding(true);
    // The tabs receive callbacks instead of values, so the settings are read when they are needed.
    // They are given m_client and not the constructor's parameter, which has already been moved
    // from.
    m_receipts = new ClientReceiptsTab(
        state, m_client, [this] { return settingsInUse(); }, [this] { clientChangedElsewhere(); }, m_pages);
    m_payments = new ClientPaymentsTab(
        state, m_client, [this] { return settingsInUse().businessName; }, m_pages);
    m_pages->addWidget(m_receipts);
    m_pages->addWidget(m_payments);
    // Tab and page are matched by index alone, so both have to be added in the same order.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    auto *tabLayout = new QVBoxLayout(m_tabArea);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    tabLayout->addWidget(m_tabs);
    auto *tabLine = new QFrame(m_tabArea);
    tabLine->setFrameShape(QFrame::HLine);
    tabLayout->addWidget(tabLine);
    tabLayout->addWidget(m_pages, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    // A plain QBoxLayout can change direction later, which lets arrange() switch forms without
    // moving any widget to another layout.
    m_body = new QBoxLayout(QBoxLayout::LeftToRight);
    m_body->setSpacing(0);
    m_body->addWidget(m_panelHost);
    m_body->addWidget(m_divider);
    m_body->addWidget(m_tabArea);
    layout->addLayout(m_body, 1);

    connect(&state.shell().businessProfile(), &StateHolderBase::changed, this,
            &ClientProfileScreen::rebuild);
    connect(&state.shell().permissions(), &StateHolderBase::changed, this,
            &ClientProfileScreen::rebuild);
    // Has to be set before the two calls below, as both read it to choose the form.
    m_wide = width() >= kWideWidth;
    arrange();
    rebuild();
}

ClientProfileScreen::~ClientProfileScreen()
{
    // Qt would delete these children too, but only in the base destructor, when this class's
    // members are already destroyed. Deleting them here lets them go while the client and the
    // other members still exist.
    deleteChildWindows(this);
}

// Looks at direct children only and deletes those that are windows of their own; embedded child
// widgets are left to Qt.
void deleteChildWindows(QWidget *owner)
{
    for (QWidget *child : owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            delete child;
    }
}

// A profile that cannot be read does not stop the screen: the initial settings with the default
// business name are used instead.
BusinessProfile ClientProfileScreen::settingsInUse() const
{
    try {
        return m_state.shell().businessProfile().value();
    } catch (const DatabaseError &) {
        BusinessProfile standIn = initBusinessProfile();
        standIn.businessName = newBusinessName();
        return standIn;
    }
}

void ClientProfileScreen::rebuild()
{
    m_bar->setTitle(QStringLiteral("Perfil: ") + m_client.name);
    m_edit->setVisible(
        m_state.shell().permissions().hasPermission(QStringLiteral("clients.manage")));
    if (m_panel) {
        // Its pay button may be the one whose click led here: it goes once the click is over.
        m_panel->hide();
        // Without a parent the old panel leaves the host and its layout at once, so it never sits
        // beside the new one. Nobody owns it from then on, which is why deleteLater is needed.
        m_panel->setParent(nullptr);
        m_panel->deleteLater();
    }
    // A panel waiting for its deletion no longer belongs to the screen and may outlive it, so its
    // callback tests the pointer before using it.
    QPointer<ClientProfileScreen> self(this);
    auto *panel = new ClientPanel(m_client, !m_wide, [self] {
        if (self)
            self->payDebt();
    });
    if (m_wide) {
        m_panel = panel;
    } else {
        // A compact panel taller than its space scrolls. The scroll area takes ownership of the
        // panel and is itself kept in m_panel, so the next rebuild removes both together.
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(panel);
        // Keeps the area from growing beyond its content, which leaves the remaining height to the
        // tabs.
        scroll->setMaximumHeight(panel->sizeHint().height() + 4);
        m_panel = scroll;
    }
    m_panelHost->layout()->addWidget(m_panel);
    m_panel->show();
    // The balance may have changed while the payments did not, and the cards show both.
    m_payments->reload();
}

// In the wide form the width is shared 3 to 7, roughly 300 and 700 px out of 1000. In the compact
// form the panel has no stretch, so the tabs take the height left over.
void ClientProfileScreen::arrange()
{
    m_body->setDirection(m_wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_divider->setFrameShape(m_wide ? QFrame::VLine : QFrame::HLine);
    m_body->setStretchFactor(m_panelHost, m_wide ? 3 : 0);
    m_body->setStretchFactor(m_tabArea, m_wide ? 7 : 1);
}

void ClientProfileScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= kWideWidth;
    // Only crossing the limit rebuilds; resizing within one form keeps the panel and its state. A
    // width equal to kWideWidth counts as wide.
    if (wide == m_wide)
        return;
    m_wide = wide;
    arrange();
    rebuild();
}

// The form reports back through two callbacks: the first replaces the client, the second redraws
// the screen from it. Replacing the client alone would leave the old data on display.
void ClientProfileScreen::editClientFromProfile()
{
    QPointer<ClientProfileScreen> self(this);
    openClientForm(
        m_state, m_client, this,
        [self](const Client &saved) {
            if (self)
                self->m_client = saved;
        },
        [self] {
            if (self)
                self->rebuild();
        });
}

void ClientProfileScreen::clientChangedElsewhere()
{
    // An annulment on the account lowered the stored balance: show the stored client.
    try {
        // A client that is no longer stored leaves the present copy in place. After a database
        // error the screen is not even rebuilt and keeps what it shows.
        if (const std::optional<Client> stored = clientCollection(m_state.clients().database()).get(m_client.id))
            m_client = *stored;
    } catch (const DatabaseError &) {
        return;
    }
    rebuild();
}

void ClientProfileScreen::payDebt()
{
    // m_client is passed by reference and comes back with the lowered balance, so the rebuild
    // needs no new read. A cancelled dialog changes nothing.
    if (showPayDebtDialog(this, m_state, m_client))
        rebuild();
}

// The profile deletes itself when closed, so the returned pointer is valid only until then. With
// no widget given it has no parent and keeps its default size.
ClientProfileScreen *openClientProfile(PartnersState &state, Client client, QWidget *over,
                                       std::function<void()> closed)
{
    auto *profile = new ClientProfileScreen(state, std::move(client),
                                            over ? over->window() : nullptr);
    // The flag makes the profile a window of its own although it has a parent, which still deletes
    // it when the parent goes.
    profile->setWindowFlag(Qt::Window);
    profile->setAttribute(Qt::WA_DeleteOnClose);
    if (over)
        profile->resize(over->window()->size());
    // Tied to destruction and not to closing, so it also runs when the parent deletes the profile.
    // By then the screen's own part is already destroyed, and the callback must not use it.
    if (closed)
        QObject::connect(profile, &QObject::destroyed, [closed] { closed(); });
    profile->show();
    return profile;
}
