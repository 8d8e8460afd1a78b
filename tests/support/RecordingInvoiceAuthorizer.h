#pragma once

#include "pos/InvoiceAuthorizer.h"

#include <QDate>
#include <QList>

#include <chrono>
#include <functional>

#include <qcorotimer.h>

// Records every CAE request and answers the scripted authorisation (by default an
// authorised receipt with the next number) after the scripted delay; whileWaiting, when
// set, runs during that delay, as another action of the cashier would.
class RecordingInvoiceAuthorizer final : public InvoiceAuthorizer
{
public:
    struct Call
    {
        BusinessProfile issuer;
        CaeRequest request;
    };

    QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request) override
    {
        m_calls.append({issuer, request});
        if (m_delay.count() > 0)
            co_await QCoro::sleepFor(m_delay);
        if (m_whileWaiting)
            m_whileWaiting();
        InvoiceAuthorization answer = m_answer;
        if (!m_answer.result.number && answer.result.ok)
            answer.result.number = m_calls.size();
        co_return answer;
    }
    QString lastArcaReport() const override { return m_report; }

    // The next answers; a refusal also leaves its report.
    void authorise(qint64 pointOfSale = 1)
    {
        m_answer = {};
        m_answer.result.ok = true;
        m_answer.result.cae = QStringLiteral("75000000000042");
        m_answer.result.caeDueDate = QDate(2026, 3, 20);
        m_answer.result.qrUrl = QStringLiteral("https://qr.example/fe/qr/?p=abc");
        m_answer.pointOfSale = pointOfSale;
        m_report.clear();
    }
    void refuse(const std::optional<QString> &error, const QString &report = QStringLiteral("informe"))
    {
        m_answer = {};
        m_answer.result.error = error;
        m_report = report;
    }
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    void setWhileWaiting(std::function<void()> action) { m_whileWaiting = std::move(action); }

    const QList<Call> &calls() const { return m_calls; }

    RecordingInvoiceAuthorizer() { authorise(); }

private:
    InvoiceAuthorization m_answer;
    QString m_report;
    std::chrono::milliseconds m_delay{0};
    std::function<void()> m_whileWaiting;
    QList<Call> m_calls;
};
