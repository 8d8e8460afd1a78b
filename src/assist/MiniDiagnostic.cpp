/*
 * Builds two views of the same sync status and settings state: label and value rows for display,
 * and a short plain text to copy. The rows tell apart settings that are loading, unavailable or
 * loaded, while the text only says whether billing is known to be on. Both take the version from
 * one constant and the sync wording from syncStatusLabel, so these agree between the views.
 */
#include "MiniDiagnostic.h"

namespace {

const QString kVersion = QStringLiteral("v1.0.22");

// An absent text and a blank one both become empty, so the rows below need a single isEmpty test.
QString trimmed(const std::optional<QString> &text)
{
    return text.value_or(QString()).trimmed();
}

} // namespace

QList<QPair<QString, QString>> miniDiagnosticRows(const SyncStatus &sync, const DiagnosticSettings &settings)
{
    QList<QPair<QString, QString>> rows{{QStringLiteral("Versión de la app"), kVersion},
                                        {QStringLiteral("Sincronización"), syncStatusLabel(sync)}};
    // The row is left out before a first sync, so the list has six or seven entries and positions
    // after the second shift.
    if (sync.lastSync)
        rows.append({QStringLiteral("Última sincronización"),
                     sync.lastSync->toLocalQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    // Runs a reader only when a record exists, so the lambdas below can use the profile unchecked.
    // Loading is tested first and wins even if a record is present; Loaded without a record shows
    // as not available.
    const auto value = [&settings](const std::function<QString(const BusinessProfile &)> &read) {
        if (settings.state == DiagnosticSettings::State::Loading)
            return QStringLiteral("Consultando…");
        if (settings.state == DiagnosticSettings::State::Failed || !settings.record)
            return QStringLiteral("No disponible");
        return read(*settings.record);
    };
    rows.append({QStringLiteral("Facturación ARCA"), value([](const BusinessProfile &p) {
                     if (!p.enableArcaBilling)
                         return QStringLiteral("Desactivada");
                     return p.isProduction ? QStringLiteral("Activada · Producción")
                                           : QStringLiteral("Activada · Homologación");
                 })});
    // With billing on and no number stored this shows "PV 1"; with billing off a stored number is
    // not shown.
    rows.append({QStringLiteral("Punto de venta ARCA"), value([](const BusinessProfile &p) {
                     return p.enableArcaBilling ? QStringLiteral("PV %1").arg(p.pointOfSale.value_or(1))
                                                : QStringLiteral("Sin uso");
                 })});
    rows.append({QStringLiteral("Tienda web (Builder)"), value([](const BusinessProfile &p) {
                     const QString url = trimmed(p.builderUrl);
                     return url.isEmpty() ? QStringLiteral("Sin configurar") : QStringLiteral("API: ") + url;
                 })});
    // The address decides first: a blank one reads as not configured even when wooEnableSync is
    // set.
    rows.append({QStringLiteral("WooCommerce"), value([](const BusinessProfile &p) {
                     if (trimmed(p.wooStoreUrl).isEmpty())
                         return QStringLiteral("Sin configurar");
                     return p.wooEnableSync ? QStringLiteral("Sincronización activa")
                                            : QStringLiteral("Configurado (sync apagado)");
                 })});
    return rows;
}

QString miniDiagnosticText(const SyncStatus &sync, const DiagnosticSettings &settings)
{
    QStringList lines{QStringLiteral("Mini-diagnóstico Brenvol Vendrix"), QStringLiteral("Versión: ") + kVersion,
                      QStringLiteral("Sincronización: ") + syncStatusLabel(sync)};
    if (sync.lastError)
        lines.append(QStringLiteral("Último error sync: ") + *sync.lastError);
    // The record is dereferenced only after the state and its presence are checked. Loading and
    // Failed also end up as "desactivada" here.
    const bool arca = settings.state == DiagnosticSettings::State::Loaded && settings.record &&
                      settings.record->enableArcaBilling;
    lines.append(QStringLiteral("ARCA: ") + (arca ? QStringLiteral("activada") : QStringLiteral("desactivada")));
    return lines.join(QLatin1Char('\n'));
}
