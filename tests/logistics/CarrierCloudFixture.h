#pragma once

#include "LogisticsFixture.h"

#include "support/FakeHttpServer.h"

#include "app/InstallationSettings.h"
#include "logistics/CarriersState.h"
#include "sync/MachineIdentifier.h"

#include <QCoroTask>
#include <QWidget>

#include <memory>

// A fake of the cloud's carrier endpoints behind the installation's addresses, a carriers
// holder of its own, a logged-in user with the keys given and a shown window to open screens in.
class CarrierCloudFixture
{
public:
    explicit CarrierCloudFixture(const QStringList &keys = LogisticsFixture::allKeys())
        : m_logistics(keys)
    {
        m_settings.cloudApiBaseUrl = m_server.url().toString();
        m_settings.cloudAccountKey = QStringLiteral("clave-cuenta");
        InstallationSettings::setInstance(&m_settings);
        CarriersState::setInstance(&m_carriers);
        m_machineId = QCoro::waitFor(machineIdentifier());
        m_window.resize(900, 800);
        m_window.show();
    }
    ~CarrierCloudFixture()
    {
        CarriersState::setInstance(nullptr);
        InstallationSettings::setInstance(nullptr);
    }

    FakeHttpServer &server() { return m_server; }
    CarriersState &carriers() { return m_carriers; }
    QWidget &window() { return m_window; }
    LogisticsFixture &logistics() { return m_logistics; }

    // Answers every list with these carrier objects, and every write with the reply.
    void answer(const QByteArray &providers,
                const QByteArray &writeReply = R"({"success":true,"message":"Listo"})")
    {
        m_server.setHandler([providers, writeReply](const RecordedRequest &request) {
            ScriptedAnswer answer = ScriptedAnswer::withStatus(
                200, request.method == "GET" ? R"({"success":true,"providers":)" + providers + "}"
                                             : writeReply);
            answer.contentType = QByteArrayLiteral("application/json");
            return answer;
        });
    }
    // The body members after "license_key" and "machine_id" of the nth request.
    QString membersOf(int n) const
    {
        const QString body = QString::fromUtf8(m_server.requests().value(n).body);
        const QString start = QStringLiteral(R"({"license_key":"clave-cuenta","machine_id":")")
                              + m_machineId + QStringLiteral("\",");
        return body.startsWith(start) ? body.mid(start.size()).chopped(1) : body;
    }
    QList<RecordedRequest> posts() const
    {
        QList<RecordedRequest> posts = m_server.requests();
        posts.removeIf([](const RecordedRequest &request) { return request.method != "POST"; });
        return posts;
    }

private:
    LogisticsFixture m_logistics;
    FakeHttpServer m_server;
    InstallationSettings m_settings;
    CarriersState m_carriers;
    QString m_machineId;
    QWidget m_window;
};
