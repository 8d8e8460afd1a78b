#pragma once

#include <QString>

#include <optional>

// Failed logins in a row on the open profile, PIN and e-mail alike: after 5 of them each
// further attempt waits, 30 s after the fifth failure, doubling with every failure after it
// up to 15 min. The count ("login_failed_attempts") and the end of the wait
// ("login_blocked_until") are preferences of the profile, so a restart keeps them; the time
// comes from Clock. The login operations consult these before checking any secret.

// The refusal while a wait runs, nothing when an attempt may be checked.
std::optional<QString> loginWaitRefusal();
// Counts a failed attempt and starts the wait it earns.
void recordFailedLogin();
// Forgets the failures. A failure to forget them is ignored: the login stands.
void recordSuccessfulLogin();
