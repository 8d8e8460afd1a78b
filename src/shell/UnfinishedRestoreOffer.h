#pragma once

#include <QString>

#include <optional>

// Asks, for each listed profile that a restore cut short left without its database file,
// whether to put the copy it left back in place (see findUnfinishedRestores). An answer of no
// changes nothing, so the question comes again at the next start. Answers the failures, one
// a line, for the picker to show.
std::optional<QString> offerUnfinishedRestores();
