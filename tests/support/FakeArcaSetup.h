/*
 * Wires a local fake ARCA, client settings and a ticket store into the process-wide instances for
 * as long as the fixture lives. Since those instances are shared, two fixtures must not overlap:
 * the later one replaces the pointers, and whichever ends first clears them.
 */
#pragma once

#include "support/FakeArca.h"
#include "support/FakeArcaPki.h"

#include "data/BusinessProfile.h"
#include "fiscal/ArcaSettings.h"
#include "fiscal/wsaa/TicketStore.h"
#include "fiscal/XmlDocument.h"

#include <QTemporaryDir>

#include <chrono>

// The test keys and certificates, made once per process with the real openssl.
inline const FakeArcaPki &fakeArcaPki()
{
    // Built on the first call and kept until the process ends, so the key generation is paid for
    // once.
    static const FakeArcaPki keys;
    return keys;
}

// The fake ARCA, the client's settings pointed at it and a ticket store of its own.
class FakeArcaSetup
{
public:
    FakeArcaSetup() : m_arca(fakeArcaPki().caCertificate()), m_tickets(m_ticketFolder.path())
    {
        m_settings.wsaaTestingUrl = m_arca.wsaaUrl();
        m_settings.wsfeTestingUrl = m_arca.wsfeUrl();
        m_settings.qrBaseUrl = QStringLiteral("https://qr.example/fe/qr/?p=");
        m_settings.transferTimeout = std::chrono::milliseconds(3000);
        m_settings.wsaaRetryPause = std::chrono::milliseconds(20);
        m_settings.signingTimeLimit = std::chrono::milliseconds(20000);
        ArcaSettings::setInstance(&m_settings);
        TicketStore::setInstance(&m_tickets);
    }
    ~FakeArcaSetup()
    {
        // Both instances point at members of this object, so they are cleared before the members
        // are destroyed.
        TicketStore::setInstance(nullptr);
        ArcaSettings::setInstance(nullptr);
    }

    FakeArca &arca() { return m_arca; }
    ArcaSettings &settings() { return m_settings; }
    QString ticketFolder() const { return m_ticketFolder.path(); }
    int caeRequests() const { return int(m_arca.wsfeRequests(QStringLiteral("FECAESolicitar")).size()); }
    QString lastSent(const QString &name) const
    {
        // Needs at least one recorded FECAESolicitar, because last() on an empty list is invalid.
        // An unreadable body and an absent element both give an empty string.
        const auto document = XmlDocument::parse(m_arca.wsfeRequests(QStringLiteral("FECAESolicitar")).last().body);
        return document ? document->textOf(name).value_or(QString()) : QString();
    }

    static BusinessProfile profile()
    {
        BusinessProfile profile = initBusinessProfile();
        profile.businessName = QStringLiteral("Mi Negocio");
        // Without its dashes this is 20123456786, the CUIT in the subject of the test certificate.
        profile.taxId = QStringLiteral("20-12345678-6");
        profile.pointOfSale = 1;
        profile.enableArcaBilling = true;
        profile.certificatePath = fakeArcaPki().certificate();
        profile.privateKeyPath = fakeArcaPki().privateKey();
        return profile;
    }

private:
    FakeArca m_arca;
    QTemporaryDir m_ticketFolder;
    // Declared after the folder because members are initialised in declaration order and the store
    // takes the folder's path.
    TicketStore m_tickets;
    ArcaSettings m_settings;
};

