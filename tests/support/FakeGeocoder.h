#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

// An OpenStreetMap-style address search on 127.0.0.1: GET /search with "q" and
// "format=json" answers a JSON list of places with their "display_name" (and an address
// object, as "addressdetails=1" asks), at most "limit" of them. Queued answers come first.
class FakeGeocoder
{
public:
    FakeGeocoder();

    QUrl searchUrl() const { return m_server.url(QStringLiteral("/search")); }
    // The places found for a query as sent (unknown queries find none).
    QHash<QString, QStringList> places;
    // Delay of every answer from the place table.
    int delayMs = 0;

    void enqueue(ScriptedAnswer answer) { m_server.enqueue(std::move(answer)); }
    QList<RecordedRequest> requests() const { return m_server.requests(); }
    void clearRequests() { m_server.clearRequests(); }

    // A 200 answer with this JSON body.
    static ScriptedAnswer json(QByteArray body, int delayMs = 0);
    // A 200 answer listing these places.
    static ScriptedAnswer placesAnswer(const QStringList &names, int delayMs = 0);

private:
    ScriptedAnswer answer(const RecordedRequest &request) const;

    FakeHttpServer m_server;
};
