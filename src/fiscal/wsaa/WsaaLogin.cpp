/*
 * Gets a login ticket from the cheapest source that has a valid one: memory, then the ticket file,
 * then WSAA itself. A new login builds and signs the request, posts it, parses the answer and
 * stores the ticket. The lock of the cache key is held across those steps, so callers with the
 * same key wait and then find the ticket of the first.
 */
#include "WsaaLogin.h"

#include "fiscal/ArcaFailure.h"
#include "fiscal/ArcaSettings.h"
#include "CmsSigner.h"
#include "TicketStore.h"
#include "WsaaFaults.h"
#include "WsaaMessages.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <QCoroTimer>

#include <optional>

namespace {

bool isExistingFile(const std::optional<QString> &path)
{
    return path && !path->isEmpty() && QFileInfo(*path).isFile();
}

// An absent ticket and an expired one come out alike, so the caller needs a single test for each
// source.
std::optional<WsaaTicket> validTicket(const std::optional<WsaaTicket> &ticket)
{
    if (ticket && isTicketValid(*ticket))
        return ticket;
    return std::nullopt;
}

} // namespace

QCoro::Task<WsaaTicket> wsaaLogin(ArcaIssuer issuer)
{
    TicketStore &store = TicketStore::instance();
    const QString key = TicketStore::cacheKey(issuer);
    if (const auto cached = validTicket(store.inMemory(key)))
        co_return *cached;

    // Held until the coroutine ends, through signing, posting and storing. If it were released
    // sooner, a second caller could ask for a ticket that WSAA refuses because the first is still
    // valid.
    const AsyncMutex::Guard guard = co_await store.loginLock(key).lock();
    // A login that ran while this one waited may have left a ticket; so may an earlier run
    // of the program.
    if (const auto cached = validTicket(store.inMemory(key)))
        co_return *cached;
    if (const auto kept = validTicket(store.loadFromFile(key)))
        co_return *kept;

    // Checked only after the stored tickets, so a valid one serves even when the files are gone.
    // It also ensures that both paths are set before they are dereferenced below.
    if (!isExistingFile(issuer.certificatePath) || !isExistingFile(issuer.privateKeyPath))
        throw ArcaFailure(QStringLiteral("Los archivos de Certificado (.crt) o Clave (.key) no están configurados."));

    const QByteArray signature = co_await signLoginTicketRequest(
        buildLoginTicketRequest(DateTime::now()), *issuer.certificatePath, *issuer.privateKeyPath);
    const HttpAnswer answer = co_await postWithRetry(ArcaSettings::instance().wsaaUrl(issuer.isProduction),
                                                     buildLoginCmsRequest(signature));
    // A fault is caught even when it comes with status 200. Searching the lowercased bytes finds
    // the element whatever its prefix or capitals.
    if (answer.status != 200 || answer.body.toLower().contains("faultcode"))
        throw ArcaFailure(explainWsaaFault(answer.status, answer.body, issuer.isProduction));
    const WsaaTicket ticket = parseLoginCmsAnswer(answer.body);
    // A failed write does not fail the login: the ticket is already in memory, and the log gets
    // only the reason.
    if (const auto failure = store.store(key, ticket))
        qWarning().noquote() << "The WSAA ticket could not be kept on disk:" << *failure;
    co_return ticket;
}

QCoro::Task<HttpAnswer> postWithRetry(QUrl url, QByteArray body)
{
    const ArcaSettings &settings = ArcaSettings::instance();
    std::optional<HttpAnswer> serverError;
    std::optional<ArcaNoAnswer> lastFailure;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            co_await pausePrecisely(settings.wsaaRetryPause);
        try {
            HttpAnswer answer = co_await postSoap(url, QByteArrayLiteral("\"\""), body, settings.transferTimeout);
            // SOAP 1.1 sends faults with status 500, so the status alone cannot tell a refusal
            // from a breakdown.
            if (answer.status < 500 || hasSoapFault(answer.body))
                co_return answer;
            serverError = std::move(answer);
        } catch (const ArcaNoAnswer &failure) {
            lastFailure = failure;
        }
    }
    // A 5xx answer wins over a missing one in either order: 503 and then no answer returns the
    // 503. With no such answer both attempts ended in ArcaNoAnswer, so lastFailure is set.
    if (serverError)
        co_return *serverError;
    throw *lastFailure;
}

QCoro::Task<> pausePrecisely(std::chrono::milliseconds pause)
{
    // A coarse timer (QCoro::sleepFor's) may fire up to 5 % early.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.setInterval(pause);
    timer.start();
    co_await qCoro(timer).waitForTimeout();
}
