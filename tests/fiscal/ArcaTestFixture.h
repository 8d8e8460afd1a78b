#pragma once

#include "support/FakeArca.h"
#include "support/FakeArcaPki.h"
#include "support/TempHome.h"

#include "data/BusinessProfile.h"
#include "fiscal/ArcaClient.h"
#include "fiscal/ArcaFailure.h"
#include "fiscal/ArcaSettings.h"
#include "fiscal/wsaa/TicketStore.h"

#include <QTemporaryDir>

#include <QCoroTask>

#include <memory>
#include <optional>

// What an ARCA operation ended with: its value, or the failure it raised.
template<typename T>
struct ArcaCallEnd
{
    std::optional<T> value;
    QString failure;
    bool noAnswer = false;
};

namespace detail {

template<typename T>
QCoro::Task<ArcaCallEnd<T>> capture(QCoro::Task<T> task)
{
    ArcaCallEnd<T> outcome;
    try {
        outcome.value = co_await task;
    } catch (const ArcaNoAnswer &failure) {
        outcome.failure = failure.message();
        outcome.noAnswer = true;
    } catch (const ArcaFailure &failure) {
        outcome.failure = failure.message();
    }
    co_return outcome;
}

} // namespace detail

// Runs the operation to its end. (QCoro::waitFor would wait forever for a task that raises.)
template<typename T>
ArcaCallEnd<T> await(QCoro::Task<T> task)
{
    return QCoro::waitFor(detail::capture(std::move(task)));
}

// A fake ARCA on loopback with throw-away certificates, the client's settings pointed at it
// (a short retry pause), a temporary HOME and an empty ticket store of its own.
class ArcaTestFixture
{
public:
    ArcaTestFixture();
    ~ArcaTestFixture();

    // Made once per test program: generating keys takes a moment.
    static const FakeArcaPki &pki();

    FakeArca &arca() { return *m_arca; }
    TempHome &home() { return m_home; }
    ArcaSettings &settings() { return m_settings; }
    // For a test that waits out an answer that never comes: a time-out a loaded machine's
    // real answers still meet, and the login answered at once, so the time-out only ever
    // meets the hang the test scripts (the fake's signature check of a login can take longer).
    void expectHangs();
    QString ticketFolder() const { return m_tickets.path(); }

    // A issuer with the CUIT, the test certificate and key, point of sale 1, testing.
    ArcaIssuer issuer() const;
    // A new ticket store on the same folder, as after a restart of the program.
    void restart();

private:
    TempHome m_home;
    QTemporaryDir m_tickets;
    std::unique_ptr<FakeArca> m_arca;
    ArcaSettings m_settings;
    std::unique_ptr<TicketStore> m_store;
};

// The settings the readiness check reads: ARCA on, the test certificate and key, point of
// sale 3, testing.
inline BusinessProfile readinessSettings()
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = QStringLiteral("Mi Negocio");
    profile.taxId = QStringLiteral("20-12345678-6");
    profile.enableArcaBilling = true;
    profile.pointOfSale = 3;
    profile.certificatePath = ArcaTestFixture::pki().certificate();
    profile.privateKeyPath = ArcaTestFixture::pki().privateKey();
    return profile;
}

// A point of sale as the fake ARCA lists it.
inline FakePointOfSale fakePoint(int number, bool blocked = false)
{
    FakePointOfSale p;
    p.number = number;
    p.blocked = blocked;
    return p;
}
