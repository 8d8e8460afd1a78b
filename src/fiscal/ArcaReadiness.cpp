/*
 * Checks step by step whether invoicing can work and turns each outcome into a result with a
 * Spanish text and, where useful, a fix. The steps run in order: files, login, point of sale,
 * numbering. Missing files do not stop the run, but a failed login does; a failure to list the
 * points of sale still lets the numbering be checked. The finished report can then be written out
 * as plain text for support.
 */
#include "ArcaReadiness.h"

#include "ArcaClient.h"
#include "FiscalErrorReport.h"
#include "PointOfSaleTexts.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kRetryHint = QStringLiteral("Reintentá en unos minutos. Si persiste, revisá la configuración en ARCA.");

// A directory at the path does not count, nor does an unset or empty path.
bool fileExists(const std::optional<QString> &path)
{
    return path && !path->isEmpty() && QFileInfo(*path).isFile();
}

QString failureText(const std::exception &error)
{
    return shownErrorMessage(QString::fromUtf8(error.what()));
}

ArcaCheckResult filesResult(const BusinessProfile &settings)
{
    const bool certificate = fileExists(settings.certificatePath);
    const bool key = fileExists(settings.privateKeyPath);
    const QString title = QStringLiteral("Certificado (.crt) y clave (.key)");
    if (certificate && key)
        return {title, ArcaCheckStatus::Ok, QStringLiteral("Los archivos están presentes en este equipo."), {}, {}};
    QStringList missing;
    if (!certificate)
        missing << QStringLiteral("certificado .crt");
    if (!key)
        missing << QStringLiteral("clave .key");
    return {title, ArcaCheckStatus::Fail, QStringLiteral("Faltan archivos: ") + missing.join(QStringLiteral(" y ")) + u'.',
            QStringLiteral("Cargalos en Ajustes → Fiscal → Certificados Digitales, o usá el Asistente 1 Clic."), {}};
}

// Starts from a failed result that already carries the usual fix and the full list of points as
// technical detail. Each failing case then fills in its detail and returns early; only a usable
// point reaches the end, where the status is turned to Ok.
ArcaCheckResult pointOfSaleResult(const QList<ArcaPointOfSale> &points, qint64 pointOfSale, const QString &environment)
{
    QStringList active;
    for (const ArcaPointOfSale &p : points) {
        // Padded to five digits, so point 4 is offered as "00004".
        if (p.isActiveForWebServices())
            active << QStringLiteral("%1").arg(p.number, 5, 10, QLatin1Char('0'));
    }
    // With no active point the user has to create one; otherwise it is enough to change the number
    // to one of those listed.
    const QString commonFix = active.isEmpty()
        ? QStringLiteral("Creá un punto de venta nuevo en ARCA → \"Administración de puntos de venta y domicilios\" → "
                         "\"A/B/M de puntos de venta\" → Agregar → Sistema: Web Services, y cargalo en Ajustes → Fiscal.")
        : QStringLiteral("Tenés activos para Web Services: %1. Cambiá el número en \"Pto. Venta\" de Ajustes → Fiscal.")
              .arg(active.join(QStringLiteral(", ")));
    ArcaCheckResult result{QStringLiteral("Punto de venta %1 habilitado").arg(pointOfSale), ArcaCheckStatus::Fail,
                           QString(), commonFix,
                           QStringLiteral("FEParamGetPtosVenta => ") + describePointsOfSale(points)};
    const auto point = std::find_if(points.begin(), points.end(),
                                    [pointOfSale](const ArcaPointOfSale &p) { return p.number == pointOfSale; });
    // The number is not in ARCA's list at all. The detail depends on whether the business has
    // other active points, in step with the fix chosen above.
    if (point == points.end()) {
        result.detail = active.isEmpty()
            ? QStringLiteral("En %1 no hay ningún punto de venta activo de Web Services para este CUIT.").arg(environment)
            : QStringLiteral("El punto de venta %1 no está habilitado para Web Services.").arg(pointOfSale);
        return result;
    }
    if (const std::optional<QString> unusable = unusablePointOfSaleText(*point)) {
        result.detail = *unusable;
        // A block can be cleared in ARCA, so it gets its own fix, but only when there is no active
        // point to change to and the blocked one is not deregistered as well.
        if (point->blocked && !point->isDeregistered() && active.isEmpty())
            result.fixHint = QStringLiteral("Revisá el motivo del bloqueo en ARCA o creá un nuevo punto de venta de Web "
                                            "Services.");
        return result;
    }
    result.status = ArcaCheckStatus::Ok;
    result.detail = QStringLiteral("Habilitado y activo para Web Services en %1.").arg(environment);
    // Nothing is left to fix. The technical detail stays, so the diagnostic shows the list of
    // points after a success too.
    result.fixHint.reset();
    return result;
}

QString statusLabel(ArcaCheckStatus status)
{
    switch (status) {
    case ArcaCheckStatus::Ok:
        return QStringLiteral("OK");
    case ArcaCheckStatus::Fail:
        return QStringLiteral("FALTA");
    case ArcaCheckStatus::Warning:
        return QStringLiteral("AVISO");
    case ArcaCheckStatus::Skipped:
        return QStringLiteral("SALTADO");
    }
    // The switch covers the four states; only a value outside the enumeration gets here.
    return QString();
}

} // namespace

// A warning counts against the report just as a failure does, while an empty report passes.
bool ArcaCheckReport::allPassed() const
{
    return std::all_of(results.begin(), results.end(), [](const ArcaCheckResult &r) {
        return r.status == ArcaCheckStatus::Ok || r.status == ArcaCheckStatus::Skipped;
    });
}

// The settings are taken by value, so they live in the coroutine across its waits. The client is
// only referenced and must outlive the task.
QCoro::Task<ArcaCheckReport> runArcaChecks(ArcaClient &client, BusinessProfile settings)
{
    ArcaCheckReport report;
    if (!settings.enableArcaBilling) {
        report.results.append({QStringLiteral("Facturación electrónica ARCA"), ArcaCheckStatus::Skipped,
                               QStringLiteral("Desactivada. Las ventas se registran como Comprobante X."), {}, {}});
        co_return report;
    }
    const QString environment = settings.isProduction ? QStringLiteral("Producción") : QStringLiteral("Homologación");
    // An unset point of sale is checked as 1, the same default arcaIssuer uses, so the queries and
    // the texts speak of the same point.
    const qint64 pointOfSale = settings.pointOfSale.value_or(1);
    const ArcaIssuer issuer = arcaIssuer(settings);
    report.results.append(filesResult(settings));

    const QString loginTitle = QStringLiteral("Autenticación con ARCA");
    try {
        // The ticket itself is not needed here; the step passes when the login does not throw.
        co_await client.wsaaLogin(issuer);
        report.results.append({loginTitle, ArcaCheckStatus::Ok,
                               QStringLiteral("Certificado válido y WSFE delegado en %1.").arg(environment), {}, {}});
    } catch (const std::exception &error) {
        report.results.append({loginTitle, ArcaCheckStatus::Fail, failureText(error), failureText(error), {}});
        // Stops here, because the remaining steps query ARCA's invoicing service and need a login.
        co_return report;
    }

    try {
        const QList<ArcaPointOfSale> points = co_await client.getPointsOfSale(issuer);
        report.results.append(pointOfSaleResult(points, pointOfSale, environment));
    } catch (const std::exception &error) {
        report.results.append({QStringLiteral("Puntos de venta habilitados"), ArcaCheckStatus::Fail,
                               failureText(error), kRetryHint, {}});
    }

    const QString numberingTitle = QStringLiteral("Numeración de comprobantes");
    // An unset VAT condition does not equal the text and so falls to 11.
    const int receiptType = settings.vatCondition == QStringLiteral("Responsable Inscripto") ? 6 : 11;
    try {
        const LastNumberResult last = co_await client.getLastAuthorizedNumber(receiptType, pointOfSale, issuer);
        // A refusal by ARCA arrives as a result without a number, and its error becomes the
        // detail. Exceptions go to the handler below, which advises trying again instead. A last
        // number of 41 is shown as "00000042".
        if (last.number)
            report.results.append({numberingTitle, ArcaCheckStatus::Ok,
                                   QStringLiteral("Próximo comprobante disponible: %1.")
                                       .arg(*last.number + 1, 8, 10, QLatin1Char('0')),
                                   {}, {}});
        else
            report.results.append({numberingTitle, ArcaCheckStatus::Fail, last.error.value_or(QString()),
                                   QStringLiteral("Verificá el punto de venta y el tipo de comprobante en ARCA."), {}});
    } catch (const std::exception &error) {
        report.results.append({numberingTitle, ArcaCheckStatus::Fail, failureText(error), kRetryHint, {}});
    }
    co_return report;
}

QString arcaDiagnosticText(const ArcaCheckReport &report)
{
    QString text = QStringLiteral("Diagnóstico de facturación ARCA\n");
    for (const ArcaCheckResult &r : report.results) {
        // The three texts go into one arg call, so a "%1" inside a title or detail is not taken
        // for a placeholder.
        text += QStringLiteral("[%1] %2: %3\n").arg(statusLabel(r.status), r.title, r.detail);
        if (r.fixHint)
            text += QStringLiteral("  Cómo solucionarlo: ") + *r.fixHint + u'\n';
        if (r.technicalDetail)
            text += QStringLiteral("  Detalle técnico: ") + *r.technicalDetail + u'\n';
    }
    text += report.allPassed() ? QStringLiteral("Estado: listo para facturar.\n")
                               : QStringLiteral("Estado: hay pasos pendientes.\n");
    return text;
}
