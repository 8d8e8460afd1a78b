#pragma once

#include <QString>

// Deployment data shipped with the program in "installation.json": the credentials of the
// administrator that a factory reset seeds, the key that verifies recovery codes, the Google
// sign-in client and endpoints, the vendor cloud's addresses and account key, ARCA's
// addresses, WhatsApp's click-to-chat host and the address search and map pages. None of the
// credentials is written in the code; ARCA's addresses, the click-to-chat host and the map
// addresses default to the public ones when the file lacks them, so moved hosts need only the
// file.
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
    // The example host that the cloud server setting shows as its placeholder: a server URL
    // naming it counts as not set.
    QString cloudServerPlaceholderHost = QStringLiteral("tu-servidor.ejemplo.com");
    QString cloudApiBaseUrl;
    QString storeBuilderApiUrl;
    QString cloudAccountKey;
    // The key the store builder asks for when this computer registers (64 hexadecimal digits).
    QString storeBuilderBootstrapKey;
    // The store builder's web application host: the address its account text shows, and the
    // main host that store media addresses on its subdomains are moved to.
    QString storeBuilderWebHost;
    // The domain that store subdomains live under while the builder names none.
    QString storeBuilderBaseDomain;
    // The vendor's web address (scheme and host): the account server's when no cloud server
    // URL is set.
    QString vendorWebUrl;
    // ARCA's login (WSAA) and invoicing (WSFE) services of both environments, and the tax
    // agency's QR verification address that the QR data is appended to.
    QString arcaWsaaTestingUrl = QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms");
    QString arcaWsaaProductionUrl = QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms");
    QString arcaWsfeTestingUrl = QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx");
    QString arcaWsfeProductionUrl = QStringLiteral("https://servicios1.afip.gov.ar/wsfev1/service.asmx");
    QString arcaQrBaseUrl = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
    // The tax agency's web portal, where the business signs in with its fiscal key.
    QString arcaPortalUrl = QStringLiteral("https://auth.afip.gob.ar/contribuyente_/login.xhtml");
    // The host of WhatsApp's click-to-chat links.
    QString whatsAppHost = QStringLiteral("wa.me");
    // The public address search that suggests addresses, and the web map's search page that
    // shows one.
    QString geocoderSearchUrl = QStringLiteral("https://nominatim.openstreetmap.org/search");
    QString mapsSearchUrl = QStringLiteral("https://www.google.com/maps/search/");
    // Google's generative-language service, which reads supplier invoices when a key is set.
    QString geminiApiBaseUrl = QStringLiteral("https://generativelanguage.googleapis.com");
    // The Groq and OpenRouter services, whose keys the AI settings can check.
    QString groqApiBaseUrl = QStringLiteral("https://api.groq.com");
    QString openRouterApiBaseUrl = QStringLiteral("https://openrouter.ai");
    // Words of this deployment that mark invoice lines holding no item: the business's own
    // postal code (printed in its address on the supplier's invoice) and the name of a
    // supplier whose letterhead the model tends to read as a product. Empty: not used.
    QString invoiceOwnPostalCode;
    QString invoiceSupplierNoiseWord;
    // Why the file could not be read; empty when it was. Its values are then all empty, ARCA's
    // addresses aside.
    QString problem;

    // Reads one JSON object file; a member that is missing or not a text stays empty (ARCA's
    // addresses keep their defaults).
    static InstallationSettings fromFile(const QString &path);
    // The shipped file: beside the executable (also in its "assets" folder), else in the
    // source tree's assets folder of a development build. Empty when none exists.
    static QString locateFile();
    // The installed settings, else the located file, read once.
    static const InstallationSettings &instance();
    // Replaces the process settings (nullptr restores the file's). The caller keeps ownership.
    static void setInstance(const InstallationSettings *settings);
};
