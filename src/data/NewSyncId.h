#pragma once

#include <QString>

// A new random syncId: a version 4 UUID as lower-case text without braces. Its bits come from
// the process's seeded generator, not from the system's entropy source for each id, which
// under load takes microseconds per call (a catalogue import makes 200,000 ids at once).
QString newSyncId();
