/*
 * Shows the route sheets as cards, and lets the user open or delete one. Each card turns mouse
 * events into opened or longPressed; the list passes the first on as routeOpened and answers the
 * second with a confirmation. refresh() throws away the cards and builds them again from the
 * shared deliveryRoutes() state, at construction and on its changed signal. A deletion therefore
 * leaves the cards alone and only invalidates that state.
 */
#include "RouteSheetList.h"

#include "logistics/LogisticsState.h"

#include "data/storage/DatabaseError.h"
#include "ui/ConfirmDialog.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

QColor routeStatusColor(const QString &status)
{
    if (status == QLatin1String("CANCELADO"))
        return QColor(0xE5, 0x39, 0x35);
    if (status == QLatin1String("COMPLETADO"))
        return QColor(0x43, 0xA0, 0x47);
    if (status == QLatin1String("EN_CURSO"))
        return QColor(0x1E, 0x88, 0xE5);
    return QColor(0xFB, 0x8C, 0x00);
}

RouteCard::RouteCard(const DeliveryRoute &route, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("routeCard"));
    setProperty("card", true);
    setCursor(Qt::PointingHandCursor);
    // While this timer runs, the left button has been pressed and neither released nor held for
    // the full time. mouseReleaseEvent relies on that to tell a click from a hold.
    m_hold.setSingleShot(true);
    m_hold.setInterval(500);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_held = true;
        Q_EMIT longPressed();
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    const QColor colour = routeStatusColor(route.status);
    auto *badge = new QFrame(this);
    badge->setObjectName(QStringLiteral("routeBadge"));
    badge->setFixedSize(44, 44);
    // A radius of half the 44-pixel side makes a circle, and an alpha of 51 out of 255 tints it at
    // 20 percent. The id selector keeps the rule off the icon inside.
    badge->setStyleSheet(
        QStringLiteral("#routeBadge { border-radius: 22px; background: rgba(%1, %2, %3, 51); }")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue()));
    auto *icon = new IconView(IconKind::Truck, 26, IconTone::Text, badge);
    icon->setColor(colour);
    (new QVBoxLayout(badge))->addWidget(icon, 0, Qt::AlignCenter);
    row->addWidget(badge);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *title = new QLabel(QStringLiteral("Chofer: ") + route.driverName + QStringLiteral(" - ")
                                 + route.date.toLocalQDateTime().toString(QStringLiteral("dd/MM")),
                             this);
    title->setObjectName(QStringLiteral("routeTitle"));
    // Plain text shows a driver's name as typed, even if it contains characters that look like
    // markup.
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lines->addWidget(title);
    auto *detail = new QLabel(QStringLiteral("Zona: %1 | Paradas: %2\nEstado: %3")
                                  .arg(route.zone.value_or(QStringLiteral("General")))
                                  .arg(route.saleIds.size())
                                  .arg(route.status),
                              this);
    detail->setObjectName(QStringLiteral("routeLines"));
    detail->setTextFormat(Qt::PlainText);
    detail->setProperty("textRole", QStringLiteral("muted"));
    lines->addWidget(detail);
    row->addLayout(lines, 1);
    row->addWidget(new IconView(IconKind::ArrowForward, 20, IconTone::Muted, this));
}

// Only the left button starts the hold. The right button asks at once, on the press, and its
// release does nothing.
void RouteCard::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    m_held = false;
    if (event->button() == Qt::LeftButton)
        m_hold.start();
    else if (event->button() == Qt::RightButton)
        Q_EMIT longPressed();
}

void RouteCard::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // Released after 200 ms, the timer is still active and the press can count as a click. After
    // 700 ms it has already fired and stopped, so a long press does not also open the route.
    if (event->button() != Qt::LeftButton || !m_hold.isActive())
        return;
    // Stopped before anything else, or the hold would still fire after the button is up.
    m_hold.stop();
    // Dragging off the card before letting go cancels the click.
    if (!m_held && rect().contains(event->position().toPoint()))
        Q_EMIT opened();
}

RouteSheetList::RouteSheetList(QWidget *parent)
    : QWidget(parent), m_views(new QStackedWidget(this)), m_message(new QLabel(m_views))
{
    setObjectName(QStringLiteral("routeSheetList"));
    auto *loading = new QWidget(m_views);
    (new QVBoxLayout(loading))->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("routesMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    auto *scroll = new QScrollArea(m_views);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(scroll);
    m_cards = new QVBoxLayout(m_list);
    m_cards->setContentsMargins(0, 8, 0, 80); // room for the floating button
    m_cards->setSpacing(10);
    scroll->setWidget(m_list);
    // The order fixes the page numbers: 0 spinner, 1 message, 2 cards. refresh() selects the first
    // and the last by number.
    m_views->addWidget(loading);
    m_views->addWidget(m_message);
    m_views->addWidget(scroll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 4, 16, 0);
    layout->addWidget(m_views);
    connect(&LogisticsState::instance().deliveryRoutes(), &StateHolderBase::changed, this,
            &RouteSheetList::refresh);
    refresh();
}

void RouteSheetList::refresh()
{
    // takeAt() hands over the layout item but not its widget, so both are deleted. The closing
    // stretch has no widget, and deleting null does nothing.
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_views->setCurrentIndex(0);
    QList<DeliveryRoute> routes;
    try {
        // Reading the state can throw. The old cards are gone by now, so the error text takes the
        // place of the list rather than standing beside outdated routes.
        routes = LogisticsState::instance().deliveryRoutes().value();
    } catch (const DatabaseError &e) {
        m_message->setText(QStringLiteral("Error: ") + e.message());
        m_views->setCurrentWidget(m_message);
        return;
    }
    if (routes.isEmpty()) {
        m_message->setText(QStringLiteral("No hay planillas de reparto creadas."));
        m_views->setCurrentWidget(m_message);
        return;
    }
    for (const DeliveryRoute &route : routes) {
        auto *card = new RouteCard(route, m_list);
        // The lambdas hold their own copy of the route, since routes ends with this method while
        // the cards live on.
        connect(card, &RouteCard::opened, this, [this, route] { Q_EMIT routeOpened(route); });
        // Queued, so the question opens after the card's own mouse or timer handler has returned.
        // A refresh deletes every card, and a direct call could destroy this one while its handler
        // is still running.
        connect(
            card, &RouteCard::longPressed, this, [this, route] { askToDelete(route); },
            Qt::QueuedConnection);
        m_cards->addWidget(card);
    }
    // Takes the spare height, so that a few cards stay at the top instead of spreading out.
    m_cards->addStretch();
    m_views->setCurrentIndex(2);
}

// Loops until the user cancels or the deletion succeeds. A database error shows a message and
// brings the same dialog back, so a retry needs no new long press.
void RouteSheetList::askToDelete(const DeliveryRoute &route)
{
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Eliminar Planilla"),
                                      QStringLiteral("Cancelar"), QStringLiteral("Eliminar"));
    dialog->setObjectName(QStringLiteral("deleteRouteDialog"));
    dialog->addText(QStringLiteral("¿Seguro que deseás eliminar esta planilla de reparto? Las "
                                   "ventas volverán a estar pendientes."));
    dialog->confirmButton()->setProperty("variant", QStringLiteral("danger"));
    while (dialog.exec()) {
        try {
            LogisticsState::instance().logistics().deleteDeliveryRoute(route.id);
        } catch (const DatabaseError &e) {
            // Told, and asked again: the route is still there.
            showSnackBar(this, QStringLiteral("No se pudo guardar: ") + e.message(),
                         SnackKind::Error);
            continue;
        }
        // Reached only after a successful deletion; it marks the shared routes as outdated for
        // whoever follows them, this list included.
        LogisticsState::instance().deliveryRoutes().invalidate();
        return;
    }
}
