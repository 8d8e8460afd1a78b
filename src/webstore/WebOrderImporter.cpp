/*
 * Fetches the builder's new orders, stores them as sales and confirms them to the builder.
 * importWebOrders() lets one run go on at a time through m_running and gives its result to later
 * callers through finished. importOnce() does the work: for an order it builds the request with
 * createSaleFromWebOrder(), stores it through SalesService, invoices it if it is new, then
 * confirms it. A malformed or failed order is logged and counted while the loop goes on, but a
 * missing permission ends the run.
 */
#include "WebOrderImporter.h"

#include "WebOrderSale.h"

#include "app/ShellState.h"
#include "cloud/CloudHttp.h"
#include "cloud/CloudReplies.h"
#include "pos/sales/SalesService.h"

#include <QCoroSignal>
#include <QDebug>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>

WebOrderImporter &WebOrderImporter::instance()
{
    static WebOrderImporter importer;
    return importer;
}

QCoro::Task<BuilderResult> WebOrderImporter::importWebOrders()
{
    // The flag is set before the first suspension below, so a start made while this run waits for
    // the network ends up here.
    if (m_running)
        co_return co_await qCoro(this, &WebOrderImporter::finished);
    m_running = true;
    BuilderResult result;
    // An exception leaving this point would skip the reset of m_running, and later starts would
    // wait for a signal that never comes.
    try {
        result = co_await importOnce();
    } catch (const std::exception &error) {
        result = BuilderResult::failure(QStringLiteral("Error inesperado: ") + QString::fromUtf8(error.what()));
    }
    // Cleared before the signal, so a start made in answer to finished begins a new run.
    m_running = false;
    Q_EMIT finished(result);
    co_return result;
}

QCoro::Task<BuilderResult> WebOrderImporter::importOnce()
{
    ShellState &shell = ShellState::instance();
    if (!shell.settings().loadOrCreateSettings().builderSyncCatalog)
        co_return BuilderResult::success(QStringLiteral("Sincronización desactivada."));
    HttpReply reply;
    try {
        const QString path = QStringLiteral("/erp/orders");
        const QString query = queryItem(QStringLiteral("status"), QStringLiteral("new"));
        reply = co_await StoreBuilderService::instance().getFromBuilder(path, query);
    } catch (const HttpTransportError &) {
        co_return BuilderResult::failure(builderOfflineText());
    }
    const QJsonObject object = decodeJsonObject(reply.body);
    if (!isHttpSuccess(reply.status))
        co_return BuilderResult::failure(cloudErrorMessage(reply.status, object));
    const QJsonArray orders = replyData(object).value(QStringLiteral("orders")).toArray();
    if (orders.isEmpty())
        co_return BuilderResult::success(QStringLiteral("No hay pedidos nuevos en el sitio."));

    SalesService &sales = SalesService::instance();
    int imported = 0;
    int already = 0;
    int errors = 0;
    for (const QJsonValue &member : orders) {
        if (!member.isObject())
            continue;
        const QJsonObject order = member.toObject();
        auto request = createSaleFromWebOrder(shell.database(), order);
        if (const QString *malformed = std::get_if<QString>(&request)) {
            qDebug().noquote() << "Web order skipped:" << *malformed;
            ++errors;
            continue;
        }
        const ImportedSaleOutcome outcome = sales.completeSale(std::get<ImportedOrderRequest>(std::move(request)));
        if (outcome.lacksPermission) {
            BuilderResult refused = BuilderResult::failure(
                QStringLiteral("El usuario en sesión no puede registrar ventas (permiso billing.blank)."));
            refused.count = imported;
            co_return refused;
        }
        if (!outcome.outcome.succeeded) {
            qDebug().noquote() << "Web order not stored:" << outcome.outcome.message;
            ++errors;
            continue;
        }
        // A sale stored by an earlier run is not invoiced again, yet it is still confirmed below.
        if (outcome.alreadyStored) {
            ++already;
        } else {
            ++imported;
            co_await sales.invoiceImportedSale(*outcome.sale);
        }
        const QString orderId = webOrderId(order);
        // The answer is ignored: an order left unconfirmed is still new to the builder, and the
        // next run finds it already stored.
        co_await confirmWebOrder(orderId);
    }
    QStringList parts;
    parts << QStringLiteral("%1 importado(s)").arg(imported) << QStringLiteral("%1 ya registrado(s)").arg(already);
    if (errors > 0)
        parts << QStringLiteral("%1 con error").arg(errors);
    // With 3 imported, 1 already stored and 2 errors: "Pedidos: 3 importado(s), 1 ya
    // registrado(s), 2 con error.", not ok, count 3.
    BuilderResult result{errors == 0, QStringLiteral("Pedidos: ") + parts.join(QStringLiteral(", ")) + QLatin1Char('.'),
                         imported, std::nullopt};
    co_return result;
}

QCoro::Task<bool> confirmWebOrder(QString orderId)
{
    const QByteArray patch = QByteArrayLiteral("PATCH");
    JsonFields confirmed;
    confirmed.append({QStringLiteral("status"), QStringLiteral("confirmed")});
    // Encoding keeps the id one path segment: "a/b" becomes "a%2Fb".
    const QString path = QStringLiteral("/erp/orders/") + QString::fromLatin1(QUrl::toPercentEncoding(orderId));
    try {
        const HttpReply reply =
            co_await StoreBuilderService::instance().sendToBuilder(patch, path, confirmed);
        co_return isHttpSuccess(reply.status);
    } catch (const std::exception &) {
        co_return false;
    }
}
