/*
 * Turns failures of a login into Spanish advice, for three stages in turn: the openssl run, the
 * signature it wrote and the answer of WSAA. The first two checks return nothing when the login
 * may go on, while explainWsaaFault is called once a refusal is known and returns a text in each
 * case. Causes are recognised by fragments of the lowercased message, so where several could
 * match, the order of the tests decides. hasSoapFault helps postWithRetry tell a refusal from a
 * server that broke down.
 */
#include "WsaaFaults.h"

#include "fiscal/XmlDocument.h"

namespace {

// The comparison is case sensitive and the callers pass lowercased text, so the needles must be
// written in lowercase.
bool containsAny(const QString &text, std::initializer_list<const char *> needles)
{
    for (const char *needle : needles) {
        if (text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

QString faultText(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

// The exit code decides alone: with 0, whatever openssl wrote to its error output is ignored.
// Otherwise the first group of fragments that matches gives the advice, and unknown output is
// shown as the detail.
std::optional<QString> explainOpensslFailure(int exitCode, const QString &errorOutput)
{
    if (exitCode == 0)
        return std::nullopt;
    // The trimmed text keeps its capitals for the detail at the end; the lowercase copy serves
    // only the search.
    const QString trimmed = errorOutput.trimmed();
    const QString lower = trimmed.toLower();
    // A key with a pass phrase fails as "bad decrypt" because openssl is given an empty one
    // instead of asking at a terminal.
    if (containsAny(lower, {"pass phrase", "passphrase", "encrypted", "bad decrypt"}))
        return QStringLiteral("La clave fiscal (.key) tiene contraseña y el POS no puede usarla. "
                              "Quitale la contraseña o generá una clave nueva con el Asistente de Facturación.");
    if (containsAny(lower, {"does not match certificate", "key values mismatch"}))
        return QStringLiteral("El certificado (.crt) y la clave (.key) no son de la misma clave fiscal. "
                              "Volvé a cargar los dos archivos que corresponden juntos.");
    if (containsAny(lower, {"no such file", "cannot open", "no such certificate", "problems opening"}))
        return QStringLiteral("No se pudieron leer los archivos del certificado fiscal. Volvé a cargarlos en Facturación.");
    return QStringLiteral("No se pudo firmar el comprobante con el certificado fiscal. Detalle: ") + trimmed;
}

// Looks at the first byte only, so passing means the bytes may be DER, not that the signature is
// valid.
std::optional<QString> checkCmsSignature(const QByteArray &signature)
{
    if (signature.isEmpty())
        return QStringLiteral("La firma del comprobante quedó vacía. Revisá que el certificado (.crt) y la clave (.key) "
                              "estén bien cargados en Facturación.");
    // 0x30 is the DER tag of a SEQUENCE, the outermost element of a CMS structure. PEM text would
    // begin with "-" (0x2D) and be turned down.
    if (quint8(signature.at(0)) == 0x30)
        return std::nullopt;
    return QStringLiteral("La firma del comprobante tiene un formato inválido. Actualizá el POS a la última versión.");
}

// Works from the general to the particular: a body that is not XML, XML without a reason, known
// fault fragments, and at last the reason as WSAA gave it.
QString explainWsaaFault(int status, const QByteArray &body, bool isProduction)
{
    const QString prefix = QStringLiteral("Error en WSAA (%1): ").arg(status);
    const auto document = XmlDocument::parse(body);
    if (!document) {
        // A body that is not XML, such as an HTML error page, is shown as it is but cut: 1000
        // characters become 300 plus the three dots.
        QString text = QString::fromUtf8(body).trimmed();
        if (text.size() > 300)
            text = text.left(300) + QStringLiteral("...");
        return prefix + text;
    }
    const QString code = faultText(document->textOf(QStringLiteral("faultcode")));
    const QString reason = faultText(document->textOf(QStringLiteral("faultstring")));
    if (reason.isEmpty())
        return prefix + QStringLiteral("respuesta inesperada del servicio de ARCA.");

    // Code and reason are searched as one text because a fragment may stand in either. The space
    // keeps the end of one and the start of the other from forming a false match.
    const QString both = (code + QLatin1Char(' ') + reason).toLower();
    if (both.contains(QLatin1String("coe.notauthorized"))) {
        // The same fault code covers two situations, told apart by the reason. Without this phrase
        // the certificate is taken as known but not authorised for the service; with it, as
        // unknown to the environment in use. isProduction then picks the advice, since the remedy
        // differs between Producción and Prueba.
        if (!both.contains(QLatin1String("servicios de arca"))) {
            return isProduction
                ? QStringLiteral("El certificado fiscal no está autorizado para emitir facturas. Ingresá a AFIP con la clave "
                                 "fiscal → Administrador de relaciones de clave fiscal → Servicios → WSFE y autorizá (delegá) "
                                 "el certificado. Si recién lo emitiste, esperá unos minutos y volvé a intentar.")
                : QStringLiteral("ARCA no autorizó este certificado en Prueba: revisá que el .crt y el .key sean los emitidos "
                                 "en homologación y que esa clave fiscal tenga habilitado el WSFE.");
        }
        return isProduction
            ? QStringLiteral("ARCA no reconoce el certificado: estás en Producción con un certificado de Prueba. Cargá el "
                             "certificado (.crt) y la clave (.key) emitidos para Producción en Facturación.")
            : QStringLiteral("ARCA no reconoce el certificado: estás en Prueba con un certificado que no es de homologación. "
                             "Cargá los archivos emitidos en el entorno de Pruebas o desactivá \"Prueba\" en Facturación.");
    }
    // Tested after the authorisation fault, so a text holding both fragments gets the
    // authorisation advice.
    if (containsAny(both, {"cms.cert.untrusted", "certificado no emitido"})) {
        return isProduction
            ? QStringLiteral("ARCA no confía en el certificado cargado: estás en Producción con un certificado que no es de "
                             "Producción. Cargá el .crt emitido para Producción junto a su .key en Facturación.")
            : QStringLiteral("ARCA no confía en el certificado cargado: estás en Prueba con un certificado que no es de "
                             "homologación. Cargá el .crt emitido en el entorno de Pruebas junto a su .key, o desactivá "
                             "\"Prueba\" en Facturación para emitir en Producción.");
    }
    if (containsAny(both, {"wsaa.unavailable", "wsn.unavailable"}))
        return QStringLiteral("El servicio de ARCA está fuera de servicio momentáneamente. Esperá unos minutos y volvé a intentar.");
    if (both.contains(QLatin1String("wsn.notfound")))
        return QStringLiteral("ARCA no encuentra el servicio WSFE para este punto de venta. Revisá la configuración fiscal en Ajustes.");
    if (containsAny(both, {"cms.bad", "bad.base64"}))
        return QStringLiteral("ARCA rechazó la firma del comprobante. Volvé a cargar el certificado (.crt) y la clave (.key) "
                              "en Facturación y probá de nuevo.");
    // WSAA grants one ticket at a time per certificate and service; a new one is refused
    // while the previous one is still valid.
    if (both.contains(QLatin1String("coe.alreadyauthenticated")))
        return QStringLiteral("ARCA ya entregó un acceso vigente para este certificado y no da otro hasta que venza "
                              "(puede tardar hasta 12 horas). Si cambiaste de computadora o reinstalaste el sistema, "
                              "esperá a que venza y volvé a intentar.");
    // For a fault not listed above: status 500 with the reason "X" gives "Error en WSAA (500): X".
    // The fault code itself is not shown.
    return prefix + reason;
}

// A body that does not parse is no fault, so a 502 with an HTML page is tried again by
// postWithRetry, while a 500 carrying a fault is not.
bool hasSoapFault(const QByteArray &body)
{
    const auto document = XmlDocument::parse(body);
    return document && (document->find(QStringLiteral("Fault")) || document->find(QStringLiteral("faultcode")));
}
