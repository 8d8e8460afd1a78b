#pragma once

#include <QString>

// Deployment data shipped with the program in "installation.json": the credentials of the
// administrator that a factory reset seeds, the key that verifies recovery codes, the Google
// sign-in client and endpoints, and the vendor cloud's addresses and account key. None of
// these values is written in the code.
struct InstallationSettings
{
    QString defaultAdminEmail;
    QString defaultAdminPassword;
    QString defaultAdminPin;
    // Ed25519 public key of the recovery codes, 32 bytes as unpadded Base64url.
    QString recoveryVerifyingKey;
    QString googleClientId;
    QString googleClientSecret;
    QString googleAuthorizationUrl;
    QString googleTokenUrl;
    QString googleUserInfoUrl;
    QString cloudServerUrl;
    QString cloudApiBaseUrl;
    QString storeBuilderApiUrl;
    QString cloudAccountKey;
    // Why the file could not be read; empty when it was. Its values are then all empty.
    QString problem;

    // Reads one JSON object file; a member that is missing or not a text stays empty.
    static InstallationSettings fromFile(const QString &path);
    // The shipped file: beside the executable (also in its "assets" folder), else in the
    // source tree's assets folder of a development build. Empty when none exists.
    static QString locateFile();
    // The installed settings, else the located file, read once.
    static const InstallationSettings &instance();
    // Replaces the process settings (nullptr restores the file's). The caller keeps ownership.
    static void setInstance(const InstallationSettings *settings);
};
