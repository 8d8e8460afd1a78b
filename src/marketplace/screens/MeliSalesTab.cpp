/*
 * Shows orders with their shipments and runs the actions on them, one at a time. loadMeliSalesTab
 * fetches both lists, files the shipments by order number and rebuilds the cards. The sync, create
 * and label actions all pass through runSalesAction, which holds m_busy for their whole run,
 * including the reload that ends three of them. rebuild creates the widgets and showFlags puts
 * m_loading, m_busy and the right to manage onto them, so showFlags needs a header row that has
 * already been built.
 */
#include "MeliSalesTab.h"

#include "MeliLabels.h"
#include "MeliOrderCard.h"
#include "MeliScreenParts.h"
#include "marketplace/MeliBridge.h"
#include "marketplace/MeliOrderImport.h"
#include "marketplace/MeliScreenSession.h"
#include "marketplace/MeliShipments.h"

#include "pos/sales/SalesService.h"
#include "ui/FlowLayout.h"
#include "ui/GuideKeys.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A missing value, or one that bridgeWholeNumber does not accept, becomes 0; the actions below
// take anything under 1 as "no number" and do nothing.
qint64 wholeNumber(const QJsonObject &object, const char *key)
{
    return bridgeWholeNumber(object.value(QLatin1String(key))).value_or(0);
}

// The shipments' reply; a failed call counts as one that did not succeed.
QCoro::Task<QJsonObject> shipmentsOrFailure(CloudApiClient client)
{
    // The await has to stand inside the try: handing the inner task on without awaiting it would
    // let its exception reach the load, and the orders would be lost along with the shipments.
    try {
        co_return co_await fetchMeliShipments(client, false);
    } catch (const std::exception &) {
        co_return QJsonObject{{QStringLiteral("success"), false}};
    }
}

} // namespace

MeliSalesTab::MeliSalesTab(MeliScreenSession &session, QWidget *parent)
    : MeliTabPage(session, QStringLiteral("meliSalesTab"), parent)
{
    connect(&session, &MeliScreenSession::manageChanged, this, &MeliSalesTab::rebuild);
    // Builds the header row straight away, so the buttons that showFlags works on exist before any
    // load begins.
    rebuild();
}

QCoro::Task<> MeliSalesTab::loadMeliSalesTab(bool sync)
{
    if (m_loading)
        co_return;
    m_loading = true;
    showFlags();
    const QPointer<MeliSalesTab> self(this);
    try {
        co_await session().ensureClient();
        if (!self)
            co_return;
        const CloudApiClient client = *session().client();
        // QCoro tasks start when they are created, so both requests are under way before the first
        // of them is awaited. Creating the second after the first await would run them one after
        // the other.
        QCoro::Task<QJsonObject> orders = fetchMeliOrders(client, sync);
        QCoro::Task<QJsonObject> shipments = shipmentsOrFailure(client);
        const QJsonObject ordersReply = co_await orders;
        const QJsonObject shipmentsReply = co_await shipments;
        if (!self)
            co_return;
        // Failed orders abort the load before any member changes, while failed shipments merely
        // leave their list empty, and the orders then appear without shipment data.
        requireBridgeSuccess(ordersReply, QStringLiteral("No se pudieron cargar las órdenes"));
        m_orders = bridgeList(ordersReply, QStringLiteral("orders"));
        m_pending = bridgeCount(ordersReply, QStringLiteral("pending"));
        m_shipments = bridgeSucceeded(shipmentsReply)
                          ? bridgeList(shipmentsReply, QStringLiteral("shipments"))
                          : QList<QJsonObject>();
        // Emptied first, or shipments of an earlier load would still be matched to orders.
        m_shipmentsByOrder.clear();
        // Shipments whose order number is not a JSON number stay out of the index. If
        // bridgeWholeNumber yields nothing for a number, its fraction is cut off, so 12.7 would be
        // filed under 12.
        for (const QJsonObject &shipment : std::as_const(m_shipments))
            if (const QJsonValue number = shipment.value(QStringLiteral("meli_order_id")); number.isDouble())
                m_shipmentsByOrder.insert(
                    bridgeWholeNumber(number).value_or(qint64(number.toDouble())), shipment);
        m_loaded = true;
        // Cleared before rebuild, which ends in showFlags and would otherwise still read the load
        // as running.
        m_loading = false;
        rebuild();
        co_return;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    // Reached after an error only. The cards are left as they were, so refreshing the flags is
    // enough and no rebuild is needed.
    m_loading = false;
    showFlags();
}

// Updates the existing widgets in place, so starting or ending an action does not recreate the
// cards. It uses the pointers set by headerRow and must not run between newContent and headerRow.
void MeliSalesTab::showFlags()
{
    showProgress(m_loading && !m_loaded);
    const bool enabled = session().manage() && !m_busy;
    m_syncSales->setEnabled(enabled);
    // The spinner takes the place of the button's icon while an action runs.
    m_syncSales->setIcon(m_busy ? QIcon() : themedIcon(IconKind::CloudSync, IconTone::OnPrimary));
    m_busySpinner->setVisible(m_busy);
    m_syncShipments->setEnabled(enabled);
    // Passes on just the busy state; the right to manage was already given to the cards when they
    // were built.
    enableCardActions(!m_busy);
}

void MeliSalesTab::rebuild()
{
    QVBoxLayout *content = newContent();
    QWidget *parent = content->parentWidget();
    content->addWidget(headerRow(parent));
    // Tells "never loaded" apart from "loaded but empty", which gets a different notice below. The
    // header row is already in place, so showFlags can run before the early return.
    if (!m_loaded) {
        content->addWidget(meliNotice(
            IconKind::Receipt,
            QStringLiteral("Tocá \"Sincronizar ventas\" para traer tus órdenes de Mercado Libre y "
                           "registrarlas como ventas del POS (descuenta stock y factura por ARCA)."),
            parent, QStringLiteral("meliSalesHint")));
        showFlags();
        return;
    }
    if (m_orders.isEmpty())
        content->addWidget(meliNotice(
            IconKind::Receipt,
            QStringLiteral("Todavía no hay órdenes de Mercado Libre. Cuando alguien compre, la orden "
                           "aparecerá acá para registrarla como venta."),
            parent, QStringLiteral("meliSalesEmpty")));
    const bool manage = session().manage();
    for (const QJsonObject &order : std::as_const(m_orders)) {
        // Stays empty when no shipment is filed under the order's number; the card is then built
        // without a shipment and without a label action.
        std::optional<QJsonObject> shipment;
        if (const auto found = m_shipmentsByOrder.constFind(wholeNumber(order, "meli_order_id"));
            found != m_shipmentsByOrder.constEnd())
            shipment = *found;
        MeliOrderCardActions actions;
        // The callbacks hold copies of the order and the shipment, so they stay valid when a
        // reload replaces the lists.
        actions.createShipment = [this, order] { static_cast<void>(createMeliShipmentForOrder(order)); };
        if (shipment)
            actions.showLabel = [this, shipment] { static_cast<void>(showMeliShipmentLabel(*shipment)); };
        actions.updateStatus = [this] { static_cast<void>(syncMeliShipments()); };
        content->addWidget(buildMeliOrderCard(order, shipment, manage, actions, parent));
    }
    // The widgets are new and know nothing of a running action. A reload inside an action rebuilds
    // while m_busy is still set, and this call locks the fresh buttons again.
    showFlags();
}

// Creates the buttons and the spinner anew and stores them in the members that showFlags works on.
// Their enabled state is left to showFlags.
QWidget *MeliSalesTab::headerRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("meliSalesButtons"));
    row->setProperty("guideKey", GuideKeys::meliSales);
    row->setProperty("guideText",
                     QStringLiteral("Acá se centralizan tus ventas de Mercado Libre: traé las órdenes "
                                    "para registrarlas como ventas del POS y bajá los envíos."));
    // Flowing, so that a narrow window wraps the buttons instead of widening the tab.
    auto *layout = new FlowLayout(row, 8);
    layout->setContentsMargins(0, 0, 0, 0);
    m_busySpinner = new ProgressSpinner(row, 18);
    layout->addWidget(m_busySpinner);
    QPushButton *sales = meliButton(QStringLiteral("meliSyncSales"), QStringLiteral("Sincronizar ventas"),
                                    row, QStringLiteral("filled"));
    m_syncSales = sales;
    connect(sales, &QPushButton::clicked, this, [this] { static_cast<void>(syncMeliSales()); });
    layout->addWidget(sales);
    QPushButton *shipments = meliButton(QStringLiteral("meliSyncShipments"),
                                        QStringLiteral("Sincronizar envíos"), row);
    shipments->setIcon(themedIcon(IconKind::Truck, IconTone::Primary));
    m_syncShipments = shipments;
    connect(shipments, &QPushButton::clicked, this, [this] { static_cast<void>(syncMeliShipments()); });
    layout->addWidget(shipments);
    if (m_pending > 0) {
        QLabel *pending = meliChip(QStringLiteral("%1 pendiente(s)").arg(m_pending), MeliColors::orange, row, true);
        pending->setObjectName(QStringLiteral("meliSalesPending"));
        // Appended after the chip's own style, because the later of two colour declarations is the
        // one that applies.
        pending->setStyleSheet(pending->styleSheet() + QStringLiteral(" color: %1;").arg(MeliColors::darkOrange.name()));
        layout->addWidget(pending);
    }
    return row;
}

// Takes the action by value so that the closure stays in this coroutine's frame: the lambdas
// passed in are coroutines that read their captures through the closure after each suspension. A
// call made while another action runs ends at once without a message.
QCoro::Task<> MeliSalesTab::runSalesAction(std::function<QCoro::Task<>()> action)
{
    if (m_busy)
        co_return;
    m_busy = true;
    showFlags();
    const QPointer<MeliSalesTab> self(this);
    try {
        co_await action();
    } catch (const std::exception &e) {
        if (self)
            showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    // Reached after success and failure alike, so an exception from the action does not leave the
    // buttons locked.
    if (!self)
        co_return;
    m_busy = false;
    showFlags();
}

QCoro::Task<> MeliSalesTab::syncMeliSales()
{
    return runSalesAction([this]() -> QCoro::Task<> {
        const QPointer<MeliSalesTab> self(this);
        const MeliImportResult result =
            co_await importMeliOrders(session().database(), SalesService::instance());
        if (!self)
            co_return;
        // With 5 created and 0 failed the message is a plain success; with 5 and 2 it names both
        // counts and appears as a warning. The reload follows in either case.
        if (result.failed == 0)
            showSnackBar(this, QStringLiteral("%1 venta(s) importadas a la caja del POS.").arg(result.created),
                         SnackKind::Success);
        else
            showSnackBar(this,
                         QStringLiteral("%1 venta(s) importadas, %2 con error (revisá las órdenes marcadas).")
                             .arg(result.created)
                             .arg(result.failed),
                         SnackKind::Warning);
        // Runs inside the action, so the buttons stay locked until the reload returns.
        co_await loadMeliSalesTab(false);
    });
}

QCoro::Task<> MeliSalesTab::syncMeliShipments()
{
    return runSalesAction([this]() -> QCoro::Task<> {
        const QPointer<MeliSalesTab> self(this);
        const MeliShipmentsResult result =
            co_await applyShipmentsToSales(session().database(), SalesService::instance());
        if (!self)
            co_return;
        // The sentence is closed in two ways: 4 updated and 0 without sale ends in a full stop,
        // while 4 and 1 adds "(1 sin venta local todavía)." to it.
        QString message = QStringLiteral("%1 venta(s) actualizadas con datos de envío").arg(result.updated);
        if (result.noSale == 0)
            message += QStringLiteral(".");
        else
            message += QStringLiteral(" (%1 sin venta local todavía).").arg(result.noSale);
        showSnackBar(this, message, SnackKind::Success);
        co_await loadMeliSalesTab(false);
    });
}

QCoro::Task<> MeliSalesTab::createMeliShipmentForOrder(QJsonObject order)
{
    const qint64 number = wholeNumber(order, "meli_order_id");
    // Returns a task that is already finished, so callers can await the result the same way in
    // every case. The lambda captures nothing and therefore may be a temporary.
    if (m_busy || number < 1)
        return []() -> QCoro::Task<> { co_return; }();
    return runSalesAction([this, number]() -> QCoro::Task<> {
        const QPointer<MeliSalesTab> self(this);
        co_await session().ensureClient();
        if (!self)
            co_return;
        const bool created = co_await session().actions().createShipment(number);
        if (!self)
            co_return;
        // Both outcomes count as success: the flag just tells a shipment created now from one that
        // was found.
        showSnackBar(this,
                     created ? QStringLiteral("Envío creado en Mercado Libre.")
                             : QStringLiteral("Envío encontrado en Mercado Libre."),
                     SnackKind::Success);
        co_await loadMeliSalesTab(false);
    });
}

// Hands the whole shipment to the printing step, although only its number is checked here. Unlike
// the other actions, it does not reload the tab afterwards.
QCoro::Task<> MeliSalesTab::showMeliShipmentLabel(QJsonObject shipment)
{
    const qint64 number = wholeNumber(shipment, "meli_shipment_id");
    if (m_busy || number < 1)
        return []() -> QCoro::Task<> { co_return; }();
    return runSalesAction([this, shipment]() -> QCoro::Task<> {
        const QPointer<MeliSalesTab> self(this);
        co_await session().ensureClient();
        if (!self)
            co_return;
        // Kept as a local so that the object lives in this frame until printing has finished.
        MeliActions actions = session().actions();
        co_await printShipmentLabel(this, actions, shipment);
    });
}
