#include "SyncLog.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qsizetype kKeptEntries = 50;

QJsonArray storedEntries(PreferenceStore &store, const QString &profileId)
{
    const std::optional<QString> text = store.stringValue(syncLogKey(profileId));
    if (!text || text->isEmpty())
        return {};
    return QJsonDocument::fromJson(text->toUtf8()).array();
}

} // namespace

QString syncLogKey(const QString &profileId)
{
    return profileKey(profileId, QStringLiteral("sync_log_entries"));
}

void appendSyncLog(PreferenceStore &store, const QString &profileId, const QString &message,
                   bool isError, bool isWarning)
{
    try {
        QJsonArray entries = storedEntries(store, profileId);
        entries.prepend(QJsonObject{{QStringLiteral("t"), DateTime::now().toIsoLocal()},
                                    {QStringLiteral("m"), message},
                                    {QStringLiteral("e"), isError},
                                    {QStringLiteral("w"), isWarning}});
        while (entries.size() > kKeptEntries)
            entries.removeLast();
        store.setString(syncLogKey(profileId),
                        QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    } catch (...) {
        // The log is a convenience: a failure to keep it never fails the caller.
    }
}

void appendSyncLog(const QString &message, bool isError, bool isWarning)
{
    try {
        appendSyncLog(PreferenceStore::instance(), currentProfileId(), message, isError, isWarning);
    } catch (...) {
    }
}

QList<SyncLogEntry> readSyncLog(PreferenceStore &store, const QString &profileId)
{
    QList<SyncLogEntry> entries;
    try {
        for (const QJsonValue &value : storedEntries(store, profileId)) {
            if (!value.isObject())
                continue;
            const QJsonObject entry = value.toObject();
            entries.append({entry.value(QStringLiteral("t")).toString(),
                            entry.value(QStringLiteral("m")).toString(),
                            entry.value(QStringLiteral("e")).toBool(),
                            entry.value(QStringLiteral("w")).toBool()});
        }
    } catch (...) {
    }
    return entries;
}
