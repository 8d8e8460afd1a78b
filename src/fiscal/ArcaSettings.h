#pragma once

#include <QUrl>

#include <chrono>

// Where ARCA's services are and how long the client waits for them. The defaults are ARCA's
// published addresses; tests install their own to reach a local fake.
struct ArcaSettings
{
    QUrl wsaaTestingUrl{QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms")};
    QUrl wsaaProductionUrl{QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms")};
    QUrl wsfeTestingUrl{QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx")};
    QUrl wsfeProductionUrl{QStringLiteral("https://servicios1.afip.gov.ar/wsfev1/service.asmx")};
    // The tax agency's QR verification address; the QR data is appended to it.
    QString qrBaseUrl = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");

    // Time without any data after which a request counts as unanswered.
    std::chrono::milliseconds transferTimeout{60'000};
    // Pause before WSAA's second attempt.
    std::chrono::milliseconds wsaaRetryPause{1'500};
    // Time limit of one openssl run.
    std::chrono::milliseconds signingTimeLimit{30'000};

    QUrl wsaaUrl(bool production) const { return production ? wsaaProductionUrl : wsaaTestingUrl; }
    QUrl wsfeUrl(bool production) const { return production ? wsfeProductionUrl : wsfeTestingUrl; }

    static const ArcaSettings &instance();
    // Replaces the process settings (nullptr restores the defaults). The caller keeps ownership.
    static void setInstance(const ArcaSettings *settings);
};
