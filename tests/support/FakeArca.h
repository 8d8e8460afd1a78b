#pragma once

#include "FakeHttpServer.h"

#include "data/storage/DateTime.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>

#include <deque>
#include <optional>
#include <tuple>

// A message of ARCA's Err, Obs or Evt lists.
struct FakeArcaMessage
{
    int code = 0;
    QString message;
};

// One point of sale as the fake lists it.
struct FakePointOfSale
{
    int number = 1;
    QString emissionType = QStringLiteral("CAE");
    bool blocked = false;
    QString deregistrationDate = QStringLiteral("NULL");

    bool isUsable() const;
};

// How the fake treats the next FECAESolicitar.
struct FakeCaeScript
{
    enum class Outcome {
        Authorise,             // authorise it (or refuse it, by the usual checks) and answer
        Refuse,                // refuse it with the given result code and messages
        AuthoriseAndDrop,      // authorise it, then close the connection without an answer
        AuthoriseAndHang,      // authorise it, then never answer
        AuthoriseAndFail502,   // authorise it, then answer 502 with an HTML page
        AuthoriseAndGarble,    // authorise it, then answer 200 with a body that is not XML
        AuthoriseAndNest,      // authorise it, then answer 200 with 90,000 nested elements
    };

    Outcome outcome = Outcome::Authorise;
    QString resultCode = QStringLiteral("R");
    QList<FakeArcaMessage> errors;
    QList<FakeArcaMessage> observations;

    static FakeCaeScript with(Outcome outcome)
    {
        FakeCaeScript script;
        script.outcome = outcome;
        return script;
    }
    static FakeCaeScript refusal(QString resultCode, QList<FakeArcaMessage> errors,
                                 QList<FakeArcaMessage> observations = {})
    {
        FakeCaeScript script;
        script.outcome = Outcome::Refuse;
        script.resultCode = std::move(resultCode);
        script.errors = std::move(errors);
        script.observations = std::move(observations);
        return script;
    }
};

// A local ARCA that speaks the SOAP protocol of WSAA (/ws/services/LoginCms) and WSFE
// (/wsfev1/service.asmx). WSAA verifies the CMS signature with openssl against the test CA
// and checks the TRA; WSFE checks the ticket, keeps the last authorised number per point of
// sale and receipt type, and authorises the next number. Faults, errors, observations, 5xx,
// hangs and broken bodies can be scripted.
class FakeArca : public QObject
{
    Q_OBJECT

public:
    explicit FakeArca(QString caCertificatePath, QObject *parent = nullptr);

    QUrl wsaaUrl() const { return m_server.url(QStringLiteral("/ws/services/LoginCms")); }
    QUrl wsfeUrl() const { return m_server.url(QStringLiteral("/wsfev1/service.asmx")); }
    FakeHttpServer &server() { return m_server; }

    // WSAA.
    int ticketsIssued() const { return m_ticketsIssued; }
    int wsaaRequestCount() const;
    // Answers the next WSAA requests with these, before checking anything.
    void scriptWsaa(ScriptedAnswer answer) { m_wsaaScript.push_back(std::move(answer)); }
    // A SOAP fault as WSAA sends it.
    static ScriptedAnswer wsaaFault(const QString &code, const QString &reason, int status = 500);
    // A loginCms answer with a new valid ticket, issued now, for scriptWsaa: it answers at once,
    // without the signature check that the unscripted answer runs.
    ScriptedAnswer ticketAnswer() { return issueTicket(QByteArray()); }
    // Like the real WSAA: no new ticket for a certificate while its last one is valid.
    void setRefuseWhileTicketValid(bool refuse) { m_refuseWhileTicketValid = refuse; }
    QByteArray lastTra() const { return m_lastTra; }

    // WSFE.
    // Every ticket handed out so far stops being accepted (Err 600).
    void invalidateTickets() { m_validTokens.clear(); }
    void setPointsOfSale(const QList<FakePointOfSale> &points) { m_points = points; }
    void setLastNumber(int pointOfSale, int receiptType, qint64 number);
    qint64 lastNumber(int pointOfSale, int receiptType) const;
    void scriptCae(FakeCaeScript script) { m_caeScript.push_back(std::move(script)); }
    // Answers the next request of that WSFE operation with this.
    void scriptWsfe(const QString &operation, ScriptedAnswer answer);
    // The next FECompUltimoAutorizado reports one number less than the truth.
    void reportStaleLastNumberOnce() { m_staleLastNumber = true; }
    // Events (Evt) added to every WSFE answer.
    void setEvents(const QList<FakeArcaMessage> &events) { m_events = events; }
    // Another computer's Consumidor Final receipt with these amounts, authorised that many
    // seconds ago as the next number.
    void authoriseElsewhere(int pointOfSale, int receiptType, const QString &total, const QString &net,
                            const QString &vat, int secondsAgo);
    // ARCA's clock runs that many seconds ahead of ours (behind when negative): in the Date
    // header of every WSFE answer and in FchProceso.
    void setClockOffset(int seconds) { m_clockOffsetUs = seconds * 1'000'000LL; }
    // The WSFE requests of one operation, in order.
    QList<RecordedRequest> wsfeRequests(const QString &operation) const;
    int authorisedCount() const { return int(m_receipts.size()); }
    // A receipt as point of sale, type and number.
    using ReceiptKey = std::tuple<int, int, qint64>;
    // The receipt a credit note (3, 8, 13, 53) it authorised refers to (its CbtesAsoc). Such
    // a note is refused without CbtesAsoc, for a receipt the fake never authorised, and above
    // what that receipt has left.
    std::optional<ReceiptKey> associatedWith(int pointOfSale, int receiptType, qint64 number) const;

private:
    struct Receipt
    {
        QString cae;
        QString dueDate;
        QString conceptCode = QStringLiteral("1");
        QString total;
        QString net;
        QString vat;
        QString exempt = QStringLiteral("0.00");
        QString otherTaxes = QStringLiteral("0.00");
        int documentType = 99;
        QString documentNumber = QStringLiteral("0");
        QString date;
        QString processed; // FchProceso
        std::optional<ReceiptKey> associated;
        double credited = 0; // the totals of its credit notes
    };

    static bool isCreditNoteType(int type);
    // Why the credit note cannot be authorised, or empty with the receipt it refers to.
    QString creditNoteRefusal(const QHash<QString, QString> &fields, std::optional<ReceiptKey> &associated) const;

    ScriptedAnswer answer(const RecordedRequest &request);
    ScriptedAnswer answerWsaa(const RecordedRequest &request);
    // A new ticket for the signer (its certificate as PEM), valid 12 hours.
    ScriptedAnswer issueTicket(const QByteArray &signer);
    ScriptedAnswer answerWsfe(const RecordedRequest &request);
    ScriptedAnswer pointsOfSale();
    ScriptedAnswer lastAuthorized(const QHash<QString, QString> &fields);
    ScriptedAnswer consult(const QHash<QString, QString> &fields);
    ScriptedAnswer requestCae(const QHash<QString, QString> &fields);
    ScriptedAnswer caeAnswer(const QHash<QString, QString> &fields, const QString &result, const Receipt *receipt,
                             const QList<FakeArcaMessage> &errors, const QList<FakeArcaMessage> &observations);
    QString wsfeResponse(const QString &operation, const QString &result, const QList<FakeArcaMessage> &errors) const;
    bool isUsablePointOfSale(int number) const;
    // ARCA's present moment.
    DateTime arcaNow() const;
    Receipt &authorise(int pointOfSale, int type, qint64 number, qint64 processedAgoUs);

    FakeHttpServer m_server;
    QString m_caCertificate;

    std::deque<ScriptedAnswer> m_wsaaScript;
    bool m_refuseWhileTicketValid = false;
    QHash<QByteArray, qint64> m_ticketExpiryBySigner; // signer certificate → expiry (µs since epoch)
    QSet<QString> m_validTokens;                      // "token|sign"
    int m_ticketsIssued = 0;
    QByteArray m_lastTra;

    QList<FakePointOfSale> m_points{FakePointOfSale{}};
    QMap<std::pair<int, int>, qint64> m_lastNumbers;
    QMap<ReceiptKey, Receipt> m_receipts;
    std::deque<FakeCaeScript> m_caeScript;
    QHash<QString, std::deque<ScriptedAnswer>> m_wsfeScript;
    QList<FakeArcaMessage> m_events;
    bool m_staleLastNumber = false;
    qint64 m_nextCae = 75123456789000;
    qint64 m_clockOffsetUs = 0;
};
