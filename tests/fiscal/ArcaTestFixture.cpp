/*
 * Installs settings and a ticket store owned by the fixture as the shared instances, so client
 * code reaches the fake servers without being handed them. The constructor fills the settings
 * before installing them, then lets restart() install the first store. The destructor clears both
 * pointers before the members behind them go. Since the instances are shared, two fixtures must
 * not be alive at once.
 */
#include "ArcaTestFixture.h"

#include "data/BusinessProfile.h"

using namespace std::chrono_literals;

ArcaTestFixture::ArcaTestFixture()
    : m_arca(std::make_unique<FakeArca>(pki().caCertificate()))
{
    m_settings.wsaaTestingUrl = m_arca->wsaaUrl();
    m_settings.wsaaProductionUrl = m_arca->wsaaUrl();
    m_settings.wsfeTestingUrl = m_arca->wsfeUrl();
    m_settings.wsfeProductionUrl = m_arca->wsfeUrl();
    m_settings.qrBaseUrl = QStringLiteral("https://qr.example/fe/qr/?p=");
    // Real answers never run out of time on a loaded machine; tests of hanging answers
    // shorten it through expectHangs().
    m_settings.transferTimeout = 20000ms;
    m_settings.wsaaRetryPause = 20ms;
    m_settings.signingTimeLimit = 20000ms;
    ArcaSettings::setInstance(&m_settings);
    restart();
}

ArcaTestFixture::~ArcaTestFixture()
{
    TicketStore::setInstance(nullptr);
    ArcaSettings::setInstance(nullptr);
}

void ArcaTestFixture::expectHangs()
{
    m_settings.transferTimeout = 1000ms;
    m_arca->scriptWsaa(m_arca->ticketAnswer());
}

const FakeArcaPki &ArcaTestFixture::pki()
{
    static const FakeArcaPki keys;
    return keys;
}

ArcaIssuer ArcaTestFixture::issuer() const
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = QStringLiteral("Mi Negocio");
    profile.taxId = QStringLiteral("20-12345678-6");
    profile.pointOfSale = 1;
    profile.isProduction = false;
    profile.certificatePath = pki().certificate();
    profile.privateKeyPath = pki().privateKey();
    profile.geminiApiKey = QStringLiteral("secreto");
    return arcaIssuer(profile);
}

void ArcaTestFixture::restart()
{
    auto store = std::make_unique<TicketStore>(m_tickets.path());
    // The new store is installed before the assignment below destroys the old one, so the shared
    // pointer never dangles. Moving the unique_ptr leaves the object's address unchanged.
    TicketStore::setInstance(store.get());
    m_store = std::move(store);
}
