/*
 * A request is numbered, offered to the journal, recorded as a call and marked unanswered under
 * its key before any wait. The scripted answer then settles it, or a lost answer leaves it for
 * resolveUnanswered, which finds it by the same key. Scripted answers are not used up: they hold
 * for each request until the script is changed. The journal is passed by reference and used after
 * the wait, so it and this object must outlive the task.
 */
#pragma once

#include "pos/sales/InvoiceAuthorizer.h"

#include "app/TextFormat.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <chrono>
#include <functional>

#include <qcorotimer.h>

// Records every CAE request and answers the scripted authorisation (by default an
// authorised receipt with the next number) after the scripted delay; whileWaiting, when
// set, runs during that delay, as another action of the cashier would. Each request is kept
// in the caller's journal before it is "sent" (one the journal refuses is not sent), and an
// authorisation once answered. A lost answer leaves the request unanswered until it is
// resolved, with the scripted resolution.
class RecordingInvoiceAuthorizer final : public InvoiceAuthorizer
{
public:
    struct Call
    {
        BusinessProfile issuer;
        CaeRequest request;
    };

    QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request,
                                                 CaeJournal &journal) override
    {
        // Copied before the wait, so a new answer scripted by whileWaiting applies from the next
        // request on. The lost-answer flag, in contrast, is read after the wait and can still
        // change this one.
        InvoiceAuthorization answer = m_answer;
        // Without a scripted number, the count of recorded calls plus one is used: the first
        // request gets 1, the next 2. A request the journal refuses is not recorded, so its number
        // is given again.
        const SentCaeRequest sent = sentRequest(issuer, request,
                                                answer.result.number.value_or(m_calls.size() + 1));
        if (const std::optional<QString> refusal = journal.keepRequest(sent)) {
            InvoiceAuthorization notSent;
            notSent.result.error = refusal;
            co_return notSent;
        }
        m_calls.append({issuer, request});
        m_unanswered.insert(keyOf(sent));
        // With a zero delay the coroutine runs on without suspending here.
        if (m_delay.count() > 0)
            co_await QCoro::sleepFor(m_delay);
        // Runs once the delay is over, or straight away without one. The request is still marked
        // unanswered, so awaitsAnswer gives true for it inside the action.
        if (m_whileWaiting)
            m_whileWaiting();
        // Returns with the key still in m_unanswered, as the caller cannot tell whether the
        // request was authorised.
        if (m_loseAnswer) {
            InvoiceAuthorization lost;
            lost.result.error =
                QStringLiteral("No se pudo emitir la factura: ARCA no respondió a tiempo.");
            co_return lost;
        }
        if (answer.result.ok) {
            answer.result.number = sent.fields.number;
            answer.result.pointOfSale = answer.pointOfSale;
            // If the journal cannot keep the authorisation, the caller still gets it, but the
            // request goes on counting as unanswered.
            if (journal.keepAuthorisation(sent, answer.result))
                m_unanswered.remove(keyOf(sent));
        } else {
            // A refusal is an answer too, so nothing is left to resolve.
            m_unanswered.remove(keyOf(sent));
        }
        co_return answer;
    }

    QCoro::Task<UnansweredResolution> resolveUnanswered(BusinessProfile, SentCaeRequest request,
                                                        CaeJournal &journal) override
    {
        // Recorded whatever the outcome. With an outcome other than Authorised or NotAuthorised
        // the request stays unanswered and can be resolved again.
        m_resolved.append(request);
        UnansweredResolution resolution;
        resolution.outcome = m_resolution;
        resolution.reason = QStringLiteral("ARCA no responde");
        if (m_resolution == UnansweredResolution::Outcome::Authorised) {
            resolution.result = authorisedResult();
            // Number and point of sale come from the request itself, not from the script, so the
            // result matches the receipt that was sent.
            resolution.result.number = request.fields.number;
            resolution.result.pointOfSale = request.fields.pointOfSale;
            if (journal.keepAuthorisation(request, resolution.result))
                m_unanswered.remove(keyOf(request));
        } else if (m_resolution == UnansweredResolution::Outcome::NotAuthorised) {
            m_unanswered.remove(keyOf(request));
        }
        co_return resolution;
    }

    bool awaitsAnswer(const SentCaeRequest &request) const override
    {
        return m_unanswered.contains(keyOf(request));
    }
    QString lastArcaReport() const override { return m_report; }

    // The next answers; a refusal also leaves its report.
    void authorise(qint64 pointOfSale = 1)
    {
        m_answer = {};
        m_answer.result = authorisedResult();
        m_answer.pointOfSale = pointOfSale;
        m_report.clear();
        m_loseAnswer = false;
    }
    void refuse(const std::optional<QString> &error, const QString &report = QStringLiteral("informe"))
    {
        // Starts from an empty answer so that no CAE or number of an earlier authorisation remains
        // beside the error.
        m_answer = {};
        m_answer.result.error = error;
        m_report = report;
        m_loseAnswer = false;
    }
    // The next requests reach ARCA, whose answers are lost.
    void loseAnswers() { m_loseAnswer = true; }
    // What resolving an unanswered request finds.
    void resolveAs(UnansweredResolution::Outcome outcome) { m_resolution = outcome; }
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    void setWhileWaiting(std::function<void()> action) { m_whileWaiting = std::move(action); }

    const QList<Call> &calls() const { return m_calls; }
    const QList<SentCaeRequest> &resolved() const { return m_resolved; }

    RecordingInvoiceAuthorizer() { authorise(); }

private:
    // Receipt type, point of sale and number.
    static QString keyOf(const SentCaeRequest &request)
    {
        // Type 6, point of sale 1 and number 42 give "6|1|42"; the separators keep 1 and 11 apart
        // from 11 and 1. The issuer is not part of the key, so equal receipts of two issuers would
        // share one entry.
        return QStringLiteral("%1|%2|%3")
            .arg(request.fields.receiptType)
            .arg(request.fields.pointOfSale)
            .arg(request.fields.number);
    }

    // Leaves the number and point of sale to the callers, which fill them in from the request or
    // the script.
    static CaeResult authorisedResult()
    {
        CaeResult result;
        result.ok = true;
        result.cae = QStringLiteral("75000000000042");
        result.caeDueDate = QDate(2026, 3, 20);
        result.qrUrl = QStringLiteral("https://qr.example/fe/qr/?p=abc");
        return result;
    }

    static SentCaeRequest sentRequest(const BusinessProfile &issuer, const CaeRequest &request,
                                      qint64 number)
    {
        SentCaeRequest sent;
        sent.production = issuer.isProduction;
        sent.cuit = digitsOnly(issuer.taxId.value_or(QString()));
        // An issuer without a point of sale gets 1, the same default authorise uses.
        sent.fields.pointOfSale = issuer.pointOfSale.value_or(1);
        sent.fields.receiptType = request.receiptType;
        sent.fields.number = number;
        sent.fields.date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        sent.fields.receiver = {request.receiverDocumentType, request.receiverDocument};
        // Of the amounts, just the total is carried over; the others keep their defaults.
        sent.fields.amounts.total = request.total;
        sent.sentOnArcaClock = DateTime::now();
        return sent;
    }

    InvoiceAuthorization m_answer;
    QString m_report;
    bool m_loseAnswer = false;
    UnansweredResolution::Outcome m_resolution = UnansweredResolution::Outcome::Authorised;
    std::chrono::milliseconds m_delay{0};
    std::function<void()> m_whileWaiting;
    QList<Call> m_calls;
    QList<SentCaeRequest> m_resolved;
    QSet<QString> m_unanswered;
};
