#pragma once

#include <QString>

#include <stdexcept>

struct CloudAccountSettings;

// The sync API base: the server URL without a final "/api", "/api/" or "/", followed by
// "/api"; the default API base when that is empty or names the placeholder host.
QString syncBaseUrl(const CloudAccountSettings &settings);

// The "last_sync" of a pull from the stored server timestamp: "2000-01-01T00:00:00.000"
// without one, the text itself when it is no date-time, else 120 s earlier in the same form
// (UTC with "Z" when the text had a zone, local time without one).
QString pullSinceTimestamp(const QString &storedTimestamp);

// The short reason of a failed run that the status and the log show.
QString describeSyncError(const std::exception &error);
