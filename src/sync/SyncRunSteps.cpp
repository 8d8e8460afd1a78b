#include "SyncRunSteps.h"

#include "SyncContext.h"
#include "SyncHttp.h"

#include "data/MessageError.h"
#include "data/storage/DateTime.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kPullOverlapUs = 120LL * 1000000;

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

QString syncBaseUrl(const CloudAccountSettings &settings)
{
    QString rest = settings.serverUrl.trimmed();
    if (rest.endsWith(QLatin1String("/api/")))
        rest.chop(5);
    else if (rest.endsWith(QLatin1String("/api")))
        rest.chop(4);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    if (rest.isEmpty()
        || (!settings.placeholderHost.isEmpty() && rest.contains(settings.placeholderHost)))
        return settings.defaultApiBaseUrl;
    return rest + QStringLiteral("/api");
}

QString pullSinceTimestamp(const QString &storedTimestamp)
{
    if (storedTimestamp.isEmpty())
        return QStringLiteral("2000-01-01T00:00:00.000");
    const std::optional<DateTime> stored = DateTime::parseIso(storedTimestamp);
    if (!stored)
        return storedTimestamp;
    const DateTime since = stored->addMicroseconds(-kPullOverlapUs);
    static const QRegularExpression zone(QStringLiteral("(Z|[+-]\\d{2}(:?\\d{2})?)\\s*$"));
    const bool hasZone = zone.match(storedTimestamp.section(QLatin1Char('T'), 1)).hasMatch();
    return hasZone ? since.toIsoUtc() : since.toIsoLocal();
}

QString describeSyncError(const std::exception &error)
{
    if (const auto *network = dynamic_cast<const SyncNetworkError *>(&error))
        return network->reason();
    if (const auto *message = dynamic_cast<const MessageError *>(&error))
        return firstLine(message->message());
    return firstLine(QString::fromUtf8(error.what()));
}
