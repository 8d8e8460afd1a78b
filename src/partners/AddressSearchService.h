#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

// Address suggestions from a public geocoding search (the installation's geocoder address,
// whose path is /search). Keeps nothing between calls; a failure of any kind is no
// suggestions, never a message.
class AddressSearchService
{
public:
    static constexpr std::chrono::milliseconds kTimeLimit{10000};

    explicit AddressSearchService(QUrl endpoint, std::chrono::milliseconds timeLimit = kTimeLimit);
    // The service on the installation's geocoder address.
    static AddressSearchService fromInstallation();

    // The "display_name" texts of the answer, in the order received; the text is sent as
    // typed. A blank text asks nothing.
    QCoro::Task<QStringList> searchAddresses(QString text) const;
    // The suggestions for an address field: none below 3 characters (spaces count), else
    // searchAddresses.
    QCoro::Task<QStringList> addressOptions(QString text) const;
    // Whether addressOptions sends a request for the text.
    static bool asksFor(const QString &text)
    {
        return text.size() >= 3 && !text.trimmed().isEmpty();
    }

    const QUrl &endpoint() const { return m_endpoint; }

private:
    QUrl m_endpoint;
    std::chrono::milliseconds m_timeLimit;
};

// The installation's web-map search for the trimmed address ("?api=1&query=" and the address
// as one URI component); an invalid link for a blank address.
QUrl mapsSearchLink(const QString &address);
// Opens mapsSearchLink through LinkOpener; a blank address, or a link that no application
// takes, does nothing.
void verifyAddressInMaps(const QString &address);
