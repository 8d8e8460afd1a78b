#pragma once

#include "CaeJournal.h"

#include <QString>

#include <optional>

// The last-attempt record: for each numbering (environment, CUIT, receipt type and point of
// sale) the last FECAESolicitar this computer sent without reading ARCA's answer, kept in a
// private file beside the login tickets (written with a checked write), so that a run after
// a crash still tells which receipt under that number may be its own.

enum class UnreadRecord {
    Names,       // the request was sent and its answer never read
    DoesNotName, // its answer was read (or it was never sent)
    Unknown      // the record cannot be read
};
UnreadRecord unreadRecordOf(const SentCaeRequest &request);

// The request its numbering's record holds under the same number, if any.
std::optional<SentCaeRequest> unreadRequestLike(const SentCaeRequest &request);

// Records the request as sent and unanswered, in place of its numbering's record; the text
// tells why that could not be written.
std::optional<QString> noteUnread(const SentCaeRequest &request);
// The request's answer was read, or its receipt found: its numbering's record goes when it
// names that number.
void noteRead(const SentCaeRequest &request);

QString unreadCaeRequestsFilePath();
