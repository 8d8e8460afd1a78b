#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

struct InstallationSettings;

// Where ARCA's services are and how long the client waits for them. The addresses come from
// the installation settings; tests install their own to reach a local fake.
struct ArcaSettings
{
    QUrl wsaaTestingUrl;
    QUrl wsaaProductionUrl;
    QUrl wsfeTestingUrl;
    QUrl wsfeProductionUrl;
    // The tax agency's QR verification address; the QR data is appended to it.
    QString qrBaseUrl;
    // The tax agency's web portal.
    QUrl portalUrl;

    // Time without any data after which a request counts as unanswered.
    std::chrono::milliseconds transferTimeout{60'000};
    // Pause before WSAA's second attempt.
    std::chrono::milliseconds wsaaRetryPause{1'500};
    // Time limit of one openssl run.
    std::chrono::milliseconds signingTimeLimit{30'000};

    QUrl wsaaUrl(bool production) const { return production ? wsaaProductionUrl : wsaaTestingUrl; }
    QUrl wsfeUrl(bool production) const { return production ? wsfeProductionUrl : wsfeTestingUrl; }

    // The addresses of the installation, the usual time limits.
    static ArcaSettings fromInstallation(const InstallationSettings &installation);
    // The installed settings, else those of the installation settings, read once.
    static const ArcaSettings &instance();
    // Replaces the process settings (nullptr restores the installation's). The caller keeps
    // ownership.
    static void setInstance(const ArcaSettings *settings);
};
