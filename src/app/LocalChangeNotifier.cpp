/*
 * Joins bursts of local changes into one catalogue push, while each change asks for its own record
 * sync at once.
 */
#include "LocalChangeNotifier.h"

#include "SyncRequests.h"

namespace {

constexpr std::chrono::milliseconds kCatalogDebounce(2000);

} // namespace

LocalChangeNotifier::LocalChangeNotifier(QObject *parent) : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    m_debounce.setInterval(kCatalogDebounce);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        // The hook may not be set yet, and calling an empty std::function throws.
        if (m_catalogSync)
            m_catalogSync();
    });
}

LocalChangeNotifier &LocalChangeNotifier::instance()
{
    static LocalChangeNotifier notifier;
    return notifier;
}

void LocalChangeNotifier::notifyLocalChange(const QString &reason)
{
    // Changes at 0 s and 1.5 s give one push, at 3.5 s.
    m_debounce.start();
    requestSync(reason);
}

void notifyLocalChange(const QString &reason)
{
    LocalChangeNotifier::instance().notifyLocalChange(reason);
}
