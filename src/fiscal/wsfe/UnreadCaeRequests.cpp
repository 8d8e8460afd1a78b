/*
 * Keeps the requests whose answers were not read in one JSON file, holding at most one request per
 * numbering once noteUnread has replaced the earlier one. Nothing is cached: each query or change
 * reads the file again, and a change rewrites it whole. When noteUnread finds the file unreadable
 * it sets it aside and starts a new one with an unknownBefore moment, which makes unreadRecordOf
 * answer Unknown for requests that the lost record may have named.
 */
#include "UnreadCaeRequests.h"

#include "fiscal/wsaa/TicketStore.h"

#include "data/DamagedFile.h"
#include "data/DurableFile.h"
#include "data/storage/JsonText.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QList>

namespace {

struct Records
{
    // These may be partly filled even when readable is false, if the damage came after some
    // entries.
    QList<SentCaeRequest> requests;
    // Requests sent before this moment (our clock) may have been in a record that was
    // damaged and set aside: whether their answers were read is not known.
    std::optional<DateTime> unknownBefore;
    bool readable = true;
};

Records readRecords()
{
    QFile file(unreadCaeRequestsFilePath());
    // No file means no unanswered request, which is a readable, empty record. A file that exists
    // but cannot be opened is reported as unreadable instead.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, false};
    const QByteArray text = file.readAll();
    JsonReader reader(text);
    Records records;
    bool complete = false;
    if (!reader.enterObject())
        return {{}, {}, false};
    QString key;
    while (reader.nextMember(key)) {
        if (key == QLatin1String("unknownBefore")) {
            records.unknownBefore = DateTime::fromMicrosecondsSinceEpoch(reader.readInteger(0));
        } else if (key == QLatin1String("requests") && reader.enterArray()) {
            // Without a "requests" array the file counts as unreadable, so an empty object is not
            // mistaken for an empty list.
            complete = true;
            while (reader.nextElement()) {
                if (std::optional<SentCaeRequest> request = readSentCaeRequest(reader))
                    records.requests.append(*request);
            }
        } else {
            reader.skip();
        }
    }
    records.readable = complete && !reader.failed();
    return records;
}

std::optional<QString> writeRecords(const Records &records)
{
    if (!TicketStore::instance().makePrivateFolder())
        return QStringLiteral("no se pudo crear la carpeta %1")
            .arg(QDir::toNativeSeparators(TicketStore::instance().folder()));
    QByteArray text;
    JsonWriter writer(text);
    writer.beginObject();
    // Written back on each change, so the doubt left by a damaged file outlasts later updates.
    if (records.unknownBefore) {
        writer.key(QStringLiteral("unknownBefore"));
        writer.integer(records.unknownBefore->microsecondsSinceEpoch());
    }
    writer.key(QStringLiteral("requests"));
    writer.beginArray();
    for (const SentCaeRequest &request : records.requests)
        writeSentCaeRequest(writer, request);
    writer.endArray();
    writer.endObject();
    return writeFileDurably(unreadCaeRequestsFilePath(), text);
}

bool sameNumber(const SentCaeRequest &a, const SentCaeRequest &b)
{
    return a.sameNumbering(b) && a.fields.number == b.fields.number;
}

} // namespace

UnreadRecord unreadRecordOf(const SentCaeRequest &request)
{
    const Records records = readRecords();
    if (!records.readable)
        return UnreadRecord::Unknown;
    // A match is looked for before the doubt is weighed, so a request named in the new record
    // gives Names even when it is older than unknownBefore.
    for (const SentCaeRequest &held : records.requests) {
        if (sameNumber(held, request))
            return UnreadRecord::Names;
    }
    // The sending time is on ARCA's clock; a day's margin covers any offset between them.
    constexpr qint64 kDayUs = 24LL * 3600 * 1'000'000;
    // If the damaged file was set aside on the 10th at 12:00, requests stamped before the 11th at
    // 12:00 are Unknown and later ones DoesNotName.
    if (records.unknownBefore
        && request.sentOnArcaClock.microsecondsSinceEpoch()
               < records.unknownBefore->microsecondsSinceEpoch() + kDayUs)
        return UnreadRecord::Unknown;
    return UnreadRecord::DoesNotName;
}

std::optional<SentCaeRequest> unreadRequestLike(const SentCaeRequest &request)
{
    // The readable flag is not consulted: entries read before the damage still count. The loop's
    // reference to the member keeps the temporary Records alive until it ends.
    for (const SentCaeRequest &held : readRecords().requests) {
        if (sameNumber(held, request))
            return held;
    }
    return std::nullopt;
}

std::optional<QString> noteUnread(const SentCaeRequest &request)
{
    Records records = readRecords();
    if (!records.readable) {
        const QString kept = setDamagedFileAside(unreadCaeRequestsFilePath());
        qWarning().noquote() << "The unreadable record of unanswered ARCA requests was set aside as"
                             << kept;
        records = Records{{}, DateTime::now(), true};
    }
    // Matches the numbering and not the number, so noting 58 replaces an unanswered 57 of the same
    // point of sale and receipt type.
    records.requests.removeIf(
        [&request](const SentCaeRequest &held) { return held.sameNumbering(request); });
    records.requests.append(request);
    return writeRecords(records);
}

void noteRead(const SentCaeRequest &request)
{
    Records records = readRecords();
    // Matches the exact number: reading the answer to 57 leaves a noted 58 in place. The file is
    // rewritten only when an entry was removed, and an unreadable one is left for noteUnread to
    // set aside.
    if (!records.readable || !records.requests.removeIf([&request](const SentCaeRequest &held) {
            return sameNumber(held, request);
        }))
        return;
    // The failure is only logged, since the answer is already read; the entry then stays and still
    // gives Names.
    if (const auto failure = writeRecords(records))
        qWarning().noquote() << "The record of unanswered ARCA requests could not be updated:"
                             << *failure;
}

QString unreadCaeRequestsFilePath()
{
    return QDir(TicketStore::instance().folder())
        .filePath(QStringLiteral("Vendrix_ARCA_pedidos_sin_respuesta.json"));
}
