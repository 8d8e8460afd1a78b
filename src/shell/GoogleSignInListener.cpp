/*
 * Receives one browser redirect on a loopback HTTP server and passes its query on as a signal.
 * start must succeed before redirectUri is used, because the system picks the port, and closeLater
 * ends the object's life. isAcceptedCallback only chooses the page the browser sees; the signal is
 * sent whatever the query holds, so the receiver has to check it.
 */
#include "GoogleSignInListener.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QMetaObject>
#include <QTcpServer>
#include <QTimer>

namespace {

// The answered page may still be on its way when the flow ends.
constexpr int kLingerMs = 2000;

// Judges the callback alone: the page is sent before the code is exchanged, so a flow can still
// fail after the browser has shown success.
QByteArray callbackPage(bool accepted)
{
    const QString icon = accepted ? QStringLiteral("✅") : QStringLiteral("⚠️");
    const QString heading =
        accepted ? QStringLiteral("¡Inicio de Sesión Exitoso!") : QStringLiteral("Error de Autenticación");
    const QString line =
        accepted ? QStringLiteral("Ya podés cerrar esta pestaña y volver a la aplicación Brenvol.")
                 : QStringLiteral("Hubo un inconveniente al validar con Google.");
    return QStringLiteral("<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\">"
                          "<title>Brenvol - Autenticación</title>"
                          "<style>body{font-family:Roboto,Arial,sans-serif;background:#f4f6fb;color:#1f2937;"
                          "display:flex;align-items:center;justify-content:center;height:100vh;margin:0}"
                          ".card{background:#fff;border-radius:20px;padding:40px 48px;text-align:center;"
                          "box-shadow:0 4px 24px rgba(0,0,0,.08)}.icon{font-size:48px}"
                          "h1{font-size:22px;margin:12px 0 8px}p{color:#6b7280;margin:0}</style></head>"
                          "<body><div class=\"card\"><div class=\"icon\">%1</div><h1>%2</h1><p>%3</p></div>"
                          "</body></html>")
        .arg(icon, heading, line)
        .toUtf8();
}

} // namespace

// An empty expected state is refused outright, since a callback without a state reads as empty too
// and would otherwise match it.
bool isAcceptedCallback(const QUrlQuery &query, const QString &expectedState)
{
    return !query.hasQueryItem(QStringLiteral("error"))
        && !query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded).isEmpty() && !expectedState.isEmpty()
        && query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == expectedState;
}

GoogleSignInListener::GoogleSignInListener(QString expectedState, QObject *parent)
    : QObject(parent), m_server(std::make_unique<QHttpServer>()), m_expectedState(std::move(expectedState))
{
    m_server->route(QStringLiteral("/callback"), [this](const QHttpServerRequest &request) {
        // One callback per listener: reloading the page gets a 404 and does not emit the signal
        // again.
        if (m_answered)
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        m_answered = true;
        const QUrlQuery query = request.query();
        // The lambda keeps its own copy of the query, because the request does not outlast the
        // handler. With this as context, the call is dropped if the listener is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, query] { Q_EMIT callbackReceived(query); }, Qt::QueuedConnection);
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                                   callbackPage(isAcceptedCallback(query, m_expectedState)));
    });
    m_server->setMissingHandler([](const QHttpServerRequest &, QHttpServerResponder &&responder) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
}

GoogleSignInListener::~GoogleSignInListener() = default;

bool GoogleSignInListener::start()
{
    // Asking for port 0 lets the system choose a free one; a result of 0 means failure.
    m_port = m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
    return m_port != 0;
}

QString GoogleSignInListener::redirectUri() const
{
    // The numeric address matches the IPv4 address listened on; the name localhost could resolve
    // to IPv6.
    return QStringLiteral("http://127.0.0.1:%1/callback").arg(m_port);
}

void GoogleSignInListener::closeLater()
{
    // Closing the server refuses new connections but leaves accepted ones open, so the page can
    // finish sending during the two seconds below.
    for (QTcpServer *server : m_server->servers())
        server->close();
    QTimer::singleShot(kLingerMs, this, &QObject::deleteLater);
}
