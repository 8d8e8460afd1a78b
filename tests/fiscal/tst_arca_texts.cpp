/*
 * Checks how raw answers from ARCA and from openssl become the Spanish texts a user reads, and how
 * the XML behind them is parsed. Nothing here needs a network or a running service: each test
 * passes literal bytes, codes or lists to a function and compares the exact text that comes back.
 * Most cases are table rows that pair an input with its expected text, so a change of wording has
 * to be made in the table too. Small helpers build SOAP faults, points of sale and nested XML, and
 * stop the program if a fixture is not valid XML. In many tables an empty expected text stands for
 * "no message".
 */
#include "fiscal/ArcaPointOfSale.h"
#include "fiscal/wsfe/ArcaRejectionTexts.h"
#include "fiscal/wsaa/WsaaFaults.h"
#include "fiscal/wsfe/WsfeMessages.h"
#include "fiscal/XmlDocument.h"

#include <QtTest>

// Test columns keep their values in QVariant, which needs the type known to Qt's meta-type system.
// The macro has to stand outside any namespace and before the first use as a column type.
Q_DECLARE_METATYPE(ArcaPointOfSale)

namespace {

// Builds the body of a SOAP fault. Both texts go in unescaped, so a code or reason with "<" or "&"
// would break the XML. Passing both to one arg() call fills them in a single pass, so a "%1"
// inside the code would not be replaced again.
QByteArray fault(const QString &code, const QString &reason)
{
    return QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                          "<soapenv:Fault><faultcode xmlns:ns1=\"http://xml.apache.org/axis/\">%1</faultcode>"
                          "<faultstring>%2</faultstring></soapenv:Fault></soapenv:Body></soapenv:Envelope>")
        .arg(code, reason)
        .toUtf8();
}

// With the defaults this is a point that can be used: CAE, not blocked, and "NULL" as the date,
// which is the text ARCA's list carries for a point that was not deregistered. Each row then
// changes just what it is about.
ArcaPointOfSale point(int number, QString emission = QStringLiteral("CAE"), bool blocked = false,
                      QString deregistration = QStringLiteral("NULL"))
{
    return ArcaPointOfSale{number, emission, blocked, deregistration};
}

// A broken fixture ends the program at once, so a typing error in a test's XML cannot pass for a
// failure of the code under test.
XmlDocument parsed(const QByteArray &xml)
{
    auto document = XmlDocument::parse(xml);
    if (!document)
        qFatal("fixture is not XML");
    return *document;
}

} // namespace

class ArcaTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wsaaFaults_data();
    void wsaaFaults();
    void wsaaFaultsWithoutReadableFault();
    void opensslFailures_data();
    void opensslFailures();
    void cmsSignatureCheck();
    void arcaCodes_data();
    void arcaCodes();
    void rejections_data();
    void rejections();
    void pointOfSaleProperties_data();
    void pointOfSaleProperties();
    void pointOfSaleRejections_data();
    void pointOfSaleRejections();
    void collectedMessages();
    void wsfeAnswers_data();
    void wsfeAnswers();
    void xmlLookupByLocalName();
    void xmlLimits_data();
    void xmlLimits();
};

void ArcaTextsTest::wsaaFaults_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("production");
    QTest::addColumn<QString>("testing");

    QTest::newRow("not authorised") << "ns1:coe.notAuthorized" << "Computador no autorizado a acceder al servicio"
        << "El certificado fiscal no está autorizado para emitir facturas. Ingresá a AFIP con la clave fiscal → Administrador de relaciones de clave fiscal → Servicios → WSFE y autorizá (delegá) el certificado. Si recién lo emitiste, esperá unos minutos y volvé a intentar."
        << "ARCA no autorizó este certificado en Prueba: revisá que el .crt y el .key sean los emitidos en homologación y que esa clave fiscal tenga habilitado el WSFE.";
    // The same code as the row above, apart from capitals, but another reason text, and the advice
    // differs. So the code is matched without regard to case, and the reason tells a missing
    // authorisation from a certificate of the wrong environment.
    QTest::newRow("wrong environment, capitals") << "ns1:COE.NotAuthorized" << "No autorizado a acceder a los Servicios de ARCA"
        << "ARCA no reconoce el certificado: estás en Producción con un certificado de Prueba. Cargá el certificado (.crt) y la clave (.key) emitidos para Producción en Facturación."
        << "ARCA no reconoce el certificado: estás en Prueba con un certificado que no es de homologación. Cargá los archivos emitidos en el entorno de Pruebas o desactivá \"Prueba\" en Facturación.";
    const QString untrustedProduction = "ARCA no confía en el certificado cargado: estás en Producción con un certificado que no es de Producción. Cargá el .crt emitido para Producción junto a su .key en Facturación.";
    const QString untrustedTesting = "ARCA no confía en el certificado cargado: estás en Prueba con un certificado que no es de homologación. Cargá el .crt emitido en el entorno de Pruebas junto a su .key, o desactivá \"Prueba\" en Facturación para emitir en Producción.";
    QTest::newRow("untrusted") << "ns1:cms.cert.untrusted" << "Certificado no emitido por AC de confianza"
                               << untrustedProduction << untrustedTesting;
    // The code says nothing here, so the reason alone has to lead to the same advice as
    // cms.cert.untrusted.
    QTest::newRow("not emitted, in the reason") << "ns1:other" << "Certificado no emitido por AC de confianza"
                                               << untrustedProduction << untrustedTesting;
    // Advice that does not depend on the environment is kept in one constant and expected in both
    // columns.
    const QString unavailable = "El servicio de ARCA está fuera de servicio momentáneamente. Esperá unos minutos y volvé a intentar.";
    QTest::newRow("wsaa unavailable") << "ns1:wsaa.unavailable" << "Servicio no disponible" << unavailable << unavailable;
    QTest::newRow("wsn unavailable") << "ns1:wsn.unavailable" << "Servicio no disponible" << unavailable << unavailable;
    const QString notFound = "ARCA no encuentra el servicio WSFE para este punto de venta. Revisá la configuración fiscal en Ajustes.";
    QTest::newRow("wsn not found") << "ns1:wsn.notFound" << "Servicio informado inexistente" << notFound << notFound;
    const QString badSignature = "ARCA rechazó la firma del comprobante. Volvé a cargar el certificado (.crt) y la clave (.key) en Facturación y probá de nuevo.";
    QTest::newRow("cms bad") << "ns1:cms.bad" << "Error al verificar la firma" << badSignature << badSignature;
    // A longer code that starts with cms.bad gets the advice of cms.bad.
    QTest::newRow("bad base64") << "ns1:cms.bad.base64" << "Error al decodificar" << badSignature << badSignature;
    const QString already = "ARCA ya entregó un acceso vigente para este certificado y no da otro hasta que venza (puede tardar hasta 12 horas). Si cambiaste de computadora o reinstalaste el sistema, esperá a que venza y volvé a intentar.";
    QTest::newRow("already authenticated") << "ns1:coe.alreadyAuthenticated"
        << "El CEE ya posee un TA valido para el acceso al WSN solicitado" << already << already;
    // A fault with no advice of its own shows the HTTP status and ARCA's reason, with the outer
    // spaces removed.
    QTest::newRow("other") << "ns1:xml.bad" << "  No se pudo interpretar el XML  "
                           << "Error en WSAA (500): No se pudo interpretar el XML"
                           << "Error en WSAA (500): No se pudo interpretar el XML";
}

void ArcaTextsTest::wsaaFaults()
{
    QFETCH(QString, code);
    QFETCH(QString, reason);
    QFETCH(QString, production);
    QFETCH(QString, testing);
    // The last argument chooses the environment: true for production, false for testing. Every row
    // is run through both, so advice that names the wrong environment is caught.
    QCOMPARE(explainWsaaFault(500, fault(code, reason), true), production);
    QCOMPARE(explainWsaaFault(500, fault(code, reason), false), testing);
}

void ArcaTextsTest::wsaaFaultsWithoutReadableFault()
{
    // A fault whose reason is empty must not end in a bare "Error en WSAA (500): ", so a general
    // sentence takes its place.
    QCOMPARE(explainWsaaFault(500, fault(QStringLiteral("ns1:x"), QString()), false),
             QStringLiteral("Error en WSAA (500): respuesta inesperada del servicio de ARCA."));
    // A body that is no fault is quoted, but cut: of 1000 characters 300 remain, followed by
    // "...". The short body below is quoted whole, trimmed and without dots.
    const QByteArray page = QByteArray(1000, 'x');
    QCOMPARE(explainWsaaFault(502, page, true),
             QStringLiteral("Error en WSAA (502): ") + QString(300, QLatin1Char('x')) + QStringLiteral("..."));
    QCOMPARE(explainWsaaFault(503, QByteArrayLiteral("  Service Unavailable \n"), false),
             QStringLiteral("Error en WSAA (503): Service Unavailable"));
}

void ArcaTextsTest::opensslFailures_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorOutput");
    QTest::addColumn<QString>("expected");

    const QString passPhrase = "La clave fiscal (.key) tiene contraseña y el POS no puede usarla. Quitale la contraseña o generá una clave nueva con el Asistente de Facturación.";
    // Exit code 0 means success whatever was printed, so a warning on the error output must give
    // no message.
    QTest::newRow("success") << 0 << "warning: anything" << QString();
    QTest::newRow("pass phrase") << 2 << "Enter pass phrase for x.key:" << passPhrase;
    // Two different openssl texts lead to the same advice. Exit code 2 is shared with the missing
    // file below, so the text and not the code has to decide.
    QTest::newRow("bad decrypt") << 2 << "Could not read signing key\n...:bad decrypt:..." << passPhrase;
    QTest::newRow("mismatch") << 3 << "X509_check_private_key:KEY VALUES MISMATCH"
        << "El certificado (.crt) y la clave (.key) no son de la misma clave fiscal. Volvé a cargar los dos archivos que corresponden juntos.";
    QTest::newRow("missing file") << 2 << "file_open:No such file or directory"
        << "No se pudieron leer los archivos del certificado fiscal. Volvé a cargarlos en Facturación.";
    // Unknown output is passed on as the detail, trimmed, so that the user has something to
    // report.
    QTest::newRow("other") << 1 << "  unexpected trouble \n"
        << "No se pudo firmar el comprobante con el certificado fiscal. Detalle: unexpected trouble";
}

void ArcaTextsTest::opensslFailures()
{
    QFETCH(int, exitCode);
    QFETCH(QString, errorOutput);
    QFETCH(QString, expected);
    // Success is an empty optional. value_or() turns it into an empty text so that one column
    // covers both outcomes.
    QCOMPARE(explainOpensslFailure(exitCode, errorOutput).value_or(QString()), expected);
}

void ArcaTextsTest::cmsSignatureCheck()
{
    QCOMPARE(checkCmsSignature(QByteArray()).value_or(QString()),
             QStringLiteral("La firma del comprobante quedó vacía. Revisá que el certificado (.crt) y la clave (.key) estén bien cargados en Facturación."));
    // PEM text is refused: the signature is expected in its binary form, and the armour shows that
    // it was written in the wrong format.
    QCOMPARE(checkCmsSignature(QByteArrayLiteral("-----BEGIN CMS-----")).value_or(QString()),
             QStringLiteral("La firma del comprobante tiene un formato inválido. Actualizá el POS a la última versión."));
    // Binary DER begins with the SEQUENCE tag 0x30, and such a start is accepted. No message means
    // the check passed, and these three bytes are enough, so the rest of the structure is not
    // examined here.
    QVERIFY(!checkCmsSignature(QByteArray("\x30\x82\x05", 3)));
}

void ArcaTextsTest::arcaCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString kind = "No estás habilitado para emitir ese tipo de comprobante con tu condición frente al IVA. Revisá el tipo de comprobante elegido (A, B o C).";
    // Several codes share one advice. The rows named "shares" test the second code of such a
    // group, which would fall back to the general text if it dropped out of the group.
    QTest::newRow("10000") << 10000 << "x" << kind;
    QTest::newRow("10007 shares 10000") << 10007 << "x" << kind;
    QTest::newRow("10015 shares 10013") << 10015 << "x"
        << "Para este monto o tipo de comprobante, ARCA exige identificar al cliente con DNI o CUIT válido.";
    QTest::newRow("10243 shares 10242") << 10243 << "x"
        << "La condición frente al IVA del cliente no coincide con el tipo de factura o documento informado (RG 5616). Para Responsable Inscripto, Monotributo o Exento el cliente debe tener CUIT de 11 dígitos.";
    // Without advice the code and ARCA's own message are shown, and an empty message is replaced
    // so that the sentence does not end after the colon.
    QTest::newRow("no advice, empty message") << 10006 << "" << "Código ARCA 10006: error sin detalle.";
    // An HTTP status arrives through the same path as an ARCA code, as in wsfeAnswers(), where a
    // 503 becomes the error code.
    QTest::newRow("http status") << 503 << "ARCA no responde momentáneamente. Reintentá en unos minutos."
        << "Código ARCA 503: ARCA no responde momentáneamente. Reintentá en unos minutos.";
}

void ArcaTextsTest::arcaCodes()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(explainArcaCode({code, message}), expected);
}

void ArcaTextsTest::rejections_data()
{
    QTest::addColumn<QString>("rejection");
    QTest::addColumn<QString>("expected");

    // The hint follows the fallback text alone. Where a known code is found, its advice stands by
    // itself and ARCA's text is dropped.
    const QString hint = "\nVerificá la configuración desde Ajustes → Fiscal → \"Verificar facturación\".";
    QTest::newRow("bracketed 10016") << "  [10016] El numero no se corresponde | N  "
        << "La numeración no es la esperada: el número debe ser el siguiente al último comprobante autorizado. Reintentá; si persiste, consultá a ARCA.";
    // Of a longer run of digits the first five are tried as a code. 20250131 gives 20250, which
    // has no advice, so the text is shown as it came.
    QTest::newRow("eight digits: first five only") << "Comprobante 20250131 rechazado"
        << "Rechazo ARCA: Comprobante 20250131 rechazado" + hint;
    // The same rule seen from the other side: 10016999 gives 10016, which is known, and so its
    // advice appears.
    QTest::newRow("eight digits that start with a code") << "ref 10016999"
        << "La numeración no es la esperada: el número debe ser el siguiente al último comprobante autorizado. Reintentá; si persiste, consultá a ARCA.";
    // A run of three digits is too short for a code, so the HTTP status in the text is not taken
    // for one.
    QTest::newRow("three digits only") << "sin detalle (HTTP 200)" << "Rechazo ARCA: sin detalle (HTTP 200)" + hint;
    QTest::newRow("four-digit code") << "[1431] x"
        << "El punto de venta no está dado de alta en el impuesto correspondiente. Dalo de alta en ARCA y volvé a intentar.";
}

void ArcaTextsTest::rejections()
{
    QFETCH(QString, rejection);
    QFETCH(QString, expected);
    QCOMPARE(explainArcaRejection(rejection), expected);
}

void ArcaTextsTest::pointOfSaleProperties_data()
{
    QTest::addColumn<QString>("bloqueado");
    QTest::addColumn<QString>("fchBaja");
    QTest::addColumn<QString>("emision");
    QTest::addColumn<bool>("deregistered");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("description");

    // An empty emission type still counts as active, and the description then says "activo" in
    // place of the type.
    QTest::newRow("active") << "N" << "NULL" << "" << false << "" << true << "4 (activo)";
    // Like "NULL", the words and zeros of this row and the next mean that there is no date.
    // Capitals and outer spaces make no difference.
    QTest::newRow("none with a space") << "N" << "none " << "CAE" << false << "" << true << "4 (CAE)";
    QTest::newRow("zeros") << "N" << "00000000" << "CAE" << false << "" << true << "4 (CAE)";
    // " s" must block just as "S" would. An unrecognised flag would leave the point looking
    // active.
    QTest::newRow("blocked lower case") << " s" << "NULL" << "CAE" << false << "" << false << "4 (CAE, bloqueado)";
    // Eight digits are turned round for the user, 20240315 to 15/03/2024, while the description
    // keeps the raw value.
    QTest::newRow("deregistered") << "N" << "20240315" << "CAE" << true << "15/03/2024" << false << "4 (CAE, baja: 20240315)";
    // A date in another form still means deregistered. It is shown as it came because it cannot be
    // split by position.
    QTest::newRow("deregistered with dashes") << "N" << "2024-03-15" << "CAE" << true << "2024-03-15" << false
                                              << "4 (CAE, baja: 2024-03-15)";
    // A CAEA point is neither blocked nor deregistered and yet not active, since it does not serve
    // online billing. The description trims the type but keeps its case.
    QTest::newRow("caea") << "N" << "NULL" << " caea " << false << "" << false << "4 (caea)";
}

void ArcaTextsTest::pointOfSaleProperties()
{
    QFETCH(QString, bloqueado);
    QFETCH(QString, fchBaja);
    QFETCH(QString, emision);
    QFETCH(bool, deregistered);
    QFETCH(QString, dateText);
    QFETCH(bool, active);
    QFETCH(QString, description);

    // The placeholders follow the XML: emission first, then blocked, then date. The columns have
    // another order, so a new one has to be matched by name and not by place.
    const XmlDocument document = parsed(QStringLiteral("<PtoVenta><Nro>4</Nro><EmisionTipo>%1</EmisionTipo>"
                                                       "<Bloqueado>%2</Bloqueado><FchBaja>%3</FchBaja></PtoVenta>")
                                            .arg(emision, bloqueado, fchBaja)
                                            .toUtf8());
    const ArcaPointOfSale parsedPoint = parsePointOfSale(*document.find(QStringLiteral("PtoVenta")));
    QCOMPARE(parsedPoint.number, 4);
    QCOMPARE(parsedPoint.isDeregistered(), deregistered);
    QCOMPARE(parsedPoint.deregistrationDateText().value_or(QString()), dateText);
    QCOMPARE(parsedPoint.isActiveForWebServices(), active);
    QCOMPARE(describePointOfSale(parsedPoint), description);
}

void ArcaTextsTest::pointOfSaleRejections_data()
{
    QTest::addColumn<QList<ArcaPointOfSale>>("points");
    QTest::addColumn<QString>("expected");

    // Each expected text has two parts, the reason point 3 fails and what to do next. These
    // constants are the second part: change to the one active point, or create a new one.
    const QString one5 = "En tu cuenta de ARCA tenés activo el punto de venta 5. Cambialo en Ajustes → Fiscal → Punto de venta.";
    const QString none = "Creá un punto de venta nuevo en ARCA → \"Administración de puntos de venta y domicilios\" (Sistema: Web Services) y cargalo en Ajustes → Fiscal.";
    QTest::newRow("deregistered, one other active")
        << QList<ArcaPointOfSale>{point(3, "CAE", false, "20231130"), point(5)}
        << "El punto de venta 3 fue dado de baja en ARCA el 30/11/2023 y no se puede volver a usar.\n\n" + one5;
    // The point is both CAEA and blocked. The block is named, so the order in which the reasons
    // are tested matters.
    QTest::newRow("blocked beats caea")
        << QList<ArcaPointOfSale>{point(3, "CAEA", true), point(5)}
        << "El punto de venta 3 está bloqueado en ARCA.\n\n" + one5;
    QTest::newRow("caea") << QList<ArcaPointOfSale>{point(3, "CAEA")}
                          << "El punto de venta 3 es de tipo CAEA y no sirve para emitir facturas online.\n\n" + none;
    // Point 5 is active too but is not suggested: if point 3 looks fine in the list, the advice is
    // to check it against the VAT condition.
    QTest::newRow("listed and active")
        << QList<ArcaPointOfSale>{point(3), point(5)}
        << "ARCA rechazó el punto de venta 3 aunque figura activo. Verificá en ARCA que el punto de venta corresponda a tu condición frente al IVA (Monotributo o Responsable Inscripto).";
    // Point 8 is blocked and must not be offered. The two that remain switch the sentence to the
    // plural, "5, 7".
    QTest::newRow("not listed, several active")
        << QList<ArcaPointOfSale>{point(5), point(7), point(8, "CAE", true)}
        << "El punto de venta 3 no está habilitado para facturar desde el sistema (Web Services).\n\nEn tu cuenta de ARCA tenés activos los puntos de venta: 5, 7. Elegí uno en Ajustes → Fiscal → Punto de venta.";
    QTest::newRow("nothing listed") << QList<ArcaPointOfSale>{}
        << "El punto de venta 3 no está habilitado para facturar desde el sistema (Web Services).\n\n" + none;
}

void ArcaTextsTest::pointOfSaleRejections()
{
    QFETCH(QList<ArcaPointOfSale>, points);
    QFETCH(QString, expected);
    // The rejected point is 3 in every row. The list is what ARCA reports for the account, and
    // point 3 may be missing from it.
    QCOMPARE(explainPointOfSaleRejection(3, points), expected);
}

void ArcaTextsTest::collectedMessages()
{
    const XmlDocument answer = parsed(
        "<r><Errors><Err><Code>10016</Code><Msg> M </Msg></Err></Errors>"
        "<Observaciones><Obs><Msg>N</Msg></Obs></Observaciones>"
        "<Events><Evt><Code>35</Code><Msg>Aviso de ARCA</Msg></Evt></Events></r>");
    // Errors come first, then observations, joined by " | " and trimmed. An entry without a code
    // gets no brackets, and the event is left out because it is a notice and not a reason for
    // rejection.
    QCOMPARE(collectArcaMessages(answer), QStringLiteral("[10016] M | N"));
    const ArcaMessages lists = readArcaMessages(answer);
    QCOMPARE(lists.errors.size(), 1);
    QCOMPARE(lists.observations.size(), 1);
    QCOMPARE(lists.events.size(), 1);
    QVERIFY(lists.hasCode(10016));
    // Code 35 is in the answer, but as an event. hasCode() must not find it, or a notice could be
    // taken for an error.
    QVERIFY(!lists.hasCode(35));

    const XmlDocument withFault = parsed("<Envelope><Body><Fault><faultcode>soap:Server</faultcode>"
                                         "<faultstring> Caído </faultstring></Fault></Body></Envelope>");
    // Without error lists a SOAP fault gives the message instead.
    QCOMPARE(collectArcaMessages(withFault), QStringLiteral("SOAP Fault: Caído"));
    // An answer with nothing but events collects to an empty text.
    QCOMPARE(collectArcaMessages(parsed("<r><Events><Evt><Code>1</Code><Msg>x</Msg></Evt></Events></r>")), QString());
}

void ArcaTextsTest::wsfeAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hasDocument");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("errorMessage");

    // The body is valid XML, and still no document is expected: a 5xx status decides before the
    // body is looked at.
    QTest::newRow("5xx is not parsed") << 503 << QByteArray("<ok/>") << false << 503
                                       << "ARCA no responde momentáneamente. Reintentá en unos minutos.";
    QTest::newRow("not xml") << 200 << QByteArray("<html") << false << 200
                             << "ARCA devolvió una respuesta inesperada. Reintentá en unos minutos.";
    // A 400 is read like a normal answer. The fault stays available in the document and is not
    // turned into an error here.
    QTest::newRow("400 fault without Err") << 400 << fault("soap:Client", "x") << true << 0 << "";
    // An Err entry with code 0 reports success, so it must not become an error.
    QTest::newRow("Err 0") << 200 << QByteArray("<r><Err><Code>0</Code><Msg>OK</Msg></Err></r>") << true << 0 << "";
    QTest::newRow("Err without Msg") << 200 << QByteArray("<r><Err><Code>602</Code></Err></r>") << true << 602
                                     << "Error de ARCA (602).";
    // With several entries the first one gives both code and message.
    QTest::newRow("first Err counts") << 200
        << QByteArray("<r><Err><Code>600</Code><Msg>ValidacionDeToken</Msg></Err><Err><Code>1</Code></Err></r>")
        << true << 600 << "ValidacionDeToken";
    QTest::newRow("events are no error") << 200 << QByteArray("<r><Evt><Code>35</Code><Msg>x</Msg></Evt></r>")
                                         << true << 0 << "";
}

void ArcaTextsTest::wsfeAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, hasDocument);
    QFETCH(int, errorCode);
    QFETCH(QString, errorMessage);
    const WsfeResponse response = readWsfeAnswer({status, body, std::nullopt});
    QCOMPARE(response.document.has_value(), hasDocument);
    // No error is written as code 0 with an empty message. The columns can use 0 for this because
    // an Err with code 0 is not an error either.
    QCOMPARE(response.error ? response.error->code : 0, errorCode);
    QCOMPARE(response.error ? response.error->message : QString(), errorMessage);
}

void ArcaTextsTest::xmlLookupByLocalName()
{
    const XmlDocument document = parsed("<a:root xmlns:a=\"urn:a\"><a:x> one <![CDATA[<two>]]></a:x><y><x>second</x></y></a:root>");
    // Lookup ignores the prefix, so "x" matches "a:x", and the first match in document order wins.
    // Plain text and CDATA are joined, and the leading space stays: trimming is left to the
    // caller.
    QCOMPARE(document.textOf(QStringLiteral("x")).value_or(QString()), QStringLiteral(" one <two>"));
    QCOMPARE(document.findAll(QStringLiteral("x")).size(), 2);
    QVERIFY(document.find(QStringLiteral("root")));
    QVERIFY(!document.textOf(QStringLiteral("missing")));
    QVERIFY(!XmlDocument::parse(QByteArrayLiteral("not xml")));
    // The document is refused for its DOCTYPE and entity, although it is well-formed XML.
    // Expanding entities would let a small answer grow far beyond its size.
    QVERIFY(!XmlDocument::parse(QByteArrayLiteral("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>")));
}

namespace {

// Wraps the inner XML in the given number of <a> elements, so the innermost element sits one level
// deeper than that number.
QByteArray nested(int levels, const QByteArray &inner = QByteArray())
{
    return QByteArray("<a>").repeated(levels) + inner + QByteArray("</a>").repeated(levels);
}

} // namespace

void ArcaTextsTest::xmlLimits_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("readable");

    // 63 wrappers and the <x> inside make 64 levels, the deepest that is accepted. One more
    // wrapper in the next row makes 65.
    QTest::newRow("64 levels") << nested(63, "<x>ok</x>") << true;
    QTest::newRow("65 levels") << nested(64, "<x>ok</x>") << false;
    // Deep enough that a parser which called itself for each level could exhaust the stack, so the
    // depth limit has to stop it early.
    QTest::newRow("90,000 levels") << nested(90'000) << false;
    // The tags take 3 + 13 = 16 bytes, so with the spaces the document has 2,097,152 bytes,
    // exactly 2 MiB, and is still read. The next row is 16 bytes longer and is refused.
    QTest::newRow("just under 2 MiB") << "<r>" + QByteArray(2 * 1024 * 1024 - 16, ' ') + "<x>ok</x></r>" << true;
    QTest::newRow("over 2 MiB") << "<r>" + QByteArray(2 * 1024 * 1024, ' ') + "<x>ok</x></r>" << false;
}

void ArcaTextsTest::xmlLimits()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, readable);
    const auto document = XmlDocument::parse(xml);
    QCOMPARE(document.has_value(), readable);
    // A readable document must also give its content, so a parser that accepted the input but lost
    // the innermost element would fail.
    if (document)
        QCOMPARE(document->textOf(QStringLiteral("x")), std::optional<QString>(QStringLiteral("ok")));
}

// No widgets are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(ArcaTextsTest)
#include "tst_arca_texts.moc"
