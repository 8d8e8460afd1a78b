#pragma once

#include <QString>

// A new random syncId: a version 4 UUID as lower-case text without braces. Its bits come from
// the process's seeded generator, not from the system's entropy source for each id, which
// under load takes microseconds per call (a catalogue import makes 200,000 ids at once).
QString newSyncId();

// A new syncId that sorts after those made in earlier milliseconds: a version 7 UUID (the
// time in milliseconds in its first 48 bits, 74 random bits after) in the same text form. For
// records written by the thousand in one go (a catalogue import's new products and their
// movements): their index entries go to the end of the syncId indexes instead of to random
// places in them.
QString newTimeOrderedSyncId();
