/*
 * Shows the drivers as a list of clickable cards that follows the shared driver list state. Its
 * changed signal runs refresh(), which throws the cards away and builds them anew, or puts an
 * error or empty notice in their place. A click on a card goes through chosen() to openDetail();
 * the form and the detail get a callback that invalidates the state when they are gone, which is
 * how edits come back into the list.
 */
#include "DriversScreen.h"

#include "DriverDetailScreen.h"
#include "DriverFormDialog.h"
#include "logistics/LogisticsState.h"

#include "app/ShellState.h"
#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

DriverCard::DriverCard(const LogisticsProvider &driver, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("driverCard"));
    setProperty("card", true);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    // A driver without a name shows "?" in its avatar.
    auto *avatar = new QLabel(
        driver.name.isEmpty() ? QStringLiteral("?") : driver.name.left(1).toUpper(), this);
    avatar->setObjectName(QStringLiteral("driverAvatar"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(40, 40);
    avatar->setStyleSheet(
        QStringLiteral("border-radius: 20px; font-weight: bold; font-size: 16px;"
                       "background: palette(highlight); color: palette(highlighted-text);"));
    row->addWidget(avatar);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *name = new QLabel(driver.name, this);
    name->setObjectName(QStringLiteral("driverCardName"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lines->addWidget(name);
    auto *detail = new QLabel(driver.type + QStringLiteral(" - Tel: ")
                                  + driver.phone.value_or(QStringLiteral("N/A")),
                              this);
    detail->setObjectName(QStringLiteral("driverCardLine"));
    detail->setTextFormat(Qt::PlainText);
    detail->setProperty("textRole", QStringLiteral("muted"));
    lines->addWidget(detail);
    row->addLayout(lines, 1);
    auto *balance = new QLabel(moneyText(driver.balance), this);
    balance->setObjectName(QStringLiteral("driverCardBalance"));
    // Exposes the same test as the colour below as a property. A balance of 0 or less is not owed
    // and takes the Success tone, 0.01 already takes Error.
    balance->setProperty("owed", driver.balance > 0);
    balance->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 16px; color: %1;")
            .arg(toneColor(driver.balance > 0 ? IconTone::Error : IconTone::Success).name()));
    row->addWidget(balance);
}

// Treats a left button release inside the card as a click. Dragging out of the card before letting
// go cancels it, because the position then lies outside rect().
void DriverCard::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT chosen();
}

// Binds to the list state owned by LogisticsState instead of copying it, then builds the bar, the
// three stacked views and, with the permission, the two add buttons. The permission is read once
// here, so a later change does not show or hide the buttons on a screen already built.
DriversScreen::DriversScreen(QWidget *parent)
    : QWidget(parent), m_state(LogisticsState::instance().driverList())
{
    setObjectName(QStringLiteral("driversScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    const bool mayManage = hasPermission(QStringLiteral("logistics.manage"));
    auto *bar = new TopBar(QStringLiteral("Choferes y Logística"), this);
    bar->addActionWidget(new ScreenGuideButton(GuideTours::drivers, bar));
    if (mayManage) {
        auto *add = new QToolButton(bar);
        add->setObjectName(QStringLiteral("addDriverAction"));
        add->setIcon(themedIcon(IconKind::Add, IconTone::BarIcons));
        add->setIconSize(QSize(24, 24));
        add->setToolTip(QStringLiteral("Nuevo Chofer"));
        add->setAutoRaise(true);
        connect(add, &QToolButton::clicked, this, &DriversScreen::openForm);
        bar->addActionWidget(add);
    }

    m_views = new QStackedWidget(this);
    m_loading = new QWidget(m_views);
    (new QVBoxLayout(m_loading))->addWidget(new ProgressSpinner(m_loading), 0, Qt::AlignCenter);
    m_message = new QLabel(m_views);
    m_message->setObjectName(QStringLiteral("driversMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    auto *scroll = new QScrollArea(m_views);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(scroll);
    m_list->setObjectName(QStringLiteral("driverList"));
    m_cards = new QVBoxLayout(m_list);
    m_cards->setContentsMargins(16, 12, 16, 80); // room for the floating button
    m_cards->setSpacing(10);
    scroll->setWidget(m_list);
    // The order fixes the page numbers: loading 0, message 1, list 2. refresh() selects the list
    // by its number, so a page inserted before it would break that call.
    m_views->addWidget(m_loading);
    m_views->addWidget(m_message);
    m_views->addWidget(scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_views, 1);

    if (mayManage) {
        // The button is a child of the screen but in no layout, so that it can float over the
        // list; placeAddButton() gives it its geometry. Without the permission m_add stays null.
        m_add = new QPushButton(themedIcon(IconKind::Add, IconTone::OnPrimary),
                                QStringLiteral("Nuevo Chofer"), this);
        m_add->setObjectName(QStringLiteral("newDriverButton"));
        m_add->setProperty("variant", QStringLiteral("filled"));
        m_add->setProperty("guideKey", GuideKeys::driversNew);
        m_add->setProperty(
            "guideText", QStringLiteral("Cargá un chofer o una empresa de transporte nueva con su "
                                        "teléfono y saldo. Al tocarlo entrás a su perfil."));
        connect(m_add, &QPushButton::clicked, this, &DriversScreen::openForm);
    }
    connect(&m_state, &StateHolderBase::changed, this, &DriversScreen::refresh);
    // Fills the screen at once, as the connection above reacts just to later changes.
    refresh();
}

// Schedules the guide on the first show. m_started keeps later shows, such as after hiding the
// screen, from scheduling it again.
void DriversScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    scheduleScreenGuide(this, QStringLiteral("logistica"), GuideTours::drivers);
}

void DriversScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAddButton();
}

// Puts the button 24 pixels from the right and bottom edges. In a screen of 800 x 600 with a size
// hint of 130, the width is max(154, 170) = 170, so it lands at x = 606, y = 528. It covers the
// lowest 48 + 24 = 72 pixels, which the list's bottom margin of 80 leaves free at the end of the
// scroll.
void DriversScreen::placeAddButton()
{
    if (!m_add)
        return;
    const QSize size(std::max(m_add->sizeHint().width() + 24, 170), 48);
    m_add->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                       size.height());
    // Keeps the button above its sibling m_views, which fills the same area.
    m_add->raise();
}

void DriversScreen::openForm()
{
    // The callback captures the address of the shared state and not this, so it does not depend on
    // the screen still existing when it runs.
    openDriverForm(this, [state = &m_state] { state->invalidate(); });
}

void DriversScreen::openDetail(const LogisticsProvider &driver)
{
    openDriverDetail(driver, this, [state = &m_state] { state->invalidate(); });
}

// Rebuilds the view from nothing: old cards go first, then the list is read, and one of the three
// pages is left showing. The loading page stands until the read has returned or thrown a
// DatabaseError.
void DriversScreen::refresh()
{
    // takeAt() hands over the layout item but not its widget, so both are deleted. The stretch at
    // the end has no widget, and deleting that null pointer does nothing.
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_views->setCurrentWidget(m_loading);
    QList<LogisticsProvider> drivers;
    try {
        drivers = m_state.value();
    } catch (const DatabaseError &e) {
        m_message->setText(QStringLiteral("Error: ") + e.message());
        m_views->setCurrentWidget(m_message);
        return;
    }
    if (drivers.isEmpty()) {
        m_message->setText(QStringLiteral("No hay choferes ni empresas registradas."));
        m_views->setCurrentWidget(m_message);
        return;
    }
    for (const LogisticsProvider &driver : drivers) {
        auto *card = new DriverCard(driver, m_list);
        // The driver is captured by value because the list it comes from is a local of this call,
        // gone long before a click.
        connect(card, &DriverCard::chosen, this, [this, driver] { openDetail(driver); });
        m_cards->addWidget(card);
    }
    // Takes up the spare height so that a few cards stay at the top instead of spreading out.
    m_cards->addStretch();
    m_views->setCurrentIndex(2);
}
