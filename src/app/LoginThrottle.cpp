/*
 * Slows down repeated failed logins with a count and an end time kept in the profile's
 * preferences. A login asks loginWaitRefusal() first and then reports its outcome, which either
 * lengthens the next wait or clears both entries.
 */
#include "LoginThrottle.h"

#include "data/Clock.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/storage/DatabaseError.h"

#include <algorithm>

namespace {

constexpr qint64 kFreeAttempts = 5;
constexpr qint64 kFirstWaitSeconds = 30;
constexpr qint64 kLongestWaitSeconds = 15 * 60;
constexpr qint64 kMicrosecondsPerSecond = 1000000;

QString failuresKey()
{
    return profileKey(QStringLiteral("login_failed_attempts"));
}

QString blockedUntilKey()
{
    return profileKey(QStringLiteral("login_blocked_until"));
}

qint64 nowInMicroseconds()
{
    return Clock::instance().now().microsecondsSinceEpoch();
}

// The wait that this many failures in a row earn, in microseconds.
qint64 waitAfter(qint64 failures)
{
    if (failures < kFreeAttempts)
        return 0;
    // Five doublings already pass the longest wait.
    const qint64 doublings = std::min<qint64>(failures - kFreeAttempts, 5);
    // The fifth failure gives 30 s, the sixth 60 s, the ninth 480 s; the tenth would give 960 s
    // and is cut to 900 s.
    return std::min(kFirstWaitSeconds << doublings, kLongestWaitSeconds) * kMicrosecondsPerSecond;
}

} // namespace

std::optional<QString> loginWaitRefusal()
{
    PreferenceStore &preferences = PreferenceStore::instance();
    const std::optional<qint64> blockedUntil = preferences.intValue(blockedUntilKey());
    if (!blockedUntil)
        return std::nullopt;
    const qint64 now = nowInMicroseconds();
    qint64 remaining = *blockedUntil - now;
    // A clock set back never makes the wait longer than the failures earned.
    const qint64 earned = waitAfter(preferences.intValue(failuresKey()).value_or(0));
    // Say the wait ends at 12:00:30 and the clock is set back to 11:00:00: 3630 s would remain
    // where 30 s were earned. The shorter end is stored as well, otherwise each call would cut to
    // 30 s again and the wait would not count down.
    if (remaining > earned) {
        remaining = earned;
        preferences.setInt(blockedUntilKey(), now + earned);
    }
    if (remaining <= 0)
        return std::nullopt;
    // Rounded up, so a last 0.2 s shows as 1 second and not 0.
    const qint64 seconds = (remaining + kMicrosecondsPerSecond - 1) / kMicrosecondsPerSecond;
    return QStringLiteral("Demasiados intentos fallidos. Esperá %1 segundos.").arg(seconds);
}

void recordFailedLogin()
{
    PreferenceStore &preferences = PreferenceStore::instance();
    // The end of a wait does not reset the count, so the next failure earns a longer one.
    const qint64 failures = preferences.intValue(failuresKey()).value_or(0) + 1;
    preferences.setInt(failuresKey(), failures);
    if (const qint64 wait = waitAfter(failures))
        preferences.setInt(blockedUntilKey(), nowInMicroseconds() + wait);
}

void recordSuccessfulLogin()
{
    try {
        PreferenceStore &preferences = PreferenceStore::instance();
        // The count goes first: if removing the end time then fails, a count of 0 earns no wait
        // and loginWaitRefusal() lets the attempt through.
        for (const QString &key : {failuresKey(), blockedUntilKey()}) {
            if (preferences.contains(key))
                preferences.remove(key);
        }
    } catch (const DatabaseError &) {
        // The next failures start from the old count.
    }
}
